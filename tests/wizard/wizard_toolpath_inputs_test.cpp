#include "wizard/wizard_toolpath_inputs.h"

#include <string>

#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/recording_ui.h"
#include "app/window_content.h"
#include "app/wizard_state.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"

namespace {

// A wizard with one metric threadmill for M10x1.5 and every page filled in.
class WizardJob : public ::testing::Test {
 protected:
  WizardJob() {
    fillFixedLists(form);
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
    mill.external_ok = true;
    mill.right_ok = true;
    mill.left_ok = true;
    mill.profile_angle = 60.0;
    mill.body_name = "TM6-1.5";
    mill.insert_name = "-";
    mill.product_name = "Solid Carbide";
    mill.size_label = "M10";
    catalogue.tools.records.push_back(mill);
    wizard.selectedThreadmill = 1;

    form.setChoice(ctl::kThreadType, 0);
    offer(ctl::kDiameterList, "M10");
    offer(ctl::kPitch, "1.5");
    form.setChoice(ctl::kInternalExternal, 0);
    form.setChoice(ctl::kHand, 1);
    form.setText(ctl::kLengthDepth, "20 mm");
    form.setText(ctl::kDrillHole, "8.5 mm");
    form.setChoice(ctl::kClimbConventional, 0);
    form.setChoice(ctl::kPassType, 1);
    form.setChoice(ctl::kPassCount, 2);
    form.setText(ctl::kPass1, "60");
    form.setText(ctl::kPass2, "80");
    form.setText(ctl::kPass3, "90");
    form.setText(ctl::kHiddenFeedRate, "300 m/min");
    form.setText(ctl::kHiddenSpeed, "5305 rpm");
    offer(ctl::kCncType, "FANUC 0i");
    form.setChoice(ctl::kUnit, 1);
    form.setText(ctl::kProgramName, "O1234");
    form.setText(ctl::kPositionX, "1");
    form.setText(ctl::kPositionY, "-0.5");
    form.setText(ctl::kPositionZ, "0.25");
    form.setText(ctl::kToolNumber, "3");
    form.setText(ctl::kLengthOffset, "4");
    form.setText(ctl::kDiameterOffset, "5");
    form.setChoice(ctl::kRadiusCompensation, 0);
    cutting.cutting_speed = 100.0;
    cutting.feed_per_tooth = 0.05;
    // The first page settles the thread and its own fields before the user
    // types the drill; generation starts from the output page.
    wizard.currentPage = 0;
    computeThread(page.thread);
    form.setText(ctl::kDrillHole, "8.5 mm");
    wizard.currentPage = 3;
  }

  void offer(int id, const std::string& text) {
    form.clearEntries(id);
    form.addEntry(id, text);
    form.setChoice(id, 0);
  }

  FormModel form;
  WizardState wizard;
  Catalogue catalogue;
  ThreadSpec spec;
  ThreadMemory threadMemory;
  RecordingUi ui;
  CuttingData cutting;
  ToolPageMemory memory;
  ToolPage page{{form, wizard, catalogue, spec, threadMemory}, ui, cutting, memory};
};

TEST_F(WizardJob, ReadsEveryFieldTheDerivationNeeds) {
  const ToolpathInputs in = readToolpathInputs(page, "Post/fanuc.cps");
  EXPECT_EQ(in.wizard.internalExternal, 0);
  EXPECT_EQ(in.wizard.rightLeftHand, 1);
  EXPECT_EQ(in.wizard.upcutDowncut, 0);
  EXPECT_EQ(in.wizard.passType, 1);
  EXPECT_EQ(in.wizard.passes, 2);
  EXPECT_DOUBLE_EQ(in.wizard.drillHoleSize, 8.5);
  EXPECT_DOUBLE_EQ(in.wizard.passPercent1, 60.0);
  EXPECT_DOUBLE_EQ(in.wizard.passPercent2, 80.0);
  EXPECT_DOUBLE_EQ(in.wizard.passPercent3, 90.0);
  EXPECT_DOUBLE_EQ(in.wizard.feedRate, 300.0);
  EXPECT_DOUBLE_EQ(in.wizard.spindleSpeed, 5305.0);
  EXPECT_EQ(in.wizard.inchMetric, 1);
  EXPECT_DOUBLE_EQ(in.wizard.positionX, 1.0);
  EXPECT_DOUBLE_EQ(in.wizard.positionY, -0.5);
  EXPECT_DOUBLE_EQ(in.wizard.positionZ, 0.25);
  EXPECT_DOUBLE_EQ(in.wizard.toolNumber, 3.0);
  EXPECT_DOUBLE_EQ(in.wizard.lengthOffset, 4.0);
  EXPECT_DOUBLE_EQ(in.wizard.diameterOffset, 5.0);
  EXPECT_EQ(in.wizard.radiusCompensationSelect, 0);
  EXPECT_EQ(in.wizard.postFile, "Post/fanuc.cps");
  EXPECT_EQ(in.wizard.postName, "FANUC 0i");
  EXPECT_EQ(in.wizard.programName, "O1234");
  EXPECT_EQ(in.tool.body_name, "TM6-1.5");
  EXPECT_TRUE(in.thread.internal);
  EXPECT_DOUBLE_EQ(in.thread.nominalDiameter, 10.0);
  EXPECT_DOUBLE_EQ(in.thread.length, 20.0);
  EXPECT_DOUBLE_EQ(in.cutting.cuttingSpeed, 100.0);
  EXPECT_DOUBLE_EQ(in.cutting.feedPerTooth, 0.05);
}

TEST_F(WizardJob, ADrillInInchesIsReadInMillimetres) {
  form.setText(ctl::kDrillHole, "1/2 in");
  EXPECT_NEAR(readToolpathInputs(page, "").wizard.drillHoleSize, 12.7, 1e-12);
}

TEST_F(WizardJob, AThreadmillOutsideTheTableReadsTheTemplate) {
  wizard.selectedThreadmill = 99;
  EXPECT_EQ(readToolpathInputs(page, "").tool.body_name, catalogue.tools.at(0).body_name);
}

}  // namespace
