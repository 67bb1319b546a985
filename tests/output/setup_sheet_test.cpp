#include "output/setup_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/compensation_note.h"
#include "app/language_table.h"
#include "output/data_uri.h"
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
  sheet.feedPerTooth = 0.075;
  sheet.climbConventional = "Climb Milling";
  sheet.passCountEntry = "1";
  sheet.cncType = "FANUC";
  sheet.radiusCompensation = true;
  sheet.cycleTimeSeconds = 125;
  sheet.material = "Alloy Steel";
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
      "<td>Cutting Speed</td><td>: 119.6 m/min</td></tr>\n",
      "<tr><td>Thread Type</td><td>: M ( Metric )</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Feed</td><td>: 0.075 mm/tooth</td></tr>\n",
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
      "<tr><td>Tool Diameter</td><td>: 7.90 mm</td><td>&nbsp;&nbsp;&nbsp;</td>"
      "<td>Workpiece Material</td><td>: Alloy Steel</td></tr>\n</table><br>\n",
  };
  std::size_t previous = 0;
  for (const auto& row : rows) {
    const std::size_t at = html.find(row, previous);
    EXPECT_NE(at, std::string::npos) << row;
    previous = at == std::string::npos ? previous : at;
  }
}

// The drill hole line of an internal thread is the stock diameter of an
// external one; the pass type shows stairs only where the toolpath cuts them.
struct KindCase {
  bool external;
  bool stairs;
  const char* holeLabel;
  const char* passType;
};

class SetupSheetKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(SetupSheetKinds, NameTheHoleOrStockAndTheCutPassType) {
  SetupSheet sheet = sampleSheet();
  sheet.external = GetParam().external;
  sheet.stairs = GetParam().stairs;
  const std::string html = render(sheet);
  EXPECT_TRUE(contains(html, std::string("<td>") + GetParam().holeLabel + "</td><td>: 8.5 mm</td>"))
      << html;
  const char* other = GetParam().external ? "Drill Hole Diameter" : "Stock Diameter";
  EXPECT_FALSE(contains(html, other));
  EXPECT_TRUE(contains(html, std::string("<td>Pass Type</td><td>: ") + GetParam().passType));
}

INSTANTIATE_TEST_SUITE_P(InternalAndExternal, SetupSheetKinds,
                         ::testing::Values(KindCase{false, false, "Drill Hole Diameter",
                                                    "Continuous"},
                                           KindCase{false, true, "Drill Hole Diameter", "Stairs"},
                                           KindCase{true, false, "Stock Diameter", "Continuous"},
                                           KindCase{true, true, "Stock Diameter", "Stairs"}));

TEST(SetupSheet, ChosenValuesAreShownAsChosen) {
  const std::pair<double, const char*> feeds[] = {
      {0.075, "0.075"}, {0.1, "0.1"}, {0.05625, "0.05625"}, {120.0, "120"}, {0.0, "0"}};
  for (const auto& [value, text] : feeds) {
    EXPECT_EQ(formatChosenValue(value, 5), text) << value;
  }
  EXPECT_EQ(formatChosenValue(119.6, 3), "119.6");
  EXPECT_EQ(formatChosenValue(-0.00001, 3), "0");
}

// What the operator sets up before the run, each line only when it applies.
TEST(SetupSheet, MachineSetupShowsHoleDepthAndTheOffsetToSet) {
  SetupSheet sheet = sampleSheet();
  EXPECT_FALSE(contains(render(sheet), "Minimum hole depth"));
  EXPECT_FALSE(contains(render(sheet), "D value to set"));

  sheet.minimumHoleDepth = "17.25 mm";
  sheet.offsetWord = "D12";
  sheet.offsetValue = "3.854 mm";
  sheet.toolRadius = "3.950 mm";
  const std::string html = render(sheet);
  EXPECT_TRUE(contains(html, "<tr><td>Minimum hole depth</td><td>: 17.25 mm</td></tr>"));
  EXPECT_TRUE(
      contains(html, "<tr><td>D value to set ( D12 )</td><td>: 3.854 mm ( RPRG )</td></tr>"));
  EXPECT_TRUE(contains(html, "<tr><td>Tool radius</td><td>: 3.950 mm</td></tr>"));

  // An external thread needs no hole but a stud free below its top; without
  // compensation no D is called.
  sheet.minimumHoleDepth.clear();
  sheet.minimumFreeStudLength = "12.5 mm";
  sheet.offsetWord.clear();
  const std::string stud = render(sheet);
  EXPECT_TRUE(contains(stud, "<tr><td>Minimum free stud length</td><td>: 12.5 mm</td></tr>"));
  EXPECT_FALSE(contains(stud, "Minimum hole depth"));
  EXPECT_FALSE(contains(stud, "D value to set"));
  EXPECT_FALSE(contains(stud, "Tool radius"));

  sheet.minimumFreeStudLength.clear();
  EXPECT_FALSE(contains(render(sheet), "Minimum free stud length"));
}

// The sheet prints on a machine without a network: its pictures are inside
// it and nothing in it names a web address.
TEST(SetupSheet, PicturesTravelInsideTheSheet) {
  SetupSheet sheet = sampleSheet();
  sheet.topLogo = {"image/png", "\x89PNG top"};
  sheet.bottomLogo = {"image/png", "\x89PNG bottom"};
  sheet.toolpathSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"><line/></svg>";
  const std::string html = render(sheet);

  const std::string top = "<img src=\"" + dataUri("image/png", "\x89PNG top") + "\">";
  const std::string bottom = "<img src=\"" + dataUri("image/png", "\x89PNG bottom") + "\">";
  ASSERT_TRUE(contains(html, top));
  ASSERT_TRUE(contains(html, bottom));
  EXPECT_LT(html.find(top), html.find("Program No"));
  EXPECT_GT(html.find(bottom), html.find("M30"));
  EXPECT_TRUE(contains(html, "<svg width=\"10\"><line/></svg>"));
  EXPECT_FALSE(contains(html, "http://"));
  EXPECT_FALSE(contains(html, "https://"));
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);

  // Without the picture files the sheet is complete, only without pictures.
  sheet.topLogo = {};
  sheet.bottomLogo = {};
  const std::string bare = render(sheet);
  EXPECT_FALSE(contains(bare, "<img"));
  EXPECT_TRUE(contains(bare, "M30"));
}

TEST(DataUri, EncodesEveryByteInBase64) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"M", "TQ=="},        {"Ma", "TWE="},
      {"Man", "TWFu"}, {"\xff\xfe", "//4="}, {std::string("\0\x10\x83", 3), "ABCD"},
  };
  for (const auto& [bytes, base64] : cases) {
    EXPECT_EQ(dataUri("image/png", bytes), "data:image/png;base64," + base64) << base64;
  }
}

// Every label of the sheet comes from the language table, with a text in
// each of the twelve languages.
TEST(SetupSheet, EveryLabelHasAllTwelveTranslations) {
  SetupSheet sheet = sampleSheet();
  sheet.minimumHoleDepth = "17.25 mm";
  sheet.minimumFreeStudLength = "12.5 mm";
  sheet.offsetWord = "D1";
  sheet.offsetValue = "3.854 mm";
  sheet.toolRadius = "3.950 mm";
  sheet.passCount = 4;
  sheet.classOnlyInComment = true;
  std::set<std::string> keys;
  const auto recording = [&keys](std::string_view key) {
    keys.emplace(key);
    return std::string(key);
  };
  for (const bool external : {false, true}) {
    for (const bool stairs : {false, true}) {
      for (const bool compensation : {false, true}) {
        sheet.external = external;
        sheet.stairs = stairs;
        sheet.radiusCompensation = compensation;
        renderSetupSheet(sheet, recording);
      }
    }
  }
  ASSERT_GT(keys.size(), 30u);

  std::map<std::string, const LanguageRow*> table;
  for (std::size_t row = kLanguageTableRows - 1; row-- > 2;) {
    if (kLanguageTable[row][0] != nullptr) {
      table[kLanguageTable[row][0]] = &kLanguageTable[row];  // the first row of a key counts
    }
  }
  for (const std::string& key : keys) {
    const auto found = table.find(key);
    ASSERT_NE(found, table.end()) << key;
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
      const char* text = (*found->second)[language];
      EXPECT_TRUE(text != nullptr && *text != '\0') << key << " in language " << language;
    }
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

TEST(SetupSheet, SaysWhatTheReadBackFoundBeforeTheProgramAWarningInRed) {
  SetupSheet sheet = sampleSheet();
  EXPECT_FALSE(contains(render(sheet), "Read back"));
  sheet.readBack = "Read back: follows the toolpath within 0.0004 mm";
  std::string html = render(sheet);
  ASSERT_EQ(count(html, sheet.readBack), 1u);
  EXPECT_LT(html.find(sheet.readBack), html.find("M30"));
  EXPECT_FALSE(contains(html, "#c00000"));
  sheet.readBack =
      "Warning: read back, line 7 feeds at 330.0 mm/min where the toolpath feeds at "
      "300.0 mm/min.";
  sheet.readBackWarns = true;
  html = render(sheet);
  EXPECT_TRUE(contains(html, "<font color=\"#c00000\">" + sheet.readBack));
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
