#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util {

// One argument of formatMessage, turned into its text when it is made.
class MessageArgument {
 public:
  // An argument nobody set: "<UNSPECIFIED>".
  MessageArgument() = default;
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) MessageArgument(T value)
      : text_(std::to_string(value)) {}
  MessageArgument(bool value) : text_(value ? "true" : "false") {}
  MessageArgument(double value);
  // A null text reads "<NULL>".
  MessageArgument(const char* text) : text_(text != nullptr ? text : "<NULL>") {}
  MessageArgument(std::string_view text) : text_(text) {}
  MessageArgument(const std::string& text) : text_(text) {}
  MessageArgument(std::u16string_view text);
  MessageArgument(const void* pointer);

  std::string text() const { return text_.value_or("<UNSPECIFIED>"); }

 private:
  std::optional<std::string> text_;
};

// Replaces "%N" (N of one to three digits, counted from 1) by the text of argument N and "%%" by
// "%". A placeholder numbered 0 or beyond the last argument is dropped; any other "%" stays.
std::string formatMessage(std::string_view templateText,
                          std::initializer_list<MessageArgument> arguments);
// The same for arguments already turned into text.
std::string formatMessage(std::string_view templateText, const std::vector<std::string>& arguments);

}  // namespace util
