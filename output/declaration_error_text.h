#pragma once
// A post configuration's faulty declaration as the machinist reads it: the
// message in the current language, the names and values the configuration
// writes quoted as they stand.

#include <string>

#include "postconfig/declaration_error.h"

std::string declarationErrorText(const postconfig::DeclarationError& error);
