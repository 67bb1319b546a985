#pragma once
// The two commands of velk-helicor-cli. Each returns the exit code or throws
// CliFailure.

#include <ostream>

#include "cli/cli_options.h"

// Prints the entries of one wizard list, one per line, as the window would
// show them for the given choices. An empty threadmill list prints nothing
// and says why on err, as the window's list area does.
int runListCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

// Generates the NC program and writes it and the files asked for. Files are
// written only when everything succeeded, each replaced whole or not at all.
int runGenerateCommand(const CliOptions& options, std::ostream& out, std::ostream& err);
