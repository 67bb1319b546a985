#include "post/command_line.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "post/output_files.h"
#include "post/post_error.h"

namespace post {
namespace {

// The wizard wraps the program name in single quotes and the comment in a double and a
// single quote; a shell strips the double quotes, a plain split at blanks does not.
std::string unquote(std::string value) {
  for (char quote : {'"', '\''}) {
    if (value.size() >= 2 && value.front() == quote && value.back() == quote) {
      value = value.substr(1, value.size() - 2);
    }
  }
  return value;
}

// The same file, also when the names differ ("./a" and "a", or links).
bool sameFile(const std::string& first, const std::string& second) {
  std::error_code ignored;
  const auto normal = [&](const std::string& path) {
    return std::filesystem::absolute(path, ignored).lexically_normal();
  };
  return normal(first) == normal(second) || std::filesystem::equivalent(first, second, ignored);
}

bool endsInLogExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension == ".LOG";
}

// Neither the program nor the log beside it may take the place of an input.
void checkOutputPath(const PostRequest& request) {
  if (endsInLogExtension(request.outputPath)) {
    throw PostError("the output file must not end in .LOG: the log is written under that name");
  }
  const std::string log = logPathFor(request.outputPath);
  for (const std::string& input : {request.nciPath, request.configurationPath}) {
    if (sameFile(request.outputPath, input) || sameFile(log, input)) {
      throw PostError("the output file and its log must not be the NCI file or the configuration");
    }
  }
}

bool opensQuote(const std::string& value) {
  return !value.empty() && (value.front() == '\'' || value.front() == '"');
}

bool closesQuote(const std::string& value, char quote, bool first) {
  return value.ends_with(quote) && !(first && value.size() == 1);
}

void applyProperty(PostRequest& request, const std::string& name, const std::string& value) {
  if (name == "unit") {
    if (value != "0" && value != "1") {
      throw PostError("property unit must be 0 (inch) or 1 (mm), not '" + value + "'");
    }
    request.metric = value == "1";
  } else if (name == "programName") {
    request.programName = unquote(value);
  } else if (name == "programComment") {
    request.programComment = unquote(value);
  } else {
    throw PostError("unknown property '" + name + "'");
  }
}

}  // namespace

PostRequest parseCommandLine(const std::vector<std::string>& arguments) {
  PostRequest request;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--noeditor") {
      continue;
    }
    if (argument == "--no-sync") {
      request.syncOutput = false;
      continue;
    }
    if (argument == "--property") {
      if (i + 2 >= arguments.size()) {
        throw PostError("--property needs a name and a value");
      }
      const std::string& name = arguments[i + 1];
      std::string value = arguments[i + 2];
      i += 2;
      // A quoted value with blanks arrives in pieces where the command line is split at
      // blanks without regard to quotes; join them back.
      if (opensQuote(value)) {
        const char quote = value.front();
        bool first = true;
        while (!closesQuote(value, quote, first)) {
          if (i + 1 >= arguments.size()) {
            throw PostError("the value of property " + name + " has no closing quote");
          }
          value += ' ' + arguments[++i];
          first = false;
        }
      }
      applyProperty(request, name, value);
      continue;
    }
    if (argument.starts_with("--")) {
      throw PostError("unknown option '" + argument + "'");
    }
    paths.push_back(argument);
  }
  if (paths.size() != 3) {
    throw PostError("expected the configuration, the NCI file and the output file, got " +
                    std::to_string(paths.size()) + " paths");
  }
  request.configurationPath = paths[0];
  request.nciPath = paths[1];
  request.outputPath = paths[2];
  checkOutputPath(request);
  return request;
}

const char* usageText() {
  return "usage: post [--noeditor] [--no-sync] [--property unit 0|1] [--property programName "
         "NAME]\n"
         "            [--property programComment TEXT] CONFIGURATION NCI OUTPUT\n";
}

}  // namespace post
