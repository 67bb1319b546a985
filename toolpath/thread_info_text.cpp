#include "toolpath/thread_info_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "app/language.h"
#include "app/placeholder_text.h"
#include "app/value_text.h"

namespace {

// Catalogue names print at most this many bytes.
constexpr std::size_t kMaxNameLength = 255;

[[gnu::format(printf, 1, 2)]] std::string printed(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list sizing;
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  return text;
}

// One section being filled: labels are English keys, translated as they go in.
class Section {
 public:
  explicit Section(const char* title) { section_.title = translateText(title); }

  void add(const char* label, std::string value) {
    addTranslated(translateText(label), std::move(value));
  }
  void addTranslated(std::string label, std::string value) {
    section_.rows.push_back({std::move(label), std::move(value)});
  }

  // One value per pass, " | " between them.
  void addPerPass(const char* label, const char* unit, const PassValues& values, int passCount) {
    std::string text;
    const int count = std::clamp(passCount, 0, kMaxPasses);
    for (int i = 0; i < count; ++i) {
      text += printed("%.3f %s%s", values[static_cast<std::size_t>(i)], unit,
                      i + 1 < count ? " | " : "");
    }
    add(label, text);
  }

  InformationSection take() { return std::move(section_); }

 private:
  InformationSection section_;
};

std::string limitedName(const std::string& name) {
  return name.substr(0, kMaxNameLength);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string diameterText(double millimetres, const ThreadInfoSource& s) {
  return formatToolLength(millimetres, true, s.metricTool) + printed(" (%.4f)", millimetres);
}

InformationSection threadSection(const ToolpathParameters& p, const ThreadInfoSource& s) {
  Section out("Thread");
  out.add("Thread", limitedName(s.threadLabel));
  out.add("Internal / External", translateText(p.external ? "External" : "Internal"));
  out.add("Right Hand / Left Hand", translateText(p.rightHand ? "Right hand" : "Left hand"));
  out.add("Up cut / Down cut", translateText(p.upCut ? "Up cut" : "Down cut"));
  return out.take();
}

InformationSection feedSection(const ToolpathParameters& p) {
  Section out("Feed / Speed");
  out.add("Feed", printed("%.0f mm/min", p.feedRate));
  out.addPerPass("Feed lead in", "mm/min", p.leadInFeed, p.passCount);
  out.addPerPass("Feed lead out", "mm/min", p.leadOutFeed, p.passCount);
  out.add("Feed lead", printed("%.0f mm/min", p.leadFeed));
  out.add("Speed", printed("%.0f rpm", p.spindleSpeed));
  return out.take();
}

InformationSection diameterSection(const ToolpathParameters& p, const ThreadInfoSource& s) {
  Section out("Diameter");
  out.add("Start diameter", diameterText(p.startDiameter, s));
  out.add("Finish diameter", diameterText(p.finishDiameter, s));
  out.add("Finish actual diameter", diameterText(p.finishActualDiameter, s));
  out.add("RPRG", printed("%.4f mm", p.rprg));
  // The wording of the choice on the Format Output page.
  out.add("Use radius compensation",
          translateText(p.radiusCompensation ? "Yes ( Tool peripheral )" : "No ( Tool Tip )"));
  out.add("Number of passes", std::to_string(p.passCount));
  const int count = std::clamp(p.passCount, 0, kMaxPasses);
  for (int i = 0; i < count; ++i) {
    out.addTranslated(
        translatedMessage("Pass %1", {std::to_string(i + 1)}),
        formatToolLength(p.passDiameter[static_cast<std::size_t>(i)], false, s.metricTool));
  }
  return out.take();
}

InformationSection toolSection(const ToolpathParameters& p, const ThreadInfoSource& s) {
  Section out("Tool");
  out.add("Tool", limitedName(s.toolBodyName));
  out.add("Tool type", limitedName(s.toolProductName));
  out.add("Tool pitch", printed("%.4f", p.toolPitch));
  out.add("Tool number", printed("T%02d%02d%02d", p.toolNumber, p.diameterOffset, p.lengthOffset));
  out.add("Tool diameter (Dc)", printed("%.2f mm", p.toolDiameter));
  out.add("Tool compensation diameter", printed("%.4f mm", p.toolCompDiameter));
  out.add("Tool flute length", printed("%.f", p.fluteLength));
  out.add("Tool flutes", printed("%.0f", s.toolFlutes));
  return out.take();
}

InformationSection heightSection(const ToolpathParameters& p) {
  Section out("Heights / Position");
  out.add("Retract height", printed("%.3f", p.retractHeight));
  out.add("Clearance height", printed("%.3f", p.clearanceHeight));
  out.add("Top", printed("%.3f", p.top));
  out.add("Bottom", printed("%.3f", p.bottom));
  out.add("Depth", printed("%.3f mm", p.depth));
  out.add("Position", printed("(%.3f, %.3f, %.3f)", p.positionX, p.positionY, p.top));
  if (p.taperAngle != 0.0) {
    out.add("Cone angle", printed("%.3f deg", p.taperAngle));
  }
  return out.take();
}

InformationSection leadSection(const ToolpathParameters& p) {
  Section out("Leads");
  out.addPerPass("Lead in radius", "mm", p.leadInRadius, p.passCount);
  out.addPerPass("Lead in sweep", "deg", p.leadInSweep, p.passCount);
  out.addPerPass("Lead out radius", "mm", p.leadOutRadius, p.passCount);
  out.addPerPass("Lead out sweep", "deg", p.leadOutSweep, p.passCount);
  out.add("Lead distance", printed("%.3f mm", p.leadDistance));
  return out.take();
}

InformationSection postSection(const ToolpathParameters& p) {
  Section out("Post processor");
  out.add("Post name", p.postName);
  out.add("Post file", fileNameOf(p.postFile));
  out.add("Program name", p.programName);
  out.add("Program comment", p.programComment);
  out.add("Unit", translateText(p.metricOutput ? "Metric" : "Inch"));
  return out.take();
}

}  // namespace

InformationTable buildThreadInfo(const ToolpathParameters& params, const ThreadInfoSource& source) {
  return {threadSection(params, source),
          feedSection(params),
          diameterSection(params, source),
          toolSection(params, source),
          heightSection(params),
          leadSection(params),
          postSection(params)};
}
