#include "generated_thread.h"

GeneratedThread generateLinuxCncThread(const std::vector<std::string>& choices,
                                       const ScratchFolder& folder) {
  return generateThread("LinuxCNC", choices, folder);
}

GeneratedThread generateThread(const std::string& post, const std::vector<std::string>& choices,
                               const ScratchFolder& folder) {
  const std::string number = std::to_string(kThreadmillNumber);
  std::vector<std::string> arguments = {"generate",
                                        "--post",
                                        post,
                                        "-T",
                                        number,
                                        "-H",
                                        number,
                                        "-D",
                                        number,
                                        "-o",
                                        folder.file("thread.ngc"),
                                        "--json",
                                        folder.file("summary.json")};
  arguments.insert(arguments.end(), choices.begin(), choices.end());
  GeneratedThread generated;
  generated.program = folder.file("thread.ngc");
  generated.run = runCli(arguments);
  if (generated.run.exitCode == 0) {
    generated.summary = readJobSummary(folder.read("summary.json"));
  }
  return generated;
}
