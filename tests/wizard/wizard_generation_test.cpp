#include "wizard/wizard_generation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/recording_ui.h"
#include "app/window_content.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "scratch_folder.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"

namespace {

// A configuration head long enough to be listed.
std::string configuration(const std::string& description) {
  return "description = \"" + description + "\";\n//" + std::string(300, '-') + "\n";
}

// Two post configurations for the CNC type list, written before the wizard's
// generation is made: it begins reading the folder as it is made.
struct PostFolder {
  PostFolder() {
    folder.write("alpha.cps", configuration("Alpha"));
    folder.write("beta.cps", configuration("Beta"));
  }
  ScratchFolder folder;
};

// An M10 x 1.5 internal thread with one threadmill, on the output page.
class WizardGenerationJob : public ::testing::Test {
 protected:
  WizardGenerationJob() {
    fillFixedLists(form_);
    ToolRecord mill;
    mill.thread_type_text = "M";
    mill.metric_size_mm = 10.0;
    mill.pitch_mm = 1.5;
    mill.pitch_value = 1.5;
    mill.dc = 6.0;
    mill.cut_length = 14.0;
    mill.neck_length = 30.0;
    mill.overall_length = 60.0;
    mill.flutes = 3.0;
    mill.tooth_rows = 1.0;
    mill.is_metric = true;
    mill.internal_ok = true;
    mill.right_ok = true;
    mill.left_ok = true;
    mill.size_label = "M10";
    catalogue_.tools.records.push_back(mill);
    wizard_.selectedThreadmill = 1;

    form_.setChoice(ctl::kThreadType, 0);
    offer(ctl::kDiameterList, "M10");
    offer(ctl::kPitch, "1.5");
    form_.setChoice(ctl::kInternalExternal, 0);
    form_.setText(ctl::kLengthDepth, "20 mm");
    wizard_.currentPage = 0;
    computeThread(page_.thread);
    form_.setText(ctl::kDrillHole, "8.5 mm");
    wizard_.currentPage = 3;
    generation_.fillCncTypes();
  }

  void offer(int id, const std::string& text) {
    form_.clearEntries(id);
    form_.addEntry(id, text);
    form_.setChoice(id, 0);
  }

  PostFolder posts_;
  FormModel form_;
  WizardState wizard_;
  Catalogue catalogue_;
  ThreadSpec spec_;
  ThreadMemory threadMemory_;
  RecordingUi ui_;
  CuttingData cutting_;
  ToolPageMemory memory_;
  ToolPage page_{{form_, wizard_, catalogue_, spec_, threadMemory_}, ui_, cutting_, memory_};
  WizardGeneration generation_{page_, ui_, {posts_.folder.path(), "post", posts_.folder.path()}};
};

TEST_F(WizardGenerationJob, TheChosenCncTypeGivesItsPostFile) {
  ASSERT_EQ(form_.control(ctl::kCncType).entries.size(), 2u);
  form_.setChoice(ctl::kCncType, 1);
  const ToolpathParameters parameters = generation_.deriveJob().parameters;
  EXPECT_EQ(parameters.postFile, posts_.folder.file("beta.cps").string());
  EXPECT_EQ(parameters.postName, "Beta");
}

TEST_F(WizardGenerationJob, NoCncTypeChosenGivesNoPostFile) {
  form_.setChoice(ctl::kCncType, -1);
  EXPECT_EQ(generation_.deriveJob().parameters.postFile, "");
}

TEST_F(WizardGenerationJob, AListWithoutAChoiceReadsAsItsFirstEntry) {
  form_.setChoice(ctl::kHand, 1);
  EXPECT_FALSE(generation_.deriveJob().parameters.rightHand);
  form_.setChoice(ctl::kHand, -1);
  EXPECT_TRUE(generation_.deriveJob().parameters.rightHand);
}

TEST_F(WizardGenerationJob, ThreadInfoNamesTheThreadAndTheThreadmill) {
  const ThreadInfoSource info = generation_.deriveJob().threadInfo;
  EXPECT_EQ(info.threadLabel, "M10");
  EXPECT_DOUBLE_EQ(info.toolFlutes, 3.0);
  EXPECT_TRUE(info.metricTool);
}

}  // namespace
