#include "app/field_reading.h"

#include <cstdlib>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/text_case.h"
#include "app/value_text.h"

namespace {

constexpr std::size_t kMaxFieldCharacters = 4095;
constexpr int kCustomMetricThreadType = 1;

// Decodes one UTF-8 sequence starting at pos; a malformed byte stands for itself.
unsigned decodeAt(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(pos);
  std::size_t extra = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    extra = 1;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    extra = 3;
  }
  unsigned codePoint = lead & (0x3Fu >> extra);
  for (std::size_t i = 1; i <= extra; ++i) {
    if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return lead;
    }
    codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return extra == 0 ? lead : codePoint;
}

// Unified numbered sizes #0 to #12 in inches; the numbers without a size read 0.
double numberedSizeInches(int number) {
  const bool sized = (number >= 0 && number <= 6) || number == 8 || number == 10 || number == 12;
  return sized ? 0.060 + 0.013 * number : 0.0;
}

}  // namespace

std::string eightBitText(std::string_view utf8) {
  std::string text;
  std::size_t pos = 0;
  while (pos < utf8.size() && text.size() < kMaxFieldCharacters) {
    text += static_cast<char>(decodeAt(utf8, pos) & 0xFFu);
  }
  return text;
}

double fieldValue(const FormModel& form, int id, bool dashSeparates, bool allowInch) {
  const Control& c = form.control(id);
  switch (c.kind) {
    case ControlKind::DropDownList:
      return parseValueText(eightBitText(form.chosenEntryText(id)), dashSeparates, allowInch);
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
    case ControlKind::MultiLineEdit:
      return parseValueText(eightBitText(c.text), dashSeparates, allowInch);
    case ControlKind::Static:
    case ControlKind::ReportList:
    case ControlKind::Button:
      return 0;
  }
  return 0;
}

double nominalThreadDiameter(const FormModel& form) {
  const bool custom = form.choice(ctl::kThreadType) == kCustomMetricThreadType;
  const std::string source =
      custom ? form.text(ctl::kCustomDiameter) : form.chosenEntryText(ctl::kDiameterList);
  const std::string size = trimmed(eightBitText(source));
  if (!size.empty() && (size[0] == 'M' || size[0] == 'm')) {
    return parseValueText(std::string_view(size).substr(1), true, false);
  }
  if (!size.empty() && (size[0] == 'S' || size[0] == 's')) {
    const int number = size.size() > 4 ? std::atoi(size.c_str() + 4) : 0;
    return numberedSizeInches(number);
  }
  return parseValueText(size, true, false);
}
