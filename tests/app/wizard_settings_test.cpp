#include <gtest/gtest.h>

#include "app/job_settings.h"
#include "tests/app/wizard_fixture.h"

namespace {

using WizardSettings = WizardTest;

TEST_F(WizardSettings, AFirstStartWithAnEmptyStoreShowsTheDefaults) {
  startUp();
  struct Chosen {
    int id;
    const char* text;
  };
  for (const Chosen& c :
       {Chosen{ctl::kThreadType, "M ( Metric )"}, Chosen{ctl::kDiameterList, "M10"},
        Chosen{ctl::kPitch, "1.5"}, Chosen{ctl::kInternalExternal, "Internal"},
        Chosen{ctl::kClass, "6H"}, Chosen{ctl::kHand, "Right Handed ( CW )"},
        Chosen{ctl::kMaterial, "Low Carbon Steel (<C0.25%)"},
        Chosen{ctl::kClimbConventional, "Climb Milling"}, Chosen{ctl::kPassType, "Continuous"},
        Chosen{ctl::kPassCount, "1"}, Chosen{ctl::kCncType, "FANUC"}, Chosen{ctl::kUnit, "Metric"},
        Chosen{ctl::kRadiusCompensation, "Yes ( Tool peripheral )"}}) {
    EXPECT_EQ(form.chosenEntryText(c.id), c.text) << c.id;
  }
  struct Field {
    int id;
    const char* text;
  };
  for (const Field& f :
       {Field{ctl::kLengthDepth, "10 mm"}, Field{ctl::kDrillHole, "10 mm"},
        Field{ctl::kFitInternal, "75"}, Field{ctl::kFitExternal, "25"}, Field{ctl::kPass1, "75"},
        Field{ctl::kPass2, "85"}, Field{ctl::kPass3, "95"}, Field{ctl::kCuttingSpeed, "100"},
        Field{ctl::kFeedPerTooth, "100"}, Field{ctl::kPositionX, "0"}, Field{ctl::kPositionY, "0"},
        Field{ctl::kPositionZ, "0"}, Field{ctl::kProgramName, "1001"}, Field{ctl::kToolNumber, "1"},
        Field{ctl::kLengthOffset, "1"}, Field{ctl::kDiameterOffset, "1"},
        Field{ctl::kCustomDiameter, "10"}, Field{ctl::kCompensationValue, "0"}}) {
    EXPECT_EQ(form.text(f.id), f.text) << f.id;
  }
  EXPECT_EQ(controller.state().pendingThreadmill, -1);
  EXPECT_EQ(store.getText("language", ""), "us");
}

TEST_F(WizardSettings, WithoutAFanucEntryTheFirstCncTypeIsChosen) {
  cncTypes = {"HAAS", "Heidenhain"};
  startUp();
  EXPECT_EQ(form.chosenEntryText(ctl::kCncType), "HAAS");
}

struct StoredCase {
  const char* name;
  const char* stored;
  int control;
  int expectedChoice;
};

class StoredValues : public WizardTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, ApplyToTheirLists) {
  const StoredCase& c = GetParam();
  store.setText(c.name, c.stored);
  startUp();
  EXPECT_EQ(form.choice(c.control), c.expectedChoice) << c.name << "=" << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    ::testing::Values(StoredCase{"m_p1_thread_type", "99", ctl::kThreadType, -1},
                      StoredCase{"m_p1_thread_type", "5", ctl::kThreadType, 5},
                      StoredCase{"m_p4_cnc_type_postproc", "fanuc", ctl::kCncType, 1},
                      StoredCase{"m_p4_cnc_type_postproc", "Siemens", ctl::kCncType, 0},
                      StoredCase{"m_p4_radiuscomp_select", "yes", ctl::kRadiusCompensation, 0},
                      StoredCase{"m_p3_upcut_downcut", "", ctl::kClimbConventional, 1},
                      StoredCase{"m_p1_pitch", "1", ctl::kPitch, 1},
                      StoredCase{"m_p1_thread_diameter", "1", ctl::kDiameterList, 1},
                      StoredCase{"m_p3_passes", "-1", ctl::kPassCount, -1}));

TEST_F(WizardSettings, StoredTextsAndTheLastToolAreApplied) {
  store.setText("m_p1_length_depth", "1/2 in");
  store.setText("m_p4_program_name", "O7");
  store.setInt("last_tool", 42);
  startUp();
  EXPECT_EQ(form.text(ctl::kLengthDepth), "1/2 in");
  EXPECT_EQ(form.text(ctl::kProgramName), "O7");
  EXPECT_EQ(controller.state().pendingThreadmill, 42);
}

// Records the order in which values are written.
class OrderRecordingStore : public MemorySettingsStore {
 public:
  std::vector<std::string> written;

 protected:
  void writeValue(const std::string& name, const std::string& text) override {
    written.push_back(name);
    MemorySettingsStore::writeValue(name, text);
  }
};

TEST_F(WizardSettings, SaveWritesEveryValueInItsOrderThenDeletesTheTemporaryFiles) {
  startUp();
  OrderRecordingStore recording;
  WizardController saver(form, ui, recording, recordingHooks());
  saver.state().selectedThreadmill = 9;
  form.setChoice(ctl::kUnit, 1);
  form.setText(ctl::kPositionZ, "-5");
  calls.clear();
  saver.saveSettings();

  const std::vector<std::string> expectedOrder{"m_p1_thread_type",
                                               "m_p1_pitch",
                                               "m_p1_thread_diameter",
                                               "m_p1_custom_thread_diameter",
                                               "m_p1_internal_external",
                                               "m_p1_class",
                                               "m_p1_right_left_hand",
                                               "m_p1_length_depth",
                                               "m_p1_drill_hole_size",
                                               "m_p1_fit_perc_int",
                                               "m_p1_fit_perc_ext",
                                               "m_p3_work_material",
                                               "m_p3_upcut_downcut",
                                               "m_p3_pass_type",
                                               "m_p3_passes",
                                               "m_p3_pass_1",
                                               "m_p3_pass_2",
                                               "m_p3_pass_3",
                                               "m_p3_feed_rate",
                                               "m_p3_cutting_speed",
                                               "m_p3_cutting_m_min",
                                               "m_p3_cutting_mm_tooth",
                                               "m_p4_cnc_type_postproc",
                                               "m_p4_inch_metric",
                                               "m_p4_pos_x",
                                               "m_p4_pos_y",
                                               "m_p4_pos_z",
                                               "m_p4_program_name",
                                               "m_p4_rprg",
                                               "m_p4_tool_d",
                                               "m_p4_tool_h",
                                               "m_p4_tool_t",
                                               "m_p4_radiuscomp_select",
                                               "last_tool"};
  EXPECT_EQ(recording.written, expectedOrder);
  EXPECT_EQ(recording.getText("m_p4_cnc_type_postproc", ""), "FANUC");
  EXPECT_EQ(recording.getInt("m_p4_inch_metric", 0), 1);
  EXPECT_EQ(recording.getText("m_p4_pos_z", ""), "-5");
  EXPECT_EQ(recording.getInt("last_tool", -1), 9);
  EXPECT_EQ(calls, std::vector<std::string>{"deleteTemporaryFiles"});
}

TEST_F(WizardSettings, SavedValuesComeBackOnTheNextStart) {
  startUp();
  form.setChoice(ctl::kThreadType, 2);
  form.setChoice(ctl::kHand, 1);
  form.setText(ctl::kDrillHole, "8,5 mm");
  form.setChoice(ctl::kCncType, 2);
  form.setChoice(ctl::kPassCount, 3);
  const JobSettings before = readJobSettings(form);
  controller.close();

  form = FormModel();
  WizardController next(form, ui, store, recordingHooks());
  next.startUp({}, "en_US.UTF-8");
  EXPECT_EQ(readJobSettings(form), before);
}

}  // namespace
