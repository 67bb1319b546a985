#include "output/setup_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/compensation_note.h"
#include "output/html_text.h"

namespace {

std::string english(std::string_view key) {
  return std::string(key);
}

SetupSheet sampleSheet() {
  SetupSheet sheet;
  sheet.programName = "1001";
  sheet.threadType = "M ( Metric )";
  sheet.diameter = "10 mm";
  sheet.pitch = "1.5";
  sheet.internalExternal = "Internal";
  sheet.hand = "Right Handed ( CW )";
  sheet.threadLength = "20 mm";
  sheet.drillHole = "8.5 mm";
  sheet.productName = "VTM";
  sheet.bodyName = "VTM-8";
  sheet.insertOrEdp = "70112";
  sheet.toolDiameterMm = 7.9;
  sheet.cuttingSpeed = 119.6;
  sheet.feedPerTooth = 0.052;
  sheet.passType = "Continuous";
  sheet.climbConventional = "Climb Milling";
  sheet.passCountEntry = "1";
  sheet.cncType = "FANUC";
  sheet.radiusCompensation = true;
  sheet.cycleTimeSeconds = 125;
  sheet.className = "6H";
  sheet.fitPercent = 75;
  sheet.commentRprg = 0.1234;
  sheet.ncCode = "%\nO1001\nM30\n%\n";
  return sheet;
}

std::string render(const SetupSheet& sheet) {
  return renderSetupSheet(sheet, english);
}

bool contains(const std::string& html, const std::string& part) {
  return html.find(part) != std::string::npos;
}

std::size_t count(const std::string& html, const std::string& part) {
  std::size_t found = 0;
  for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1)) {
    ++found;
  }
  return found;
}

TEST(SetupSheet, SummaryHasTwelveRowsWithTheirValues) {
  const std::string html = render(sampleSheet());
  const std::vector<std::string> rows = {
      "<tr><td>Program No</td><td>: 1001</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Cutting Speed</td><td>: 120 m/min</td></tr>\n",
      "<tr><td>Thread Type</td><td>: M ( Metric )</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Feed</td><td>: 0.05 mm/tooth</td></tr>\n",
      "<tr><td>Diameter ( D )</td><td>: 10 mm</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Pass Type</td><td>: Continuous</td></tr>\n",
      "<tr><td>Pitch ( P )</td><td>: 1.5</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Climb / Conventional</td><td>: Climb Milling</td></tr>\n",
      "<tr><td>Internal / External</td><td>: Internal</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Number of passes</td><td>: 1</td></tr>\n",
      "<tr><td>Right Hand / Left Hand</td><td>: Right Handed ( CW )</td>"
      "<td></td><td></td><td></td></tr>\n",
      "<tr><td>Thread Length ( Lo )</td><td>: 20 mm</td><td></td><td></td><td></td></tr>\n",
      "<tr><td>Drill Hole Diameter</td><td>: 8.5 mm</td><td></td><td></td><td></td></tr>\n",
      "<tr><td>Product Name</td><td>: VTM</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>CNC Type</td><td>: FANUC</td></tr>\n",
      "<tr><td>Body</td><td>: VTM-8</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Use radius compensation</td><td>: Yes</td></tr>\n",
      "<tr><td>Insert / EDP</td><td>: 70112</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Cutting time</td><td>: 2:05</td></tr>\n",
      "<tr><td>Tool Diameter</td><td>: 7.90 mm</td></table><br>\n",
  };
  std::size_t previous = 0;
  for (const auto& row : rows) {
    const std::size_t at = html.find(row, previous);
    EXPECT_NE(at, std::string::npos) << row;
    previous = at == std::string::npos ? previous : at;
  }
}

struct PassCase {
  int passCount;
  std::vector<std::string> shownPasses;
  int emptyCells;
};

void PrintTo(const PassCase& c, std::ostream* out) {
  *out << c.passCount << " passes";
}

class SetupSheetPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(SetupSheetPasses, ShowOnlyTheIntermediatePasses) {
  SetupSheet sheet = sampleSheet();
  sheet.passCount = GetParam().passCount;
  sheet.passPercent = {70, 85.4, 95};
  const std::string html = render(sheet);
  for (const auto& pass : GetParam().shownPasses) {
    EXPECT_TRUE(contains(html, pass)) << pass;
  }
  EXPECT_EQ(count(html, " %</td></tr>\n"), GetParam().shownPasses.size());
  EXPECT_EQ(count(html, "<td></td><td></td><td></td></tr>"),
            static_cast<std::size_t>(GetParam().emptyCells));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SetupSheetPasses,
    ::testing::Values(PassCase{1, {}, 3}, PassCase{2, {"<td>Pass 1</td><td>: 70 %</td>"}, 2},
                      PassCase{4,
                               {"<td>Pass 1</td><td>: 70 %</td>", "<td>Pass 2</td><td>: 85 %</td>",
                                "<td>Pass 3</td><td>: 95 %</td>"},
                               0}));

TEST(SetupSheet, CompensationBoxShowsClassAndFitOnlyForThreadTools) {
  SetupSheet sheet = sampleSheet();
  EXPECT_TRUE(contains(render(sheet),
                       "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Class: 6H&nbsp;&nbsp;&nbsp;&nbsp;"
                       "&nbsp;Fit : 75 %&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;RPRG : 0.123&nbsp;&nbsp;"
                       "&nbsp;&nbsp;&nbsp;</td></tr>"));
  sheet.gaugeTool = true;
  const std::string pipe = render(sheet);
  EXPECT_TRUE(contains(pipe,
                       "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;RPRG : 0.123&nbsp;&nbsp;&nbsp;"
                       "&nbsp;&nbsp;</td></tr>"));
  EXPECT_FALSE(contains(pipe, "Class"));
}

TEST(SetupSheet, SaysWhenTheClassDoesNotChangeTheCut) {
  SetupSheet sheet = sampleSheet();
  const std::string note(kCompensationNoteText);
  EXPECT_FALSE(contains(render(sheet), note));
  sheet.classOnlyInComment = true;
  EXPECT_EQ(count(render(sheet), note), 1u);
  // A pipe-thread tool shows no class to begin with.
  sheet.gaugeTool = true;
  EXPECT_FALSE(contains(render(sheet), note));
}

struct SplitCase {
  std::string ncCode;
  std::string firstColumnEnd;  // the line the first column ends with
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.ncCode);
}

class SetupSheetProgram : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SetupSheetProgram, SplitsIntoTwoColumnsAfterTheFirstHalf) {
  SetupSheet sheet = sampleSheet();
  sheet.ncCode = GetParam().ncCode;
  const std::string html = render(sheet);
  EXPECT_TRUE(contains(html, GetParam().firstColumnEnd + "\n<br>\n</td><td width=\"50%\">"));
  EXPECT_EQ(count(html, "<br>\n</td><td width=\"50%\">"), 1u);
}

INSTANTIATE_TEST_SUITE_P(LineCounts, SetupSheetProgram,
                         ::testing::Values(SplitCase{"L1\nL2\nL3\nL4\nL5\nL6\nL7\n", "L4"},
                                           SplitCase{"L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\n", "L4"},
                                           SplitCase{"L1\nL2\n", "L1"},
                                           SplitCase{"L1\r\nL2\r\nL3\r\n", "L2\r"}));

TEST(SetupSheet, ProgramWithoutLineFeedStaysInOneColumn) {
  SetupSheet sheet = sampleSheet();
  sheet.ncCode = "G0 X0";
  const std::string html = render(sheet);
  EXPECT_TRUE(contains(html, "<tr><td width=\"50%\">G0 X0</td></tr></table>"));
}

TEST(SetupSheet, EveryTextIsEscaped) {
  SetupSheet sheet = sampleSheet();
  sheet.programName = "<script>alert(1)</script>";
  sheet.productName = "A&B \"x\"";
  sheet.className = "<b>";
  sheet.ncCode = "(<i> & 'q')\n";
  const auto markupLabels = [](std::string_view key) { return "<em>" + std::string(key); };
  const std::string html = renderSetupSheet(sheet, markupLabels);

  EXPECT_FALSE(contains(html, "<script>"));
  EXPECT_FALSE(contains(html, "<em>"));
  EXPECT_TRUE(contains(html, "Class: &lt;b&gt;&nbsp;"));
  EXPECT_TRUE(contains(html, "<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>"));
  EXPECT_TRUE(contains(html, ": A&amp;B &quot;x&quot;</td>"));
  EXPECT_TRUE(contains(html, "(&lt;i&gt; &amp; &#39;q&#39;)\n<br>\n"));
  EXPECT_TRUE(contains(html, "&lt;em&gt;Program No"));
}

TEST(SetupSheet, NonAsciiTextStaysUtf8) {
  SetupSheet sheet = sampleSheet();
  sheet.ncCode = "(\xC3\x98 10)\n";
  EXPECT_TRUE(contains(render(sheet), "(\xC3\x98 10)\n<br>\n"));
}

TEST(CuttingTime, ShowsMinutesAndTwoDigitSeconds) {
  EXPECT_EQ(formatCuttingTime(1), "0:01");
  EXPECT_EQ(formatCuttingTime(61), "1:01");
  EXPECT_EQ(formatCuttingTime(3600), "60:00");
}

TEST(HtmlText, EscapesTheFiveMarkupCharacters) {
  EXPECT_EQ(escapeHtml("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(escapeHtml("plain \xC3\x98"), "plain \xC3\x98");
}

}  // namespace
