#include "post/program_name_check.h"

#include "post/configuration_files.h"
#include "post/post_error.h"
#include "post/post_run.h"
#include "postconfig/declaration_error.h"
#include "postconfig/program_name_rule.h"

namespace post {

int runProgramNameCheck(const std::vector<std::string>& arguments, std::string& errorText) {
  if (arguments.size() != 3 || arguments[0] != kCheckProgramNameOption) {
    errorText = std::string("usage: post ") + kCheckProgramNameOption + " NAME CONFIGURATION\n";
    return kExitUsage;
  }
  try {
    const std::string text = readConfigurationFile(arguments[2]);
    const auto rule = postconfig::readProgramNameRule(text);
    const std::string refusal = rule
                                    ? postconfig::programNameRefusal(
                                          *rule, postconfig::controlDescription(text), arguments[1])
                                    : std::string();
    if (refusal.empty()) {
      return kExitSuccess;
    }
    errorText = refusal + "\n";
    return kExitFailure;
  } catch (const PostError& error) {
    errorText = std::string("post: ") + error.what() + "\n";
    return kExitUsage;
  } catch (const postconfig::DeclarationError& error) {
    errorText = std::string("post: ") + error.what() + "\n";
    return kExitUsage;
  }
}

}  // namespace post
