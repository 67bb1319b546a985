#include "job_summary.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The summary is one flat object with two small nested ones and number arrays; every key
// read here occurs once, so the text after "key": is its value.
class SummaryText {
 public:
  explicit SummaryText(const std::string& json) : json_(json) {}

  double number(const std::string& key) const { return std::strtod(valueOf(key), nullptr); }

  bool flag(const std::string& key) const { return std::string(valueOf(key)).starts_with("true"); }

  std::string text(const std::string& key) const {
    const char* value = valueOf(key);
    if (*value != '"') {
      throw std::runtime_error("summary value of " + key + " is not a text");
    }
    const std::string rest(value + 1);
    return rest.substr(0, rest.find('"'));
  }

  std::vector<double> numbers(const std::string& key) const {
    const char* cursor = valueOf(key);
    if (*cursor != '[') {
      throw std::runtime_error("summary value of " + key + " is not a list");
    }
    std::vector<double> values;
    ++cursor;
    while (*cursor != ']' && *cursor != '\0') {
      char* end = nullptr;
      values.push_back(std::strtod(cursor, &end));
      if (end == cursor) {
        throw std::runtime_error("summary list " + key + " holds no number");
      }
      cursor = *end == ',' ? end + 1 : end;
    }
    return values;
  }

 private:
  const char* valueOf(const std::string& key) const {
    const std::string quoted = "\"" + key + "\":";
    const std::size_t at = json_.find(quoted);
    if (at == std::string::npos) {
      throw std::runtime_error("summary has no " + key);
    }
    return json_.c_str() + at + quoted.size();
  }

  const std::string& json_;
};

}  // namespace

JobSummary readJobSummary(const std::string& json) {
  const SummaryText t(json);
  JobSummary s;
  s.toolDiameter = t.number("dc_mm");
  s.compDiameter = t.number("comp_diameter_mm");
  s.pitch = t.number("pitch_mm");
  s.toothRows = t.number("tooth_rows");
  s.body = t.text("body");
  s.insert = t.text("insert");
  s.depth = t.number("depth_mm");
  s.internal = t.flag("internal");
  s.rightHand = t.flag("right_hand");
  s.climb = t.flag("climb");
  s.stairs = t.flag("stairs");
  s.taperAngleDeg = t.number("taper_angle_deg");
  s.startDiameter = t.number("start_diameter_mm");
  s.finishDiameter = t.number("finish_diameter_mm");
  s.passDiameters = t.numbers("pass_diameters_mm");
  s.top = t.number("top_mm");
  const std::vector<double> position = t.numbers("position_mm");
  if (position.size() != 2) {
    throw std::runtime_error("summary position is not a pair");
  }
  s.x = position[0];
  s.y = position[1];
  s.metricOutput = t.flag("metric_output");
  s.compensation = t.flag("compensation");
  s.verifiedMaxDeviationMm = t.number("verified_max_deviation_mm");
  s.verifiedLimitMm = t.number("verified_limit_mm");
  s.readBackFollows = t.flag("read_back_follows");
  s.readBack = t.text("read_back");
  return s;
}
