#include "output/declaration_error_text.h"

#include "app/language.h"
#include "app/placeholder_text.h"

std::string declarationErrorText(const postconfig::DeclarationError& error) {
  return fillPlaceholders(translateText(error.pattern()), error.values());
}
