#include "util/nc_trace_printer.h"

#include <array>
#include <cstdio>
#include <utility>

#include "util/nc_flags.h"
#include "util/nci_record_codes.h"
#include "util/utf16.h"

namespace util {
namespace {

// Four decimals show a ten-thousandth of a millimetre, finer than any control's resolution.
std::string number(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string point(const Point3& p) {
  return "(" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + ")";
}

std::string flagsText(std::int32_t flags) {
  return flags == 0 ? std::string() : " flags=" + flagNames(flags);
}

std::string arcText(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                    std::int32_t flags) {
  return "to " + point(end) + " centre " + point(centre) + " normal " + point(normal) + " F" +
         number(feed) + flagsText(flags);
}

// Control characters are written as \xNN, so a text cannot steer the terminal.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

}  // namespace

std::string flagNames(std::int32_t flags) {
  static constexpr std::array<std::pair<std::int32_t, const char*>, 7> kNames{{
      {NCFlagPhaseStart, "phase-start"},
      {NCFlagPhaseEnd, "phase-end"},
      {NCFlagContinued, "continued"},
      {NCFlagCompensationLeft, "comp-left"},
      {NCFlagCompensationRight, "comp-right"},
      {NCFlagDwellRevolutions, "revolutions"},
      {NCFlagCycleArc, "cycle-arc"},
  }};
  std::string names;
  std::int32_t rest = flags;
  for (const auto& [bit, name] : kNames) {
    if ((flags & bit) != 0) {
      names += (names.empty() ? "" : "|") + std::string(name);
      rest &= ~bit;
    }
  }
  if (rest != 0) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(rest));
    names += (names.empty() ? "" : "|") + std::string(text);
  }
  return names;
}

bool NCTracePrinter::line(std::int32_t code, const std::string& text) {
  out_ << code << ' ' << text << '\n';
  return static_cast<bool>(out_);
}

bool NCTracePrinter::wideText201(std::u16string_view text) {
  return line(nci::kWideText201, "text " + quoted(utf8FromUtf16(text)));
}
bool NCTracePrinter::text200(std::string_view text) {
  return line(nci::kText200, "text " + quoted(text));
}
bool NCTracePrinter::wideText17(std::u16string_view text) {
  return line(nci::kWideText17, "text " + quoted(utf8FromUtf16(text)));
}
bool NCTracePrinter::text16(std::string_view text) {
  return line(nci::kText16, "text " + quoted(text));
}
bool NCTracePrinter::integer130(std::int32_t value) {
  return line(nci::kInteger130, "integer " + std::to_string(value));
}
bool NCTracePrinter::integer131(std::int32_t value) {
  return line(nci::kInteger131, "integer " + std::to_string(value));
}
bool NCTracePrinter::integerPair104(std::int32_t first, std::int32_t second) {
  return line(nci::kIntegerPair104,
              "integers " + std::to_string(first) + " " + std::to_string(second));
}
bool NCTracePrinter::setSpindleSpeed(double rpm) {
  return line(nci::kSpindleSpeed, "spindle " + number(rpm) + " rpm");
}
bool NCTracePrinter::beginStream() {
  out_ << "-- stream\n";
  return static_cast<bool>(out_);
}
bool NCTracePrinter::setRealParameter(std::string_view name, double value) {
  return line(nci::kRealParameter, "parameter " + std::string(name) + " = " + number(value));
}
bool NCTracePrinter::setIntegerParameter(std::string_view name, std::int32_t value) {
  return line(nci::kIntegerParameter,
              "parameter " + std::string(name) + " = " + std::to_string(value));
}
bool NCTracePrinter::setWideTextParameter(std::string_view name, std::u16string_view value) {
  return line(nci::kWideTextParameter,
              "parameter " + std::string(name) + " = " + quoted(utf8FromUtf16(value)));
}
bool NCTracePrinter::setTextParameter(std::string_view name, std::string_view value) {
  return line(nci::kTextParameter, "parameter " + std::string(name) + " = " + quoted(value));
}
bool NCTracePrinter::pointPair14(const Point3& first, const Point3& second) {
  return line(nci::kPointPair14, "points " + point(first) + " " + point(second));
}
bool NCTracePrinter::defineSection(const NCSection& section) {
  return line(nci::kSection, "section type " + std::to_string(section.type) + " unit " +
                                 (section.unit == kUnitMillimetre ? "mm" : "inch"));
}
bool NCTracePrinter::defineTool(const NCTool& tool) {
  return line(nci::kTool,
              "tool T" + std::to_string(tool.toolNumber) + " diameter " + number(tool.diameter) +
                  (tool.metric != 0 ? " mm" : " in") + " H" + std::to_string(tool.lengthOffset) +
                  " D" + std::to_string(tool.diameterOffset) + " S" + number(tool.spindleSpeed));
}
bool NCTracePrinter::toolChange() {
  return line(nci::kToolChange, "tool change");
}
bool NCTracePrinter::beginSection() {
  return line(nci::kBeginSection, "begin section");
}
bool NCTracePrinter::text300(std::string_view text) {
  return line(nci::kText300, "text " + quoted(text));
}
bool NCTracePrinter::marker301() {
  return line(nci::kMarker301, "marker");
}
bool NCTracePrinter::endSection() {
  return line(nci::kEndSection, "end section");
}
bool NCTracePrinter::dwell(double value, std::int32_t flags) {
  return line(nci::kDwell, "dwell " + number(value) + flagsText(flags));
}
bool NCTracePrinter::rapid(const Point3& to, std::int32_t flags) {
  return line(nci::kRapid, "rapid to " + point(to) + flagsText(flags));
}
bool NCTracePrinter::rapidWithAxis(const Point3& to, const Point3& axis, std::int32_t flags) {
  return line(nci::kRapidWithAxis,
              "rapid to " + point(to) + " axis " + point(axis) + flagsText(flags));
}
bool NCTracePrinter::linear(const Point3& to, double feed, std::int32_t flags) {
  return line(nci::kLinear, "line to " + point(to) + " F" + number(feed) + flagsText(flags));
}
bool NCTracePrinter::linearWithAxis(const Point3& to, const Point3& axis, double feed,
                                    std::int32_t flags) {
  return line(nci::kLinearWithAxis, "line to " + point(to) + " axis " + point(axis) + " F" +
                                        number(feed) + flagsText(flags));
}
bool NCTracePrinter::arcClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                  double feed, std::int32_t flags) {
  return line(nci::kArcClockwise, "arc cw " + arcText(centre, end, normal, feed, flags));
}
bool NCTracePrinter::arcCounterClockwise(const Point3& centre, const Point3& end,
                                         const Point3& normal, double feed, std::int32_t flags) {
  return line(nci::kArcCounterClockwise, "arc ccw " + arcText(centre, end, normal, feed, flags));
}
bool NCTracePrinter::arcBySweep(const Point3& centre, const Point3& end, const Point3& normal,
                                double sweep, double feed, std::int32_t flags) {
  return line(nci::kArcBySweep,
              "arc sweep " + number(sweep) + " rad " + arcText(centre, end, normal, feed, flags));
}
bool NCTracePrinter::circleClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                     double feed, std::int32_t flags) {
  return line(nci::kCircleClockwise, "circle cw " + arcText(centre, end, normal, feed, flags));
}
bool NCTracePrinter::circleCounterClockwise(const Point3& centre, const Point3& end,
                                            const Point3& normal, double feed, std::int32_t flags) {
  return line(nci::kCircleCounterClockwise,
              "circle ccw " + arcText(centre, end, normal, feed, flags));
}
bool NCTracePrinter::endStream() {
  out_ << "-- end of stream\n";
  return static_cast<bool>(out_);
}

}  // namespace util
