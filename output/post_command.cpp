#include "output/post_command.h"

std::string withoutQuotes(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  for (const char c : value) {
    if (c != '\'' && c != '"') {
      result.push_back(c);
    }
  }
  return result;
}

std::vector<std::string> postArguments(const PostCommand& command) {
  return {
      "--noeditor",
      // The program goes to a temporary file that is read at once; the
      // program the user keeps is written to disk when it is saved.
      "--no-sync",
      "--property",
      "unit",
      command.metricOutput ? "1" : "0",
      "--property",
      "programName",
      "'" + withoutQuotes(command.programName) + "'",
      "--property",
      "programComment",
      "'" + withoutQuotes(command.programComment) + "'",
      command.configurationFile.string(),
      command.nciFile.string(),
      command.ncFile.string(),
  };
}
