#pragma once
// The wizard as the window has it, without a window: the same assembly of form
// model, controller, hooks and computations, with a recording platform whose
// messages the command line prints and settings it never writes.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/recording_ui.h"
#include "app/settings_store.h"
#include "cli/cli_options.h"
#include "wizard/wizard_assembly.h"

struct Catalogue;
struct ThreadSpec;

class CliWizard {
 public:
  // Starts the wizard as the window starts: language, catalogue, CNC types,
  // remembered values, first page. Throws CliFailure for an unusable option.
  explicit CliWizard(const GlobalOptions& options);

  FormModel& form() { return wizard_.form(); }
  RecordingUi& ui() { return ui_; }
  WizardController& controller() { return wizard_.controller(); }
  WizardGeneration& generation() { return wizard_.generation(); }
  const WizardGeneration& generation() const { return wizard_.generation(); }
  const Catalogue& catalogue() const { return wizard_.threadPage().catalogue; }
  const ThreadSpec& threadSpec() const { return wizard_.threadPage().spec; }
  const ThreadPage& threadPage() const { return wizard_.threadPage(); }

  // The error boxes shown since the last call, in order.
  std::vector<std::string> takeErrors();
  // The text of the last information box with this title, if one was shown.
  std::optional<std::string> informationText(const std::string& title) const;

 private:
  static std::unique_ptr<SettingsStore> openSettings(const GlobalOptions& options);

  RecordingUi ui_;
  std::unique_ptr<SettingsStore> store_;
  WizardAssembly wizard_;
  std::size_t messagesSeen_ = 0;
};
