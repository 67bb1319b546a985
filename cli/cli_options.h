#pragma once
// The command line of velk-helicor-cli: a command word, what to list, and
// options that may stand anywhere around it.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be understood; the message says what is wrong.
class CliUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The wizard choices, each as the user typed it; unset choices keep the value
// the wizard starts with.
struct JobOptions {
  // Page "Specify Thread Size"
  std::optional<std::string> type;
  std::optional<bool> internal;
  std::optional<std::string> diameter;
  std::optional<std::string> pitch;
  std::optional<std::string> toleranceClass;
  std::optional<bool> rightHand;
  std::optional<std::string> fit;
  std::optional<std::string> length;
  std::optional<std::string> drill;
  // Page "Select Threadmill"
  std::optional<std::string> tool;
  // Page "Work Material"
  std::optional<std::string> material;
  std::optional<std::string> speed;
  std::optional<std::string> feed;
  std::optional<bool> climb;
  std::optional<bool> stairs;
  std::optional<std::string> passes;
  std::optional<std::string> pass1;
  std::optional<std::string> pass2;
  std::optional<std::string> pass3;
  // Page "Format Output"
  std::optional<std::string> post;
  std::optional<bool> metric;
  std::optional<std::string> program;
  std::optional<std::string> x;
  std::optional<std::string> y;
  std::optional<std::string> z;
  std::optional<std::string> toolNumber;
  std::optional<std::string> lengthOffset;
  std::optional<std::string> diameterOffset;
  std::optional<bool> compensation;
};

struct GenerateOptions {
  std::optional<std::filesystem::path> output;  // standard output when unset
  std::optional<std::filesystem::path> nciCopy;
  std::optional<std::filesystem::path> setupSheet;
  std::optional<std::filesystem::path> json;
  std::optional<std::filesystem::path> svg;  // the toolpath's picture
  bool info = false;
};

struct GlobalOptions {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<std::filesystem::path> postFolder;
  std::optional<std::string> language;
  std::optional<std::filesystem::path> settingsFile;
};

enum class CliCommand { Help, List, Generate, Trace };

enum class ListTarget { Types, Diameters, Pitches, Classes, Tools, Materials, Posts };

struct CliOptions {
  CliCommand command = CliCommand::Help;
  ListTarget listTarget = ListTarget::Types;
  GlobalOptions global;
  JobOptions job;
  GenerateOptions generate;
  std::filesystem::path traceFile;  // the NCI file of `trace`
};

// The arguments after the program name. Throws CliUsageError.
CliOptions parseCliOptions(const std::vector<std::string>& arguments);

// A few lines naming the commands, for usage errors.
const char* cliUsageText();
// Everything the program understands, for --help.
const char* cliHelpText();
