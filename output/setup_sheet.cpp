#include "output/setup_sheet.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/compensation_note.h"
#include "output/data_uri.h"
#include "output/html_text.h"

namespace {

constexpr std::string_view kRightGap = "<td>&nbsp;&nbsp;&nbsp;</td>";
constexpr std::string_view kBoxGap = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

// Independent of the C locale, so a window toolkit that adopts the user's
// locale cannot turn the decimal point into a comma.
std::string fixed(double value, int decimals) {
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

class SheetWriter {
 public:
  explicit SheetWriter(const LabelTranslator& translate) : translate_(translate) {}

  void raw(std::string_view markup) { html_ += markup; }
  void text(std::string_view value) { html_ += escapeHtml(value); }
  void label(std::string_view englishLabel) { text(translate_(englishLabel)); }

  void left(std::string_view englishLabel, std::string_view value) {
    raw("<tr><td>");
    label(englishLabel);
    raw("</td><td>: ");
    text(value);
    raw("</td>");
  }

  void right(std::string_view englishLabel, std::string_view value) {
    raw(kRightGap);
    raw("<td>");
    label(englishLabel);
    raw("</td><td>: ");
    text(value);
    raw("</td></tr>\n");
  }

  void emptyRight() { raw("<td></td><td></td><td></td></tr>\n"); }

  // A row of the machine set-up box: an already translated label and a value.
  void setupRow(std::string_view label, std::string_view value) {
    raw("<tr><td>");
    text(label);
    raw("</td><td>: ");
    text(value);
    raw("</td></tr>");
  }

  // A label with a value and its unit, the unit in the report's language.
  std::string withUnit(const std::string& value, std::string_view englishUnit) const {
    return value + " " + translate_(englishUnit);
  }
  std::string translated(std::string_view englishLabel) const { return translate_(englishLabel); }

  std::string take() { return std::move(html_); }

 private:
  const LabelTranslator& translate_;
  std::string html_;
};

// An HTML5 page: it names no document type definition or namespace by a web
// address, so nothing in the sheet points off the machine.
void writeHead(SheetWriter& out, const SetupSheet& sheet) {
  out.raw("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n");
  out.raw("<title>");
  out.text(sheet.programName);
  out.raw("</title>\n");
  out.raw("<style> table, th, td{ solid black; padding: 3px } </style>\n");
  out.raw("</head>\n");
  out.raw("<body>\n");
}

void writePassCell(SheetWriter& out, const SetupSheet& sheet, int pass) {
  if (sheet.passCount > pass) {
    out.right("Pass " + std::to_string(pass), fixed(sheet.passPercent[pass - 1], 0) + " %");
  } else {
    out.emptyRight();
  }
}

// The picture's bytes go into the page itself: a sheet taken to a machine
// without a network prints the same as at the desk.
void writeLogo(SheetWriter& out, const SheetImage& image) {
  if (image.bytes.empty()) {
    return;
  }
  out.raw("<center><img src=\"");
  out.text(dataUri(image.mediaType, image.bytes));
  out.raw("\"></center>\n");
}

void writeSummary(SheetWriter& out, const SetupSheet& sheet) {
  out.raw("<font face=\"arial\" size=\"-2\">\n");
  out.raw("<br>&nbsp;<br>\n");
  out.raw("<table border=\"0px\" border-style=\"1px solid black\" width=\"100%\">");

  out.left("Program No", sheet.programName);
  out.right("Cutting Speed", out.withUnit(formatChosenValue(sheet.cuttingSpeed, 3), "m/min"));
  out.left("Thread Type", sheet.threadType);
  out.right("Feed", out.withUnit(formatChosenValue(sheet.feedPerTooth, 5), "mm/tooth"));
  out.left("Diameter ( D )", sheet.diameter);
  // Stair-wise passes need a threadmill with several rows of teeth; with any
  // other the toolpath cuts continuously, whatever was chosen.
  out.right("Pass Type", out.translated(sheet.stairs ? "Stairs" : "Continuous"));
  out.left("Pitch ( P )", sheet.pitch);
  out.right("Climb / Conventional", sheet.climbConventional);
  out.left("Internal / External", sheet.internalExternal);
  out.right("Number of passes", sheet.passCountEntry);
  out.left("Right Hand / Left Hand", sheet.hand);
  writePassCell(out, sheet, 1);
  out.left("Thread Length ( Lo )", sheet.threadLength);
  writePassCell(out, sheet, 2);
  out.left(sheet.external ? "Stock Diameter" : "Drill Hole Diameter", sheet.drillHole);
  writePassCell(out, sheet, 3);
  out.left("Product Name", sheet.productName);
  out.right("CNC Type", sheet.cncType);
  out.left("Body", sheet.bodyName);
  out.right("Use radius compensation", out.translated(sheet.radiusCompensation ? "Yes" : "No"));
  out.left("Insert / EDP", sheet.insertOrEdp);
  out.right("Cutting time", formatCuttingTime(sheet.cycleTimeSeconds));
  out.left("Tool Diameter", fixed(sheet.toolDiameterMm, 2) + " mm");
  out.right("Workpiece Material", sheet.material);
  out.raw("</table><br>\n");
}

void writeCompensationBox(SheetWriter& out, const SetupSheet& sheet) {
  out.raw("<center><table border = \"1px\">");
  out.raw("<tr><td>");
  out.raw(kBoxGap);
  if (!sheet.gaugeTool) {
    out.label("Class");
    out.raw(": ");
    out.text(sheet.className);
    out.raw(kBoxGap);
    out.label("Fit");
    out.raw(" : " + fixed(sheet.fitPercent, 0) + " %");
    out.raw(kBoxGap);
  }
  out.label("RPRG");
  out.raw(" : " + fixed(sheet.commentRprg, 3));
  out.raw(kBoxGap);
  out.raw("</td></tr>");
  if (!sheet.gaugeTool && sheet.classOnlyInComment) {
    out.raw("<tr><td>");
    out.label(kCompensationNoteText);
    out.raw("</td></tr>");
  }
  out.raw("</table></center>");
}

// What the operator prepares before the program runs: the hole deep enough,
// or the stud free far enough, for the tool's lowest reach, and the offset
// register the program calls.
void writeMachineSetup(SheetWriter& out, const SetupSheet& sheet) {
  const bool offset = !sheet.offsetWord.empty() && !sheet.offsetValue.empty();
  if (sheet.minimumHoleDepth.empty() && sheet.minimumFreeStudLength.empty() && !offset) {
    return;
  }
  out.raw("<br><center><table border = \"1px\">");
  if (!sheet.minimumHoleDepth.empty()) {
    out.setupRow(out.translated("Minimum hole depth"), sheet.minimumHoleDepth);
  }
  if (!sheet.minimumFreeStudLength.empty()) {
    out.setupRow(out.translated("Minimum free stud length"), sheet.minimumFreeStudLength);
  }
  if (offset) {
    out.setupRow(out.translated("D value to set") + " ( " + sheet.offsetWord + " )",
                 sheet.offsetValue + " ( " + out.translated("RPRG") + " )");
    if (!sheet.toolRadius.empty()) {
      out.setupRow(out.translated("Tool radius"), sheet.toolRadius);
    }
  }
  out.raw("</table></center>");
}

void writeWarning(SheetWriter& out) {
  out.raw("<br><hr><center>");
  out.raw("<font size=\"+1\"><b>");
  out.label("Please make sure if the program works well before actual milling!");
  out.raw("</b></font>");
  out.raw("</center><hr><br>");
}

// The program in two columns: the first holds the first half of its lines,
// rounded up.
void writeProgram(SheetWriter& out, const std::string& ncCode) {
  out.raw("<font face=\"courier new\">\n");
  out.raw("<table border=\"0px\" border-style=\"1px solid black\" width=\"100%\">");
  out.raw("<tr><td width=\"50%\">");

  std::size_t lineFeeds = 0;
  for (const char c : ncCode) {
    lineFeeds += c == '\n' ? 1 : 0;
  }
  const std::size_t firstColumnLines = (lineFeeds + lineFeeds % 2) / 2;

  std::size_t seen = 0;
  for (const char c : ncCode) {
    out.text(std::string_view(&c, 1));
    if (c != '\n') {
      continue;
    }
    out.raw("<br>\n");
    if (++seen == firstColumnLines) {
      out.raw("</td><td width=\"50%\">");
    }
  }

  out.raw("</td></tr></table>");
  out.raw("</font><br><hr><br>\n");
}

// Whether the program was read back and follows its toolpath, beside the
// program it speaks of; a warning in red.
void writeReadBack(SheetWriter& out, const SetupSheet& sheet) {
  if (sheet.readBack.empty()) {
    return;
  }
  out.raw(sheet.readBackWarns ? "<p><b><font color=\"#c00000\">" : "<p><b>");
  out.text(sheet.readBack);
  out.raw(sheet.readBackWarns ? "</font></b></p>\n" : "</b></p>\n");
}

// The toolpath's picture, generated by the program itself, goes in as markup.
// An HTML page puts an svg element into the SVG namespace by itself, so the
// namespace's address is left out.
void writePicture(SheetWriter& out, std::string svg) {
  if (svg.empty()) {
    return;
  }
  constexpr std::string_view kSvgNamespace = " xmlns=\"http://www.w3.org/2000/svg\"";
  if (const auto at = svg.find(kSvgNamespace); at != std::string::npos) {
    svg.erase(at, kSvgNamespace.size());
  }
  out.raw("<center>\n");
  out.raw(svg);
  out.raw("</center>\n");
}

}  // namespace

std::string formatCuttingTime(double seconds) {
  const int whole = static_cast<int>(seconds);
  const int minutes = static_cast<int>(std::floor(seconds / 60.0));
  char text[32];
  std::snprintf(text, sizeof text, "%i:%02i", minutes, whole - minutes * 60);
  return text;
}

std::string renderSetupSheet(const SetupSheet& sheet, const LabelTranslator& translate) {
  SheetWriter out(translate);
  writeHead(out, sheet);
  writeLogo(out, sheet.topLogo);
  writeSummary(out, sheet);
  writeCompensationBox(out, sheet);
  writeMachineSetup(out, sheet);
  writeWarning(out);
  writePicture(out, sheet.toolpathSvg);
  writeReadBack(out, sheet);
  writeProgram(out, sheet.ncCode);
  writeLogo(out, sheet.bottomLogo);
  out.raw("</body></html>\n");
  return out.take();
}

std::string formatChosenValue(double value, int maxDecimals) {
  std::string text = fixed(value, maxDecimals);
  if (text.find('.') == std::string::npos) {
    return text;
  }
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') {
    text.pop_back();
  }
  return text == "-0" ? "0" : text;
}
