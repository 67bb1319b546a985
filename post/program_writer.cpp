#include "post/program_writer.h"

#include "post/post_error.h"

namespace post {
namespace {

// The wizard refuses a program that fills 16 MiB; a larger one is an error here, before
// it takes the memory and the disk.
constexpr std::size_t kLargestProgram = 16u * 1024u * 1024u - 1u;
// Lines quoted in messages are cut to what a reader needs to find them.
constexpr std::size_t kQuotedLine = 80;

std::string quoted(const std::string& line) {
  return "'" + (line.size() > kQuotedLine ? line.substr(0, kQuotedLine) + "..." : line) + "'";
}

}  // namespace

ProgramWriter::ProgramWriter(const ControlSettings& settings)
    : settings_(settings), nextBlockNumber_(settings.blockStart) {}

void ProgramWriter::block(const std::vector<std::string>& words) {
  std::string joined;
  if (settings_.blockNumbers) {
    joined = settings_.blockLetter + std::to_string(nextBlockNumber_);
    nextBlockNumber_ += settings_.blockStep;
    if (nextBlockNumber_ > settings_.blockMax) {
      nextBlockNumber_ = settings_.blockStep;
    }
  }
  for (const std::string& word : words) {
    if (word.empty()) {
      continue;
    }
    if (!joined.empty()) {
      joined += ' ';
    }
    joined += word;
  }
  append(joined);
}

void ProgramWriter::line(const std::string& text) {
  append(text);
}

void ProgramWriter::append(const std::string& line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      throw PostError("configuration wrote a control character into the line " + quoted(line));
    }
  }
  if (settings_.maxLineLength > 0 &&
      line.size() > static_cast<std::size_t>(settings_.maxLineLength)) {
    throw PostError("the line " + quoted(line) + " is longer than the " +
                    std::to_string(settings_.maxLineLength) + " characters the control reads");
  }
  if (text_.size() + line.size() + settings_.lineEnding.size() > kLargestProgram) {
    throw PostError("the program grows beyond " +
                    std::to_string((kLargestProgram + 1) / 1024 / 1024) +
                    " MiB, more than the wizard reads");
  }
  text_ += line;
  text_ += settings_.lineEnding;
}

}  // namespace post
