#include "toolpath/thread_info_text.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/language.h"

namespace {

ToolpathParameters onePassParameters() {
  ToolpathParameters p;
  p.external = false;
  p.rightHand = true;
  p.upCut = true;
  p.feedRate = 254.6;
  p.leadFeed = 500.0;
  p.spindleSpeed = 5305.2;
  p.passCount = 1;
  p.leadInFeed = {198.9375};
  p.leadOutFeed = {198.93751};
  p.startDiameter = 8.5;
  p.finishDiameter = 10.0;
  p.finishActualDiameter = 10.0;
  p.rprg = 3.0;
  p.radiusCompensation = true;
  p.passDiameter = {10.0};
  p.toolPitch = 1.5;
  p.toolNumber = 1;
  p.diameterOffset = 2;
  p.lengthOffset = 3;
  p.toolDiameter = 6.0;
  p.toolCompDiameter = 6.0;
  p.fluteLength = 14.4;
  p.retractHeight = 5.0;
  p.clearanceHeight = 1.5;
  p.top = 0.0;
  p.bottom = -20.0;
  p.depth = 20.0;
  p.positionX = 12.5;
  p.positionY = -4.0;
  p.leadInRadius = {1.0};
  p.leadInSweep = {123.2957};
  p.leadOutRadius = {1.0};
  p.leadOutSweep = {123.2957};
  p.leadDistance = 3.0;
  p.postName = "FANUC";
  p.postFile = "C:\\Program Files\\Velk\\Post\\fanuc.cps";
  p.programName = "1001";
  p.programComment = "TM6-1.5";
  p.metricOutput = true;
  return p;
}

// The value of the first row with the label; "(none)" when no row has it.
std::string valueOf(const InformationTable& table, const std::string& label) {
  for (const InformationSection& section : table) {
    for (const InformationRow& row : section.rows) {
      if (row.label == label) {
        return row.value;
      }
    }
  }
  return "(none)";
}

ThreadInfoSource metricSource() {
  ThreadInfoSource s;
  s.threadLabel = "M10x1.5";
  s.toolBodyName = "TM6-1.5";
  s.toolProductName = "Solid Carbide";
  s.toolFlutes = 3.0;
  s.metricTool = true;
  return s;
}

TEST(ThreadInfo, OnePassJobInSevenSections) {
  const InformationTable table = buildThreadInfo(onePassParameters(), metricSource());
  std::vector<std::string> titles;
  for (const InformationSection& section : table) {
    titles.push_back(section.title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Thread", "Feed / Speed", "Diameter", "Tool",
                                              "Heights / Position", "Leads", "Post processor"}));
  const std::pair<const char*, const char*> rows[] = {
      {"Thread", "M10x1.5"},
      {"Internal / External", "Internal"},
      {"Right Hand / Left Hand", "Right hand"},
      {"Up cut / Down cut", "Up cut"},
      {"Feed", "255 mm/min"},
      {"Feed lead in", "198.938 mm/min"},
      {"Feed lead out", "198.938 mm/min"},
      {"Feed lead", "500 mm/min"},
      {"Speed", "5305 rpm"},
      {"Start diameter", "8 1/2 mm (8.5000)"},
      {"Finish diameter", "10 mm (10.0000)"},
      {"Finish actual diameter", "10 mm (10.0000)"},
      {"RPRG", "3.0000 mm"},
      {"Use radius compensation", "Yes ( Tool peripheral )"},
      {"Number of passes", "1"},
      {"Pass 1", "10 mm"},
      {"Tool", "TM6-1.5"},
      {"Tool type", "Solid Carbide"},
      {"Tool pitch", "1.5000"},
      {"Tool number", "T010203"},
      {"Tool diameter (Dc)", "6.00 mm"},
      {"Tool compensation diameter", "6.0000 mm"},
      {"Tool flute length", "14"},
      {"Tool flutes", "3"},
      {"Retract height", "5.000"},
      {"Clearance height", "1.500"},
      {"Top", "0.000"},
      {"Bottom", "-20.000"},
      {"Depth", "20.000 mm"},
      {"Position", "(12.500, -4.000, 0.000)"},
      {"Lead in radius", "1.000 mm"},
      {"Lead in sweep", "123.296 deg"},
      {"Lead out radius", "1.000 mm"},
      {"Lead out sweep", "123.296 deg"},
      {"Lead distance", "3.000 mm"},
      {"Post name", "FANUC"},
      {"Post file", "fanuc.cps"},
      {"Program name", "1001"},
      {"Program comment", "TM6-1.5"},
      {"Unit", "Metric"},
  };
  std::size_t rowCount = 0;
  for (const InformationSection& section : table) {
    rowCount += section.rows.size();
  }
  EXPECT_EQ(rowCount, std::size(rows)) << "a row too many or missing";
  for (const auto& [label, value] : rows) {
    EXPECT_EQ(valueOf(table, label), value) << label;
  }
}

TEST(ThreadInfo, ThreePassesSeparateTheirValues) {
  ToolpathParameters p = onePassParameters();
  p.passCount = 3;
  p.passDiameter = {9.625, 9.775, 10.0};
  p.leadInRadius = {0.90625, 0.94375, 1.0};
  p.leadOutSweep = {90.0, 100.5, 180.0};
  const InformationTable table = buildThreadInfo(p, metricSource());
  EXPECT_EQ(valueOf(table, "Pass 1"), "9.62 mm");
  EXPECT_EQ(valueOf(table, "Pass 2"), "9.78 mm");
  EXPECT_EQ(valueOf(table, "Pass 3"), "10 mm");
  EXPECT_EQ(valueOf(table, "Pass 4"), "(none)");
  EXPECT_EQ(valueOf(table, "Lead in radius"), "0.906 mm | 0.944 mm | 1.000 mm");
  EXPECT_EQ(valueOf(table, "Lead out sweep"), "90.000 deg | 100.500 deg | 180.000 deg");
}

struct UnitCase {
  bool metricTool;
  bool metricOutput;
  double taperAngle;
  const char* start;
  const char* unit;
  const char* cone;
};

class ThreadInfoUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ThreadInfoUnits, LengthsInTheThreadmillUnitAndConeOnlyForTapers) {
  const UnitCase& c = GetParam();
  ToolpathParameters p = onePassParameters();
  p.metricOutput = c.metricOutput;
  p.taperAngle = c.taperAngle;
  p.startDiameter = 19.05;
  ThreadInfoSource s = metricSource();
  s.metricTool = c.metricTool;
  const InformationTable table = buildThreadInfo(p, s);
  EXPECT_EQ(valueOf(table, "Start diameter"), c.start);
  EXPECT_EQ(valueOf(table, "Unit"), c.unit);
  EXPECT_EQ(valueOf(table, "Cone angle"), c.cone);
}

INSTANTIATE_TEST_SUITE_P(Units, ThreadInfoUnits,
                         ::testing::Values(UnitCase{true, true, 0.0, "19.05 mm (19.0500)", "Metric",
                                                    "(none)"},
                                           UnitCase{false, false, 1.7899106082460694,
                                                    "3/4 in (19.0500)", "Inch", "1.790 deg"}));

TEST(ThreadInfo, PostFileShowsTheFileNameOnly) {
  ToolpathParameters p = onePassParameters();
  for (const char* path : {"fanuc.cps", "D:\\Post\\fanuc.cps", "/opt/velk/Post/fanuc.cps"}) {
    p.postFile = path;
    EXPECT_EQ(valueOf(buildThreadInfo(p, metricSource()), "Post file"), "fanuc.cps") << path;
  }
}

TEST(ThreadInfo, CatalogueNamesAreCutAt255Bytes) {
  ThreadInfoSource s = metricSource();
  s.toolBodyName = std::string(300, 'B');
  EXPECT_EQ(valueOf(buildThreadInfo(onePassParameters(), s), "Tool"), std::string(255, 'B'));
}

// Titles, labels and the words among the values speak the chosen language.
TEST(ThreadInfo, SpeaksTheChosenLanguage) {
  setCurrentLanguage(5);  // German
  const InformationTable table = buildThreadInfo(onePassParameters(), metricSource());
  setCurrentLanguage(0);
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.front().title, "Gewinde");
  EXPECT_EQ(valueOf(table, "Innen / Außen"), "Innengewinde");
  EXPECT_EQ(valueOf(table, "Durchgang 1"), "10 mm");
  EXPECT_EQ(valueOf(table, "Drehzahl"), "5305 rpm");
  EXPECT_EQ(valueOf(table, "Einheit"), "Metrisch");
}

}  // namespace
