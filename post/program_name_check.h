#pragma once
// `post --check-program-name NAME CONFIGURATION`: whether the control of the
// configuration takes NAME as the program's name, without any NCI file or
// program. Exit 0 when it does; exit 1 with the control's own wording in
// errorText when it does not; exit 2 when the command line, the configuration
// or its declaration cannot be used.

#include <string>
#include <vector>

namespace post {

inline constexpr const char* kCheckProgramNameOption = "--check-program-name";

// arguments are those after the program name, the option first.
int runProgramNameCheck(const std::vector<std::string>& arguments, std::string& errorText);

}  // namespace post
