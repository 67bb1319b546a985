#include "wizard/generation_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "app/language.h"
#include "app/language_table.h"
#include "app/recording_ui.h"
#include "scratch_folder.h"
#include "toolpath/toolpath_result.h"
#include "util/exception.h"
#include "util/nc_cycle.h"

namespace {

// A stand-in toolpath: one 100 mm feed move at 100 mm/min, so the analysis
// measures exactly one minute.
struct FakeToolpath {
  // Per run: radius compensation, and whether the moves are asked for as the tool centre runs.
  std::vector<std::pair<bool, bool>> runsSeen;
  bool fails = false;
  bool throws = false;
  std::function<void()> onRun;

  bool operator()(const ToolpathParameters& parameters, util::NCStream& sink) {
    runsSeen.emplace_back(parameters.radiusCompensation, parameters.toolCentreMoves);
    if (onRun) {
      onRun();
    }
    if (throws) {
      throw util::IOException("Unable to write the file.");
    }
    if (fails) {
      return false;
    }
    util::NCCycle cycle(&sink);
    cycle.leadFeed = 100.0;
    return cycle.rapidTo({0, 0, 0}, 0) && cycle.linearTo({100, 0, 0}, 0);
  }
};

struct FakePost {
  std::vector<PostCommand> commands;
  bool nciWrittenAtCall = false;
  bool ncExistedAtCall = true;
  PostOutcome answer{PostFailure::None, 0, "O1001\nM30\n", {}};

  PostOutcome operator()(const PostCommand& command) {
    commands.push_back(command);
    nciWrittenAtCall = std::filesystem::file_size(command.nciFile) > 0;
    ncExistedAtCall = std::filesystem::exists(command.ncFile);
    return answer;
  }
};

class GenerationDriverTest : public ::testing::Test {
 protected:
  GenerationDriverTest() : driver_(ui_, steps(), scratch_.path()) {}

  GenerationSteps steps() {
    GenerationSteps steps;
    steps.deriveJob = [this] { return job_; };
    steps.emitToolpath = [this](const ToolpathParameters& parameters, util::NCStream& sink) {
      return toolpath_(parameters, sink);
    };
    steps.runPost = [this](const PostCommand& command) { return post_(command); };
    return steps;
  }

  std::vector<std::string> errors() const {
    std::vector<std::string> texts;
    for (const auto& message : ui_.messages()) {
      if (message.kind == RecordingUi::MessageKind::Error) {
        texts.push_back(message.text);
      }
    }
    return texts;
  }

  ScratchFolder scratch_;
  RecordingUi ui_;
  DerivedJob job_ = [] {
    DerivedJob job;
    job.parameters.metricOutput = false;
    job.parameters.programName = "1001";
    job.parameters.programComment = "VTM-8 70112";
    job.parameters.postFile = "/opt/Post/fanuc.cps";
    job.parameters.radiusCompensation = true;
    return job;
  }();
  FakeToolpath toolpath_;
  FakePost post_;
  GenerationDriver driver_;
};

TEST_F(GenerationDriverTest, PostsTheNciFileOfTheJob) {
  const GenerationResult result = driver_.generate(false);

  ASSERT_TRUE(result.succeeded);
  EXPECT_EQ(result.ncCode, "O1001\nM30\n");
  EXPECT_TRUE(errors().empty());
  ASSERT_EQ(post_.commands.size(), 1u);
  const PostCommand& command = post_.commands[0];
  EXPECT_FALSE(command.metricOutput);
  EXPECT_EQ(command.programName, "1001");
  EXPECT_EQ(command.programComment, "VTM-8 70112");
  EXPECT_EQ(command.configurationFile, "/opt/Post/fanuc.cps");
  ASSERT_TRUE(driver_.temporaryFiles());
  EXPECT_EQ(command.nciFile, driver_.temporaryFiles()->nciFile);
  EXPECT_EQ(command.ncFile, driver_.temporaryFiles()->ncFile);
  EXPECT_TRUE(post_.nciWrittenAtCall);
  EXPECT_FALSE(post_.ncExistedAtCall);
  EXPECT_EQ(driver_.cycleTime(), 61.0);
}

// The cycle time counts the moves that switch compensation on and off, as the tool centre
// runs them; the NCI file carries the contour; a third run records the tool centre's path for
// the picture and the read-back of the posted program.
TEST_F(GenerationDriverTest, AnalysisRunMeasuresTheToolCentreOfTheCompensatedJob) {
  driver_.generate(false);
  EXPECT_EQ(toolpath_.runsSeen,
            (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {true, true}}));
  EXPECT_TRUE(driver_.parameters().radiusCompensation);
}

TEST_F(GenerationDriverTest, SecondGenerationReusesTheNamesAndClearsOldFiles) {
  driver_.generate(false);
  const TemporaryFiles first = *driver_.temporaryFiles();
  std::ofstream(first.ncFile) << "old program";
  std::ofstream(first.logFile) << "old log";

  driver_.generate(false);

  EXPECT_EQ(driver_.temporaryFiles()->nciFile, first.nciFile);
  EXPECT_FALSE(post_.ncExistedAtCall);
  EXPECT_FALSE(std::filesystem::exists(first.logFile));
}

TEST_F(GenerationDriverTest, DeletedFilesAreMadeAnewByTheNextGeneration) {
  driver_.generate(false);
  const TemporaryFiles first = *driver_.temporaryFiles();
  driver_.deleteTemporaryFiles();
  EXPECT_FALSE(std::filesystem::exists(first.folder));

  EXPECT_TRUE(driver_.generate(false).succeeded);
  EXPECT_TRUE(std::filesystem::exists(driver_.temporaryFiles()->nciFile));
}

TEST_F(GenerationDriverTest, ThreadInfoIsShownBeforeAnythingIsWritten) {
  job_.threadInfo.threadLabel = "M10x1.5";
  bool shownFirst = false;
  toolpath_.onRun = [&] { shownFirst = shownFirst || !ui_.messages().empty(); };
  ASSERT_TRUE(driver_.generate(true).succeeded);
  ASSERT_FALSE(ui_.messages().empty());
  EXPECT_EQ(ui_.messages()[0].kind, RecordingUi::MessageKind::Information);
  EXPECT_EQ(ui_.messages()[0].title, "Thread Info");
  EXPECT_NE(ui_.messages()[0].text.find("M10x1.5"), std::string::npos);
  EXPECT_TRUE(shownFirst);
}

TEST_F(GenerationDriverTest, FailingToolpathStopsBeforeTheSecondRun) {
  toolpath_.fails = true;
  // The toolpath shows its own reason; the driver adds no second box.
  toolpath_.onRun = [this] { ui_.showError("Error", "Tool does not fit!"); };
  const GenerationResult result = driver_.generate(false);
  EXPECT_FALSE(result.succeeded);
  EXPECT_TRUE(result.ncCode.empty());
  EXPECT_EQ(errors(), (std::vector<std::string>{"Tool does not fit!"}));
  EXPECT_EQ(toolpath_.runsSeen.size(), 1u);
  EXPECT_TRUE(post_.commands.empty());
}

TEST_F(GenerationDriverTest, WritingFailureIsReportedOnce) {
  toolpath_.throws = true;
  EXPECT_FALSE(driver_.generate(false).succeeded);
  EXPECT_EQ(errors(), (std::vector<std::string>{"Error setting up post processor!"}));
  EXPECT_TRUE(post_.commands.empty());
}

TEST_F(GenerationDriverTest, NciFileThatCannotBeCreatedIsReportedOnce) {
  driver_.generate(false);
  const TemporaryFiles files = *driver_.temporaryFiles();
  // A folder in the NCI file's place, with something in it so it stays.
  std::filesystem::remove(files.nciFile);
  std::filesystem::create_directory(files.nciFile);
  std::ofstream(files.nciFile / "blocker") << "x";
  ASSERT_TRUE(errors().empty());

  EXPECT_FALSE(driver_.generate(false).succeeded);
  EXPECT_EQ(errors(), (std::vector<std::string>{"Error setting up post processor!"}));
  EXPECT_EQ(post_.commands.size(), 1u);
  std::filesystem::remove_all(files.nciFile);
}

TEST_F(GenerationDriverTest, PostFailureShowsThePostMessage) {
  post_.answer = {PostFailure::Failed, 3, "", {}};
  EXPECT_FALSE(driver_.generate(false).succeeded);
  EXPECT_EQ(errors(), (std::vector<std::string>{"Post processor failed: Error 3"}));
}

TEST_F(GenerationDriverTest, PostFailureShowsTheEndOfThePostLog) {
  post_.answer = {PostFailure::Failed, 3, "", "pass 1\nuse a smaller tool"};
  EXPECT_FALSE(driver_.generate(false).succeeded);
  EXPECT_EQ(
      errors(),
      (std::vector<std::string>{"Post processor failed: Error 3\n\npass 1\nuse a smaller tool"}));
}

// A failed generation is explained in the language the program runs in, its box's
// title included; only the post processor's own log stays as it wrote it.
TEST_F(GenerationDriverTest, FailuresAreShownInTheChosenLanguage) {
  setCurrentLanguage(languageIndexOfCode("cz"));
  toolpath_.throws = true;
  EXPECT_FALSE(driver_.generate(false).succeeded);
  toolpath_.throws = false;
  post_.answer = {PostFailure::Failed, 3, "", "use a smaller tool"};
  EXPECT_FALSE(driver_.generate(false).succeeded);
  setCurrentLanguage(0);

  ASSERT_EQ(ui_.messages().size(), 2u);
  EXPECT_EQ(ui_.messages()[0].title, "Chyba");
  EXPECT_EQ(ui_.messages()[0].text, "Chyba při nastavení postprocesoru!");
  EXPECT_EQ(ui_.messages()[1].text, "Postprocesor selhal: chyba 3\n\nuse a smaller tool");
}

// Every way the toolpath can fail has its own text in every language.
TEST(ToolpathFailureMessage, IsTranslatedIntoEveryLanguage) {
  for (int failure = static_cast<int>(ToolpathFailure::MoveRefused);
       failure <= static_cast<int>(ToolpathFailure::LeadInsideTool); ++failure) {
    const std::string key = ToolpathResult{static_cast<ToolpathFailure>(failure)}.message();
    for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
      setCurrentLanguage(language);
      EXPECT_NE(translateText(key), key) << "language " << language;
    }
  }
  setCurrentLanguage(0);
}

TEST(GenerationDriver, UnusableTemporaryFolderIsReported) {
  ScratchFolder scratch;
  scratch.write("plain", "x");
  RecordingUi ui;
  bool derived = false;
  GenerationSteps steps;
  steps.deriveJob = [&] {
    derived = true;
    return DerivedJob{};
  };
  GenerationDriver driver(ui, steps, scratch.file("plain") / "below");

  EXPECT_FALSE(driver.generate(false).succeeded);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, "Unable to create temporary file!");
  EXPECT_FALSE(derived);
}

struct CycleTimeCase {
  double minutes;
  double seconds;
};

void PrintTo(const CycleTimeCase& c, std::ostream* out) {
  *out << c.minutes << " min";
}

class CycleTime : public ::testing::TestWithParam<CycleTimeCase> {};

TEST_P(CycleTime, RoundsUpFromHalfASecondPlusOne) {
  EXPECT_EQ(cycleTimeSeconds(GetParam().minutes), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Minutes, CycleTime,
                         ::testing::Values(CycleTimeCase{0.0, 1.0}, CycleTimeCase{1.0, 61.0},
                                           CycleTimeCase{0.5 / 60.0, 2.0},
                                           CycleTimeCase{0.49 / 60.0, 1.0}));

}  // namespace

// The posted program is read back against the tool centre's planned path (here a rapid to
// the origin and a feed of 100 mm along X at 100 mm/min).
struct ReadBackCase {
  std::string name;
  std::string program;
  bool read;
  bool follows;
  int line;  // named by the report when the program does not follow
};

class GenerationReadBack : public GenerationDriverTest,
                           public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(GenerationReadBack, ComparesTheProgramWithThePlannedPath) {
  const ReadBackCase& c = GetParam();
  post_.answer.text = c.program;
  ASSERT_TRUE(driver_.generate(false).succeeded);
  const readback::ReadBackReport& report = driver_.readBack();
  EXPECT_EQ(report.read, c.read) << report.problem.english();
  EXPECT_EQ(report.withinLimit(), c.follows) << report.maxDeviationMm;
  if (!c.follows) {
    EXPECT_EQ(report.feedLine != 0 ? report.feedLine : report.deviationLine, c.line);
  }

  // A failed generation leaves no report of an earlier program.
  toolpath_.fails = true;
  EXPECT_FALSE(driver_.generate(false).succeeded);
  EXPECT_FALSE(driver_.readBack().read);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, GenerationReadBack,
    ::testing::Values(
        ReadBackCase{"Follows", "G21 G90\nG0 X0 Y0 Z0\nG1 X100 F100\nM30\n", true, true, 0},
        ReadBackCase{"Strays", "G21 G90\nG0 X0 Y0 Z0\nG1 X100 Y0.1 F100\nM30\n", true, false, 3},
        ReadBackCase{"FeedsSlower", "G21 G90\nG0 X0 Y0 Z0\nG1 X100 F90\nM30\n", true, false, 3},
        ReadBackCase{"MakesNoMove", "O1001\nM30\n", false, false, 0},
        ReadBackCase{"Unreadable", "G21 G90\nG0 X0 Y0 Z0\nG18 G1 X100 F100\n", false, false, 3}),
    [](const ::testing::TestParamInfo<ReadBackCase>& param) { return param.param.name; });
