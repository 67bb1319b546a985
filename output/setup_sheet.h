#pragma once
// The HTML setup sheet saved beside an NC program: the job's summary in a
// two-sided table, the compensation value, what to set up on the machine, a
// warning and the program in two columns. Every text is UTF-8 and is escaped
// on the way into the page; the pictures travel inside the page, so that it
// shows and prints without a network.

#include <array>
#include <functional>
#include <string>
#include <string_view>

// A picture carried inside the sheet; none when its bytes are empty.
struct SheetImage {
  std::string mediaType;  // "image/png"
  std::string bytes;
};

struct SetupSheet {
  // Left column of the summary
  std::string programName;  // as the posted program names itself
  std::string threadType;
  std::string diameter;  // length text
  std::string pitch;
  bool external = false;  // the drill hole line then gives the stock diameter
  std::string internalExternal;
  std::string hand;
  std::string threadLength;  // length text
  std::string drillHole;     // length text: the drill hole, or the stock of an external thread
  std::string productName;
  std::string bodyName;
  std::string insertOrEdp;
  double toolDiameterMm = 0.0;

  // Right column of the summary
  double cuttingSpeed = 0.0;  // m/min, as chosen
  double feedPerTooth = 0.0;  // mm, as chosen
  bool stairs = false;        // stair-wise passes of a multi-row threadmill
  std::string climbConventional;
  std::string passCountEntry;
  int passCount = 1;
  std::array<double, 3> passPercent{};  // passes 1 to 3; pass 4 is always 100 %
  std::string cncType;
  bool radiusCompensation = false;
  double cycleTimeSeconds = 0.0;
  std::string material;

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

  // Machine set-up, as texts with their units; each line is left out when
  // its text is empty.
  std::string minimumHoleDepth;  // how deep the hole must be drilled
  // How far below its top an external thread's stud must stand free.
  std::string minimumFreeStudLength;
  std::string offsetWord;   // the D word the program calls, "D1"
  std::string offsetValue;  // what to enter there: the RPRG of the chosen fit
  std::string toolRadius;   // the threadmill's own radius, for comparison

  std::string ncCode;
  // What reading the program back found ("Read back: follows the toolpath
  // within 0.0004 mm", or a warning), already translated; none when empty.
  std::string readBack;
  bool readBackWarns = false;
  // The toolpath's picture, an SVG document shown inline; none when empty.
  std::string toolpathSvg;
  SheetImage topLogo;
  SheetImage bottomLogo;
};

// Gives a label in the report's language (UTF-8).
using LabelTranslator = std::function<std::string(std::string_view)>;

std::string renderSetupSheet(const SetupSheet& sheet, const LabelTranslator& translate);

// "m:ss" of a cycle time in seconds.
std::string formatCuttingTime(double seconds);

// A value as chosen: up to `maxDecimals` decimals, no trailing zeros, a
// decimal point whatever the locale ("0.075", "119.6", "120").
std::string formatChosenValue(double value, int maxDecimals);
