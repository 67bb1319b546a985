#pragma once
// The form model rendered as Qt widgets: one widget per control, placed by its
// dialog units, kept up to date through the model's change listener, and the
// user's actions on them forwarded to the wizard controller.

#include <QFont>
#include <QObject>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "gui/window_geometry.h"

class FormModel;
class WizardController;
struct Control;
class QTreeWidget;

class FormView : public QObject {
 public:
  FormView(FormModel& form, WizardController& controller, QWidget* window);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  // Places every control at its dialog units; the threadmill list and the NC
  // code field share one rectangle. The widgets are made later: most controls
  // belong to pages not shown yet, and making them all held up the window's
  // first paint.
  void build(const DialogBase& base);
  // Makes the widgets of the controls shown now; from here on a control gets
  // its widget when it is first shown. Called as the window is shown.
  void createShownWidgets();
  // Makes every widget still missing and orders all as if they had been
  // made in the controls' order. Called once the window has been painted.
  void createRemainingWidgets();
  void setCaptionFont(const QFont& font, const PixelRect& place);

  // The control's widget, made now if it was not yet.
  QWidget* widgetOf(int id);
  // The id of the control a widget (or a child of it) renders; 0 for none.
  int idOf(const QWidget* widget) const;
  // The pixel place of a control as laid out.
  PixelRect placeOf(int id) const;
  // Shares the threadmill list's client width out among its columns.
  void fitThreadmillColumns();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeControls(const DialogBase& base, const PixelRect& sharedList);
  QWidget* widgetFor(const Control& control);
  QWidget* createWidget(const Control& control);
  void connectEvents(const Control& control, QWidget* widget);
  void render(const Control& control);
  void renderThreadmillList(const Control& control, QTreeWidget* list);
  void renderEmptyListReason(const std::string& reason, QTreeWidget* list);
  // Shows a label's or button's text in the room its place gives it.
  template <typename TextWidget>
  void showFitted(TextWidget& widget, const Control& control);
  void fitThreadmillHeaders(QTreeWidget& list);
  void fitThreadmillCells(QTreeWidget& list);
  // The font a control's text is shown in when it fits: the window's, or the
  // caption's larger one.
  QFont wholeFontOf(const Control& control) const;
  std::size_t indexOf(const Control& control) const;

  FormModel& form_;
  WizardController& controller_;
  QWidget* window_;
  std::vector<QWidget*> widgets_;  // by control index; null until made
  std::vector<PixelRect> places_;  // by control index
  std::optional<QFont> captionFont_;
  bool shown_ = false;  // the window is shown: shown controls need widgets
};
