#pragma once
// The HTML setup sheet saved beside an NC program: the job's summary in a
// two-sided table, the compensation value, a warning and the program in two
// columns. Every text is UTF-8 and is escaped on the way into the page.

#include <array>
#include <functional>
#include <string>
#include <string_view>

struct SetupSheet {
  // Left column of the summary
  std::string programName;  // trimmed
  std::string threadType;
  std::string diameter;  // length text
  std::string pitch;
  std::string internalExternal;
  std::string hand;
  std::string threadLength;  // length text
  std::string drillHole;     // length text
  std::string productName;
  std::string bodyName;
  std::string insertOrEdp;
  double toolDiameterMm = 0.0;

  // Right column of the summary
  double cuttingSpeed = 0.0;  // m/min
  double feedPerTooth = 0.0;  // mm
  std::string passType;
  std::string climbConventional;
  std::string passCountEntry;
  int passCount = 1;
  std::array<double, 3> passPercent{};  // passes 1 to 3; pass 4 is always 100 %
  std::string cncType;
  bool radiusCompensation = false;
  double cycleTimeSeconds = 0.0;

  // Compensation box: a pipe-thread tool shows only the value, any other the
  // class and fit too.
  bool gaugeTool = false;
  std::string className;
  double fitPercent = 0.0;
  double commentRprg = 0.0;
  // Without radius compensation an internal thread is cut on its nominal
  // diameter: the class and fit then do not change the cut, and the sheet
  // says so.
  bool classOnlyInComment = false;

  std::string ncCode;
  // The toolpath's picture, an SVG document shown inline so the sheet prints
  // without anything else; none when empty.
  std::string toolpathSvg;
};

// Fixed images of the tool maker at the top and bottom of the sheet.
inline constexpr std::string_view kSetupSheetTopLogo =
    "https://www.norvane.com/velk-helicor/images/setup-sheet-top.png";
inline constexpr std::string_view kSetupSheetBottomLogo =
    "https://www.norvane.com/velk-helicor/images/setup-sheet-bottom.png";

// Gives a label in the report's language (UTF-8).
using LabelTranslator = std::function<std::string(std::string_view)>;

std::string renderSetupSheet(const SetupSheet& sheet, const LabelTranslator& translate);

// "m:ss" of a cycle time in seconds.
std::string formatCuttingTime(double seconds);
