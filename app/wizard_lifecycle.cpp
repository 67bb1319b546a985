// Start-up, the remembered values, closing and the restart after a language change.

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/job_settings.h"
#include "app/language.h"
#include "app/settings_store.h"
#include "app/ui_services.h"
#include "app/window_content.h"
#include "app/wizard_controller.h"

void WizardController::startUp(const std::vector<std::string>& arguments,
                               std::string_view localeName) {
  chooseLanguage(store_, arguments, localeName);
  runHook(hooks_.loadCatalogues);
  runHook(hooks_.fillCncTypes);
  runHook(hooks_.prepareWindow);
  applyTranslatedLabels(form_);
  for (int page = 0; page < static_cast<int>(pageControls_.size()); ++page) {
    for (int id : pageControls(page)) {
      form_.showControl(id, false);
    }
  }
  form_.showControl(ctl::kHiddenSpeed, false);
  form_.showControl(ctl::kHiddenFeedRate, false);
  createThreadmillColumns(form_);
  fillFixedLists(form_);
  loadSettings();
  navigate(kDirectionReenter);
  runHook(hooks_.reshowThreadLength);
  runHook(hooks_.startBanner);
}

std::string WizardController::windowTitle() const {
  return "Velk Helicor - " + translateText("Powered By Norvane CAM Technology");
}

void WizardController::loadSettings() {
  const JobSettings settings = loadJobSettings(store_);

  form_.setChoice(ctl::kThreadType, settings.m_p1_thread_type);
  runHook(hooks_.rebuildThreadTypeLists);
  form_.setChoice(ctl::kDiameterList, settings.m_p1_thread_diameter);
  form_.setText(ctl::kCustomDiameter, settings.m_p1_custom_thread_diameter);
  runHook(hooks_.rebuildPitchList);

  form_.setChoice(ctl::kPitch, settings.m_p1_pitch);
  form_.setChoice(ctl::kInternalExternal, settings.m_p1_internal_external);
  form_.setChoice(ctl::kClass, settings.m_p1_class);
  form_.setChoice(ctl::kHand, settings.m_p1_right_left_hand);
  form_.setText(ctl::kLengthDepth, settings.m_p1_length_depth);
  form_.setText(ctl::kDrillHole, settings.m_p1_drill_hole_size);
  form_.setText(ctl::kFitInternal, settings.m_p1_fit_perc_int);
  form_.setText(ctl::kFitExternal, settings.m_p1_fit_perc_ext);

  form_.setChoice(ctl::kMaterial, settings.m_p3_work_material);
  form_.setChoice(ctl::kClimbConventional, settings.m_p3_upcut_downcut);
  form_.setChoice(ctl::kPassType, settings.m_p3_pass_type);
  form_.setChoice(ctl::kPassCount, settings.m_p3_passes);
  form_.setText(ctl::kPass1, settings.m_p3_pass_1);
  form_.setText(ctl::kPass2, settings.m_p3_pass_2);
  form_.setText(ctl::kPass3, settings.m_p3_pass_3);
  form_.setText(ctl::kHiddenFeedRate, settings.m_p3_feed_rate);
  form_.setText(ctl::kHiddenSpeed, settings.m_p3_cutting_speed);
  form_.setText(ctl::kCuttingSpeed, settings.m_p3_cutting_m_min);
  form_.setText(ctl::kFeedPerTooth, settings.m_p3_cutting_mm_tooth);

  form_.chooseEntryByText(ctl::kCncType, settings.m_p4_cnc_type_postproc);

  form_.setChoice(ctl::kUnit, settings.m_p4_inch_metric);
  form_.setText(ctl::kPositionX, settings.m_p4_pos_x);
  form_.setText(ctl::kPositionY, settings.m_p4_pos_y);
  form_.setText(ctl::kPositionZ, settings.m_p4_pos_z);
  form_.setText(ctl::kProgramName, settings.m_p4_program_name);
  form_.setText(ctl::kDiameterOffset, settings.m_p4_tool_d);
  form_.setText(ctl::kLengthOffset, settings.m_p4_tool_h);
  form_.setText(ctl::kToolNumber, settings.m_p4_tool_t);
  form_.setChoice(ctl::kRadiusCompensation, settings.m_p4_radiuscomp_select);
  form_.setText(ctl::kCompensationValue, settings.m_p4_rprg);
  fitOutputPageToControl();

  state_.pendingThreadmill = store_.getInt("last_tool", -1);
}

void WizardController::saveSettings() {
  {
    const SettingsStore::WriteBatch batch(store_);
    storeJobSettings(store_, readJobSettings(form_));
    store_.setInt("last_tool", state_.selectedThreadmill);
  }
  runHook(hooks_.deleteTemporaryFiles);
}

void WizardController::close() {
  saveSettings();
  closed_ = true;
  runHook(hooks_.closeWindow);
}

void WizardController::restart() {
  saveSettings();
  if (!ui_.startProgramAnew({})) {
    // Without a new process closing would leave the user with no program at
    // all; the new language applies at the next start instead.
    state_.restartRequested = false;
    return;
  }
  close();
}
