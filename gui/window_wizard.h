#pragma once
// The wizard the window shows: the shared assembly of the form model, the
// controller and every computation on its hooks, with the catalogue, the post
// configurations and the post processor taken from the program folder. The
// window adds the hooks of its own drawing before it starts the wizard.

#include <filesystem>

#include "app/settings_store.h"
#include "wizard/wizard_assembly.h"

class UiServices;
struct ToolRecord;

class WindowWizard {
 public:
  // The services and the store must outlive the wizard. The program folder
  // holds the shipped catalogue, the "Post" configurations and the post
  // processor; the user's own catalogue files win over the shipped ones.
  WindowWizard(UiServices& ui, SettingsStore& store, const std::filesystem::path& programFolder);

  FormModel& form() { return wizard_.form(); }
  const FormModel& form() const { return wizard_.form(); }
  WizardController& controller() { return wizard_.controller(); }
  const WizardController& controller() const { return wizard_.controller(); }
  WizardGeneration& generation() { return wizard_.generation(); }
  const WizardGeneration& generation() const { return wizard_.generation(); }
  const ToolPage& toolPage() const { return wizard_.toolPage(); }
  SettingsStore& store() { return store_; }

  // Catalogue record of the threadmill in use (record 0 when the choice lies
  // outside the catalogue).
  const ToolRecord& selectedThreadmill() const;
  // The threadmill of the row chosen in the threadmill list, whose pictures
  // the banner area shows; the selected threadmill when no row is chosen.
  const ToolRecord& threadmillOfChosenRow() const;

 private:
  SettingsStore& store_;
  WizardAssembly wizard_;
};
