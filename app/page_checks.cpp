#include "app/page_checks.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/number_syntax.h"
#include "app/placeholder_text.h"
#include "app/value_text.h"

namespace {

constexpr int kCustomMetricThreadType = 1;
constexpr int kExternal = 1;
constexpr double kMaxPercent = 100;

constexpr std::span<const std::string_view> kNoUnits;

bool isPosition(int id) {
  return id == ctl::kPositionX || id == ctl::kPositionY || id == ctl::kPositionZ;
}

// The field's name as the user sees it: the text of its label; the position
// fields carry only their axis ("X =") and get the heading in front.
std::string fieldName(const FormModel& form, int id) {
  const Control* label = form.labelOf(id);
  const std::string text = label != nullptr ? label->text : std::string();
  return isPosition(id) ? form.text(ctl::kPositionHeading) + " " + text : text;
}

// The message of a pattern: "%1" is the field's name, "%2" its text, "%3" on
// the further values.
InputProblem problem(const FormModel& form, int id, const char* pattern,
                     std::vector<std::string> more = {}) {
  more.insert(more.begin(), {fieldName(form, id), form.text(id)});
  return {translatedMessage(pattern, more), id};
}

std::optional<InputProblem> notANumber(const FormModel& form, int id,
                                       std::span<const std::string_view> units,
                                       const char* pattern) {
  if (isNumberText(eightBitText(form.text(id)), units)) {
    return std::nullopt;
  }
  return problem(form, id, pattern);
}

std::optional<InputProblem> notANumber(const FormModel& form, int id,
                                       std::initializer_list<std::string_view> units,
                                       const char* pattern) {
  return notANumber(form, id, std::span<const std::string_view>(units.begin(), units.size()),
                    pattern);
}

double valueOf(const FormModel& form, int id) {
  return fieldValue(form, id, false, false);
}

std::optional<InputProblem> aboveZero(const FormModel& form, int id) {
  if (valueOf(form, id) > 0) {
    return std::nullopt;
  }
  return problem(form, id, "%1 must be > 0");
}

}  // namespace

std::optional<InputProblem> checkThreadPageNumbers(const FormModel& form) {
  constexpr const char* kLengthPattern = "%1: \"%2\" is not a length in mm or in";
  for (int id : {ctl::kLengthDepth, ctl::kDrillHole}) {
    if (!isLengthText(eightBitText(form.text(id)))) {
      return problem(form, id, kLengthPattern);
    }
  }
  if (form.choice(ctl::kThreadType) == kCustomMetricThreadType &&
      form.control(ctl::kCustomDiameter).visible) {
    if (auto bad =
            notANumber(form, ctl::kCustomDiameter, {"mm"}, "%1: \"%2\" is not a diameter in mm")) {
      return bad;
    }
    if (auto bad = aboveZero(form, ctl::kCustomDiameter)) {
      return bad;
    }
  }
  const int fit =
      form.choice(ctl::kInternalExternal) == kExternal ? ctl::kFitExternal : ctl::kFitInternal;
  if (form.control(fit).visible) {
    if (auto bad = notANumber(form, fit, {"%"}, "%1: \"%2\" is not a percentage")) {
      return bad;
    }
    const double percent = valueOf(form, fit);
    if (percent < 0 || percent > kMaxPercent) {
      return problem(form, fit, "%1: \"%2\" must lie between 0 and 100");
    }
  }
  return std::nullopt;
}

std::optional<InputProblem> checkMaterialPageNumbers(const FormModel& form) {
  // The fields are read as 8-bit text, so the translated units are compared so too: a
  // unit beyond Latin-1 ("mm/刃") would otherwise never match what the page itself wrote.
  const std::string speedUnit = eightBitText(translateText("m/min"));
  const std::string feedUnit = eightBitText(translateText("mm/tooth"));
  if (auto bad = notANumber(form, ctl::kCuttingSpeed, {"m/min", speedUnit},
                            "%1: \"%2\" is not a speed in m/min")) {
    return bad;
  }
  if (auto bad = aboveZero(form, ctl::kCuttingSpeed)) {
    return bad;
  }
  if (auto bad = notANumber(form, ctl::kFeedPerTooth, {"mm/tooth", feedUnit},
                            "%1: \"%2\" is not a feed in mm/tooth")) {
    return bad;
  }
  if (auto bad = aboveZero(form, ctl::kFeedPerTooth)) {
    return bad;
  }
  const double spindleSpeed = valueOf(form, ctl::kHiddenSpeed);
  if (!(spindleSpeed <= kMaxSpindleSpeedRpm)) {
    return problem(form, ctl::kCuttingSpeed,
                   "%1: \"%2\" gives %3 rpm for this threadmill; a spindle turns at most %4 rpm",
                   {formatNumber(std::round(spindleSpeed), false, -1),
                    formatNumber(kMaxSpindleSpeedRpm, false, -1)});
  }

  double previous = 0;
  std::string previousName;
  for (int id : {ctl::kPass1, ctl::kPass2, ctl::kPass3}) {
    if (!form.control(id).visible) {
      break;
    }
    if (auto bad = notANumber(form, id, {"%"}, "%1: \"%2\" is not a percentage")) {
      return bad;
    }
    const double percent = valueOf(form, id);
    if (percent <= previous || percent > kMaxPercent) {
      return previousName.empty()
                 ? problem(form, id, "%1: \"%2\" must be above 0 % and at most 100 %")
                 : problem(form, id, "%1: \"%2\" must be above %3 (%4 %) and at most 100 %",
                           {previousName, formatNumber(previous, false, -2)});
    }
    previous = percent;
    previousName = fieldName(form, id);
  }
  return std::nullopt;
}

std::optional<InputProblem> checkOutputPageNumbers(const FormModel& form) {
  for (int id : {ctl::kPositionX, ctl::kPositionY, ctl::kPositionZ}) {
    if (auto bad = notANumber(form, id, kNoUnits, "%1: \"%2\" is not a number")) {
      return bad;
    }
  }
  for (int id : {ctl::kToolNumber, ctl::kLengthOffset, ctl::kDiameterOffset}) {
    // A field the control does not use cannot be corrected by the user, nor does it matter.
    if (!form.control(id).enabled) {
      continue;
    }
    const double number = valueOf(form, id);
    if (!isNumberText(eightBitText(form.text(id)), kNoUnits) || number < 0 ||
        number != std::floor(number)) {
      return problem(form, id, "%1: \"%2\" is not a whole number of 0 or more");
    }
  }
  return std::nullopt;
}
