// velk-helicor-cli: the thread-milling wizard from the command line.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_failure.h"
#include "cli/cli_options.h"
#include "cli/trace_command.h"
#include "output/termination_cleanup.h"

int main(int argc, char** argv) {
  // The posted program is decoded in the user's character set; numbers keep
  // the C locale's decimal point, as the field texts expect.
  std::setlocale(LC_CTYPE, "");
  removeTemporaryFilesOnTermination();

  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    const CliOptions options = parseCliOptions(arguments);
    switch (options.command) {
      case CliCommand::Help:
        std::cout << cliHelpText();
        return kExitSuccess;
      case CliCommand::List:
        return runListCommand(options, std::cout, std::cerr);
      case CliCommand::Generate:
        return runGenerateCommand(options, std::cout, std::cerr);
      case CliCommand::Trace:
        return runTraceCommand(options.traceFile, std::cout);
    }
  } catch (const CliUsageError& error) {
    std::cerr << "velk-helicor-cli: " << error.what() << '\n' << cliUsageText();
    return kExitUsage;
  } catch (const CliFailure& failure) {
    std::cerr << failure.what() << '\n';
    if (failure.exitCode() == kExitUsage) {
      std::cerr << cliUsageText();
    }
    return failure.exitCode();
  } catch (const std::exception& error) {
    std::cerr << "velk-helicor-cli: " << error.what() << '\n';
    return kExitGeneration;
  }
  return kExitSuccess;
}
