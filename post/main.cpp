#include <iostream>
#include <string>
#include <vector>

#include "post/post_run.h"
#include "post/program_name_check.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string errorText;
  const bool nameCheck = !arguments.empty() && arguments.front() == post::kCheckProgramNameOption;
  const int exitCode = nameCheck ? post::runProgramNameCheck(arguments, errorText)
                                 : post::runPost(arguments, errorText);
  std::cerr << errorText;
  return exitCode;
}
