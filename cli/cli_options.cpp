#include "cli/cli_options.h"

#include <functional>
#include <map>

namespace {

using ValueSetter = std::function<void(CliOptions&, const std::string&)>;
using FlagSetter = std::function<void(CliOptions&)>;

template <typename Member>
ValueSetter text(Member member) {
  return [member](CliOptions& options, const std::string& value) {
    std::invoke(member, options.job) = value;
  };
}

template <typename Member>
FlagSetter flag(Member member, bool value) {
  return [member, value](CliOptions& options) { std::invoke(member, options.job) = value; };
}

const std::map<std::string, ValueSetter>& valueOptions() {
  static const std::map<std::string, ValueSetter> table = {
      {"--type", text(&JobOptions::type)},
      {"--diameter", text(&JobOptions::diameter)},
      {"--pitch", text(&JobOptions::pitch)},
      {"--class", text(&JobOptions::toleranceClass)},
      {"--fit", text(&JobOptions::fit)},
      {"--length", text(&JobOptions::length)},
      {"--drill", text(&JobOptions::drill)},
      {"--tool", text(&JobOptions::tool)},
      {"--material", text(&JobOptions::material)},
      {"--speed", text(&JobOptions::speed)},
      {"--feed", text(&JobOptions::feed)},
      {"--passes", text(&JobOptions::passes)},
      {"--pass1", text(&JobOptions::pass1)},
      {"--pass2", text(&JobOptions::pass2)},
      {"--pass3", text(&JobOptions::pass3)},
      {"--post", text(&JobOptions::post)},
      {"--program", text(&JobOptions::program)},
      {"--x", text(&JobOptions::x)},
      {"--y", text(&JobOptions::y)},
      {"--z", text(&JobOptions::z)},
      {"-T", text(&JobOptions::toolNumber)},
      {"-H", text(&JobOptions::lengthOffset)},
      {"-D", text(&JobOptions::diameterOffset)},
      {"--comp",
       [](CliOptions& options, const std::string& value) {
         if (value != "yes" && value != "no") {
           throw CliUsageError("--comp takes yes or no, not '" + value + "'");
         }
         options.job.compensation = value == "yes";
       }},
      {"-o",
       [](CliOptions& options, const std::string& value) { options.generate.output = value; }},
      {"--nci",
       [](CliOptions& options, const std::string& value) { options.generate.nciCopy = value; }},
      {"--setup-sheet",
       [](CliOptions& options, const std::string& value) { options.generate.setupSheet = value; }},
      {"--json",
       [](CliOptions& options, const std::string& value) { options.generate.json = value; }},
      {"--svg",
       [](CliOptions& options, const std::string& value) { options.generate.svg = value; }},
      {"--data",
       [](CliOptions& options, const std::string& value) { options.global.dataFolder = value; }},
      {"--posts",
       [](CliOptions& options, const std::string& value) { options.global.postFolder = value; }},
      {"--lang",
       [](CliOptions& options, const std::string& value) { options.global.language = value; }},
      {"--settings",
       [](CliOptions& options, const std::string& value) { options.global.settingsFile = value; }},
  };
  return table;
}

const std::map<std::string, FlagSetter>& flagOptions() {
  static const std::map<std::string, FlagSetter> table = {
      {"--internal", flag(&JobOptions::internal, true)},
      {"--external", flag(&JobOptions::internal, false)},
      {"--right", flag(&JobOptions::rightHand, true)},
      {"--left", flag(&JobOptions::rightHand, false)},
      {"--climb", flag(&JobOptions::climb, true)},
      {"--conventional", flag(&JobOptions::climb, false)},
      {"--continuous", flag(&JobOptions::stairs, false)},
      {"--stairs", flag(&JobOptions::stairs, true)},
      {"--metric", flag(&JobOptions::metric, true)},
      {"--inch", flag(&JobOptions::metric, false)},
      {"--info", [](CliOptions& options) { options.generate.info = true; }},
  };
  return table;
}

const std::map<std::string, ListTarget>& listTargets() {
  static const std::map<std::string, ListTarget> targets = {
      {"types", ListTarget::Types},     {"diameters", ListTarget::Diameters},
      {"pitches", ListTarget::Pitches}, {"classes", ListTarget::Classes},
      {"tools", ListTarget::Tools},     {"materials", ListTarget::Materials},
      {"posts", ListTarget::Posts},
  };
  return targets;
}

bool generateOnly(const GenerateOptions& generate) {
  return generate.output || generate.nciCopy || generate.setupSheet || generate.json ||
         generate.svg || generate.info;
}

}  // namespace

CliOptions parseCliOptions(const std::vector<std::string>& arguments) {
  CliOptions options;
  std::vector<std::string> words;
  bool help = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
      continue;
    }
    std::optional<std::string> attached;
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != std::string::npos) {
      attached = argument.substr(equals + 1);
      argument.resize(equals);
    }
    if (const auto value = valueOptions().find(argument); value != valueOptions().end()) {
      if (!attached && i + 1 >= arguments.size()) {
        throw CliUsageError(argument + " needs a value");
      }
      value->second(options, attached ? *attached : arguments[++i]);
      continue;
    }
    if (const auto flagOption = flagOptions().find(argument); flagOption != flagOptions().end()) {
      if (attached) {
        throw CliUsageError(argument + " takes no value");
      }
      flagOption->second(options);
      continue;
    }
    if (argument.size() > 1 && argument.starts_with("-")) {
      throw CliUsageError("unknown option '" + argument + "'");
    }
    words.push_back(argument);
  }

  if (help) {
    options.command = CliCommand::Help;
    return options;
  }
  if (words.empty()) {
    throw CliUsageError("a command is needed: list, generate or trace");
  }
  if (words[0] == "generate") {
    if (words.size() > 1) {
      throw CliUsageError("unexpected '" + words[1] + "' after generate");
    }
    options.command = CliCommand::Generate;
    return options;
  }
  if (words[0] == "trace") {
    if (words.size() != 2) {
      throw CliUsageError("trace needs one NCI file");
    }
    options.command = CliCommand::Trace;
    options.traceFile = words[1];
    return options;
  }
  if (words[0] != "list") {
    throw CliUsageError("unknown command '" + words[0] + "'");
  }
  if (words.size() != 2) {
    throw CliUsageError("list needs one of: types diameters pitches classes tools materials posts");
  }
  const auto target = listTargets().find(words[1]);
  if (target == listTargets().end()) {
    throw CliUsageError("cannot list '" + words[1] +
                        "'; choose types, diameters, pitches, classes, tools, materials or posts");
  }
  if (generateOnly(options.generate)) {
    throw CliUsageError("-o, --nci, --setup-sheet, --svg, --info and --json belong to generate");
  }
  options.command = CliCommand::List;
  options.listTarget = target->second;
  return options;
}

const char* cliUsageText() {
  return "usage: velk-helicor-cli list types|diameters|pitches|classes|tools|materials|posts "
         "[options]\n"
         "       velk-helicor-cli generate [options] [-o FILE] [--nci FILE] "
         "[--setup-sheet FILE] [--svg FILE] [--info] [--json FILE]\n"
         "       velk-helicor-cli trace FILE\n"
         "       velk-helicor-cli --help\n";
}
