// The setup sheet of whole generations, as the command line writes it from
// the program folder as shipped: what it says is checked against the NC
// program written in the same run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../output/scratch_folder.h"
#include "cli_process.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// The deepest Z word of the program, comments left out.
double deepestZ(const std::string& program) {
  double deepest = 1e9;
  bool inComment = false;
  for (std::size_t at = 0; at < program.size(); ++at) {
    const char c = program[at];
    inComment = c == '(' ? true : c == ')' ? false : inComment;
    if (!inComment && c == 'Z') {
      deepest = std::min(deepest, std::stod(program.substr(at + 1)));
    }
  }
  return deepest;
}

// The number after `label` in the text.
std::optional<double> numberAfter(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::stod(text.substr(at + label.size()));
}

struct SheetCase {
  const char* name;
  std::vector<std::string> arguments;
  double topInProgramUnit;
  double pitchInProgramUnit;  // the threadmill's: its lowest tooth reaches half of it
  bool internal;
  bool metricOutput;
  std::vector<std::string> shown;  // fragments of the sheet
  const char* notShown;            // "" for none
};

void PrintTo(const SheetCase& c, std::ostream* out) {
  *out << c.name;
}

class SetupSheetOfAJob : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SetupSheetOfAJob, TellsTheMachinistWhatTheProgramNeeds) {
  const SheetCase& c = GetParam();
  ScratchFolder folder;
  std::vector<std::string> arguments = {"generate", "-o", folder.file("job.nc").string(),
                                        "--setup-sheet", folder.file("job.html").string()};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const auto run = runCli(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string program = folder.read("job.nc");
  const std::string sheet = folder.read("job.html");

  for (const std::string& fragment : c.shown) {
    EXPECT_TRUE(contains(sheet, fragment)) << fragment;
  }
  if (*c.notShown != '\0') {
    EXPECT_FALSE(contains(sheet, c.notShown));
  }

  // It prints offline: both pictures inside, no web address anywhere.
  EXPECT_EQ(count(sheet, "<img src=\"data:image/png;base64,iVBORw0KGgo"), 2u);
  EXPECT_FALSE(contains(sheet, "http://"));
  EXPECT_FALSE(contains(sheet, "https://"));

  // The hole depth, or the length a stud must stand free, is measured from
  // the program: down to its deepest Z, plus the half pitch the lowest tooth
  // reaches below it, rounded up in the threadmill's unit (0.01 mm, 0.0001 in).
  const std::string reachLabel =
      c.internal ? "<td>Minimum hole depth</td><td>: " : "<td>Minimum free stud length</td><td>: ";
  ASSERT_EQ(contains(sheet, "Minimum hole depth"), c.internal);
  ASSERT_EQ(contains(sheet, "Minimum free stud length"), !c.internal);
  const auto reachAt = sheet.find(reachLabel);
  ASSERT_NE(reachAt, std::string::npos);
  std::size_t digits = 0;
  const double shown = std::stod(sheet.substr(reachAt + reachLabel.size()), &digits);
  const bool shownInMm = sheet.compare(reachAt + reachLabel.size() + digits, 3, " mm") == 0;
  const double toProgramUnit = shownInMm == c.metricOutput ? 1.0 : shownInMm ? 1 / 25.4 : 25.4;
  const double reach = shown * toProgramUnit;
  const double rounding = (shownInMm ? 0.01 : 0.0001) * toProgramUnit;
  // The program's own Z is rounded to its last digit.
  const double programDigit = c.metricOutput ? 0.001 : 0.0001;
  const double expected = c.topInProgramUnit - deepestZ(program) + c.pitchInProgramUnit / 2.0;
  EXPECT_GE(reach, expected - programDigit / 2 - 1e-9);
  EXPECT_LT(reach, expected + rounding + programDigit / 2 + 1e-9);

  // With compensation the D register gets the RPRG the program's comment
  // names (in millimetres), in the program's unit.
  const auto rprgMm = numberAfter(program, " RPRG ");
  ASSERT_TRUE(rprgMm.has_value()) << program;
  const auto dRow = sheet.find("<td>D value to set ( D");
  const auto dValue =
      dRow == std::string::npos ? std::nullopt : numberAfter(sheet.substr(dRow), "</td><td>: ");
  if (contains(sheet, "<td>Use radius compensation</td><td>: Yes</td>")) {
    ASSERT_TRUE(dValue.has_value()) << sheet;
    EXPECT_NEAR(*dValue, c.metricOutput ? *rprgMm : *rprgMm / 25.4,
                c.metricOutput ? 0.0011 : 0.00011);
    EXPECT_TRUE(contains(sheet, c.metricOutput ? " mm ( RPRG )</td>" : " in ( RPRG )</td>"));
  } else {
    EXPECT_FALSE(contains(sheet, "D value to set"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, SetupSheetOfAJob,
    ::testing::Values(
        SheetCase{
            "InternalMetricCompensated",
            {"--diameter", "M10",    "--pitch",       "1.5",     "--length", "15",     "--drill",
             "8.5",        "--tool", "VH1-M0150-078", "--speed", "119.6",    "--feed", "0.075",
             "--program",  "100",    "--z",           "-2",      "--comp",   "yes"},
            -2.0,
            1.5,
            true,
            true,
            {"<title>O0100</title>", "<td>Program No</td><td>: O0100</td>",
             "<td>Cutting Speed</td><td>: 119.6 m/min</td>",
             "<td>Feed</td><td>: 0.075 mm/tooth</td>",
             "<td>Drill Hole Diameter</td><td>: 8.5 mm</td>",
             "<td>Diameter ( D )</td><td>: 10 mm</td>", "<td>Pass Type</td><td>: Continuous</td>",
             "<td>Workpiece Material</td><td>: ", "<td>D value to set ( D"},
            "Stock Diameter"},
        SheetCase{"InternalMultiRowContinuous",
                  {"--diameter", "M10", "--pitch", "1.5", "--length", "14", "--drill", "8.5",
                   "--tool", "VH3-M10150", "--comp", "no"},
                  0.0,
                  1.5,
                  true,
                  true,
                  {"<td>Pass Type</td><td>: Continuous</td>"},
                  "Stairs"},
        SheetCase{"InternalMultiRowStairs",
                  {"--diameter", "M10", "--pitch", "1.5", "--length", "14", "--drill", "8.5",
                   "--tool", "VH3-M10150", "--stairs", "--comp", "no"},
                  0.0,
                  1.5,
                  true,
                  true,
                  {"<td>Pass Type</td><td>: Stairs</td>"},
                  ""},
        SheetCase{"ExternalInchOutputCompensated",
                  {"--external", "--diameter", "M16", "--pitch", "2", "--length", "10", "--drill",
                   "16", "--tool", "VH1-M0200-120", "--inch", "--comp", "yes"},
                  0.0,
                  2.0 / 25.4,
                  false,
                  false,
                  {"<td>Stock Diameter</td><td>: 16 mm</td>", "<td>D value to set ( D"},
                  "Drill Hole Diameter"},
        // A stud whose top lies below the zero, cut with another pitch.
        SheetCase{"ExternalMetricBelowTheZero",
                  {"--external", "--diameter", "M10", "--pitch", "1.5", "--length", "12", "--drill",
                   "10", "--z", "-3", "--tool", "VH1-M0150-200", "--comp", "no"},
                  -3.0,
                  1.5,
                  false,
                  true,
                  {"<td>Stock Diameter</td><td>: 10 mm</td>"},
                  "Minimum hole depth"},
        // An inch threadmill shows inches, decimal rather than as fractions.
        SheetCase{"InternalUnifiedInch",
                  {"--type", "U", "--diameter", "1/2", "--pitch", "13", "--length", "15 mm",
                   "--drill", "10.8 mm", "--tool", "VH2-U13-0940", "--inch", "--comp", "no"},
                  0.0,
                  1.0 / 13.0,
                  true,
                  false,
                  {"<td>Diameter ( D )</td><td>: 0.5 in</td>",
                   "<td>Drill Hole Diameter</td><td>: 0.4252 in</td>"},
                  "1/2 in"},
        SheetCase{"SinumerikNamesItsProgram",
                  {"--diameter", "M10", "--pitch", "1.5", "--length", "15", "--drill", "8.5",
                   "--post", "SINUMERIK 840D", "--program", "1001", "--comp", "no"},
                  0.0,
                  1.5,
                  true,
                  true,
                  {"<td>Program No</td><td>: TH1001</td>"},
                  ""}));

// A single-row threadmill hides the pass type, and its toolpath cuts
// continuously: stairs remembered from an earlier job are not shown.
TEST(SetupSheetOfAJob, SingleRowToolCutsContinuouslyWhateverWasRemembered) {
  ScratchFolder folder;
  folder.write("settings.conf", "m_p3_pass_type=1\n");
  const std::vector<std::string> job = {"generate",
                                        "--settings",
                                        folder.file("settings.conf").string(),
                                        "--diameter",
                                        "M10",
                                        "--pitch",
                                        "1.5",
                                        "--length",
                                        "14",
                                        "--drill",
                                        "8.5",
                                        "--comp",
                                        "no",
                                        "-o",
                                        folder.file("job.nc").string(),
                                        "--setup-sheet",
                                        folder.file("job.html").string(),
                                        "--tool"};
  std::vector<std::string> multiRow = job;
  multiRow.push_back("VH3-M10150");
  ASSERT_EQ(runCli(multiRow).exitCode, 0);
  EXPECT_TRUE(contains(folder.read("job.html"), "<td>Pass Type</td><td>: Stairs</td>"));

  std::vector<std::string> singleRow = job;
  singleRow.push_back("VH1-M0150-078");
  ASSERT_EQ(runCli(singleRow).exitCode, 0);
  EXPECT_TRUE(contains(folder.read("job.html"), "<td>Pass Type</td><td>: Continuous</td>"));
}

TEST(SetupSheetOfAJob, LabelsAndUnitsInTheLanguageOfTheRun) {
  ScratchFolder folder;
  const auto run =
      runCli({"generate", "--lang", "de", "--diameter", "M10", "--pitch", "1.5", "--length", "15",
              "--drill", "8.5", "--comp", "yes", "-o", folder.file("job.nc").string(),
              "--setup-sheet", folder.file("job.html").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string sheet = folder.read("job.html");
  for (const char* german :
       {"<td>Werkstückwerkstoff</td><td>: Kohlenstoffarmer Stahl (", " mm/Zahn</td>",
        "<td>Mindestbohrtiefe</td>", "<td>Einzustellender D-Wert ( D", "<td>Bearbeitungszeit</td>",
        "<td>Werkzeugradius</td>", "<td>Radiuskorrektur verwenden</td><td>: Ja</td>",
        ">Draufsicht</text>", ">Schnitt durch die Achse</text>"}) {
    EXPECT_TRUE(contains(sheet, german)) << german;
  }
  for (const char* english : {"Cutting time", "Workpiece Material", "Low Carbon Steel",
                              "Minimum hole depth", "Top view"}) {
    EXPECT_FALSE(contains(sheet, english)) << english;
  }

  const auto stud =
      runCli({"generate", "--lang", "de", "--external", "--diameter", "M16", "--pitch", "2",
              "--length", "10", "--drill", "16", "--tool", "VH1-M0200-120", "-o",
              folder.file("stud.nc").string(), "--setup-sheet", folder.file("stud.html").string()});
  ASSERT_EQ(stud.exitCode, 0) << stud.err;
  const std::string studSheet = folder.read("stud.html");
  EXPECT_TRUE(contains(studSheet, "<td>Mindestfreilänge des Zapfens</td><td>: "));
  EXPECT_FALSE(contains(studSheet, "Mindestbohrtiefe"));
}

}  // namespace
