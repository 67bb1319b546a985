#pragma once

#include <string>
#include <vector>

namespace post {

// What the wizard asks of one run, as it arrives on the command line:
//   post [--noeditor] [--no-sync] [--property unit 0|1] [--property programName NAME]
//        [--property programComment TEXT] CONFIGURATION NCI OUTPUT
struct PostRequest {
  bool metric = true;
  // The output is replaced only once it is on disk, unless the caller says
  // it reads the file at once and keeps nothing of it (--no-sync).
  bool syncOutput = true;
  std::string programName;
  std::string programComment;
  std::string configurationPath;
  std::string nciPath;
  std::string outputPath;
};

// Throws PostError naming the offending argument.
PostRequest parseCommandLine(const std::vector<std::string>& arguments);

// The text to show when the command line cannot be understood.
const char* usageText();

}  // namespace post
