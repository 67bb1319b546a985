#pragma once
// The wizard's page flow without a toolkit: the five pages, the tests made
// when the first page is left, the work done on entering each page, the
// buttons, start-up, closing and the restart after a language change. The
// window forwards its events here; the controller changes the form model and
// asks the platform through UiServices.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/page_checks.h"
#include "app/wizard_hooks.h"
#include "app/wizard_state.h"

class FormModel;
class SettingsStore;
class UiServices;

inline constexpr int kDirectionNext = 1;
inline constexpr int kDirectionPrev = -1;
inline constexpr int kDirectionStart = -2;
inline constexpr int kDirectionReenter = 0;

class WizardController {
 public:
  WizardController(FormModel& form, UiServices& ui, SettingsStore& store, WizardHooks hooks = {});

  WizardState& state() { return state_; }
  const WizardState& state() const { return state_; }
  WizardHooks& hooks() { return hooks_; }

  // Chooses the language, fills the window and shows the first page.
  // arguments are the command-line arguments after the program name.
  void startUp(const std::vector<std::string>& arguments, std::string_view localeName);
  std::string windowTitle() const;

  void navigate(int direction);

  // Buttons and the double click on a threadmill
  void nextClicked();
  void prevClicked();
  void startClicked();
  void threadmillDoubleClicked();
  void languageRegionClicked();
  void copyClicked();
  void saveClicked();

  // Field events
  void selectionChanged(int id);
  void textChanged(int id);
  void focusGained(int id);
  void focusLost(int id);
  void threadmillItemChanged();

  // Keys: Enter goes on as "Next >" does on the pages before the NC code;
  // Escape closes, after asking when that would lose a program that was
  // neither saved nor copied.
  void enterPressed();
  void escapePressed();

  // The window's close path: saves, then ends the window.
  void close();
  bool closed() const { return closed_; }

  void loadSettings();
  void saveSettings();
  void updatePictureIndex();

  // The controls of a page, in control order.
  const std::vector<int>& pageControls(int page) const;

  // Why the chosen control cannot offset the tool's radius, translated; empty when it can.
  std::string controlCompensationRefusal() const;

 private:
  // The checks of the page being left; a refusal is shown and the page stays.
  bool mayLeavePage(int from, int direction);
  bool pageZeroInputValid();
  bool accepted(const std::optional<InputProblem>& problem);
  bool programNameAccepted();
  bool leaveThreadmillPage(int target);
  void enterPage(int page);
  void writeCompensationValue();
  // The note below the compensation list of the Format Output page.
  void updateCompensationNote();
  // Why the chosen control cannot take the compensation chosen; empty when it can.
  std::string compensationRefusal() const;
  // The Format Output page offers what the chosen control can do: radius compensation
  // only where the control has it, and the offset numbers H and D only where the program
  // will use them.
  void fitOutputPageToControl();
  void offerCompensation();
  void offerOffsetNumbers();
  // The sample program the page shows, in the chosen control's dialect.
  int outputProgramPicture() const;
  bool compensationAccepted();
  // Empties the NC code page and disables Copy and Save.
  void clearProgram();
  // True while the NC code page shows a program generated from the current
  // inputs: only then do Copy and Save act.
  bool programShown() const;
  void showPage(int page, bool show);
  void setPictureIndex(int index);
  void showError(const char* key, int focusId);
  void restart();
  // A restart on the NC Code page would lose the program shown: the user is asked first.
  bool restartAccepted();

  FormModel& form_;
  UiServices& ui_;
  SettingsStore& store_;
  WizardHooks hooks_;
  WizardState state_;
  std::vector<std::vector<int>> pageControls_;
  bool closed_ = false;
  // The program shown was copied or saved at least once.
  bool programKept_ = false;
  // The chosen control's, read with its other declarations when it is chosen.
  ProgramDialect dialect_ = ProgramDialect::Fanuc;
};
