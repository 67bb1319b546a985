#pragma once
// The calls through which the wizard reaches the computations of its pages and
// the parts of the window that the form model does not carry. Each is optional:
// an empty hook is a step that does nothing (a query hook that is empty
// answers "unknown", and what depends on the answer is skipped).

#include <functional>
#include <string>

#include "app/control_offset_numbers.h"
#include "app/program_dialect.h"

struct WizardHooks {
  // Start-up
  std::function<void()> loadCatalogues;
  std::function<void()> fillCncTypes;
  // Pictures, fonts, colours and the layout of the window.
  std::function<void()> prepareWindow;
  // Reads the banner links and starts the banner rotation.
  std::function<void()> startBanner;

  // Page "Specify Thread Size"
  std::function<void()> rebuildThreadTypeLists;  // diameters and classes of the thread type
  std::function<void()> rebuildPitchList;
  std::function<void()> computeThread;
  // Re-shows the length field in the threadmill's unit.
  std::function<void()> reshowThreadLength;
  // Nominal diameter of the computed thread in millimetres.
  std::function<double()> threadDiameterMm;

  // Page "Select Threadmill". The list's rows are the entries of the report
  // list, each with its catalogue index as item data; the selected row is its
  // choice.
  std::function<void()> fillThreadmillList;
  std::function<void()> showThreadmillPictures;
  // Repaints the banner area and restarts the banner rotation.
  std::function<void()> refreshBanner;

  // Page "Work Material"
  std::function<void()> rebuildMaterialList;
  std::function<void()> computeCuttingData;
  std::function<void()> computePassData;

  // Page "Format Output": the compensation value in millimetres and the unit
  // of the threadmill in use.
  std::function<double()> computeRprg;
  std::function<bool()> selectedToolIsMetric;
  // Why the chosen control refuses the program name, in the control's own
  // words; empty when it takes the name.
  std::function<std::string()> checkProgramName;
  // Why the chosen control cannot offset the tool, translated; empty when it
  // can.
  std::function<std::string()> compensationRefusal;
  // Which of the offset numbers H and D the chosen control writes.
  std::function<ControlOffsetNumbers()> controlOffsetNumbers;
  // The family of program the chosen control reads, for the page's sample of it.
  std::function<ProgramDialect()> programDialect;

  // Page "NC Code"
  std::function<void()> generate;
  // Copy and Save answer whether the program reached the clipboard or a file,
  // so that closing knows whether the program would be lost.
  std::function<bool()> copyNcCode;
  std::function<bool()> saveNcCode;

  // The window
  std::function<void()> repaintPicture;
  std::function<void()> repaintWindow;
  // Runs the About dialog; it stores language and region and sets the
  // restart request when the language changed.
  std::function<void()> showAboutDialog;
  std::function<void()> closeWindow;
  // Deletes the temporary files of the last generation.
  std::function<void()> deleteTemporaryFiles;
};

// Calls a hook that has been set; an empty one is a step that does nothing.
inline void runHook(const std::function<void()>& hook) {
  if (hook) {
    hook();
  }
}
