#include "gui/form_view.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/wizard_controller.h"
#include "gui/fitted_combo_box.h"
#include "gui/label_fit.h"
#include "gui/qt_text.h"
#include "tools/wheader_ctrl.h"

namespace {

QRect qtRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

std::vector<std::string> rowCells(const ListEntry& entry) {
  std::vector<std::string> cells{entry.text};
  cells.insert(cells.end(), entry.cells.begin(), entry.cells.end());
  return cells;
}

bool sameRows(const QTreeWidget& list, const std::vector<ListEntry>& entries) {
  if (list.topLevelItemCount() != static_cast<int>(entries.size())) {
    return false;
  }
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list.topLevelItem(row);
    const std::vector<std::string> cells = rowCells(entries[static_cast<std::size_t>(row)]);
    if (item->data(0, Qt::UserRole).toLongLong() != entries[static_cast<std::size_t>(row)].data) {
      return false;
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      if (item->text(static_cast<int>(cell)) != qt(cells[cell])) {
        return false;
      }
    }
  }
  return true;
}

bool sameEntries(const QComboBox& list, const std::vector<ListEntry>& entries) {
  if (list.count() != static_cast<int>(entries.size())) {
    return false;
  }
  for (int i = 0; i < list.count(); ++i) {
    if (list.itemText(i) != qt(entries[static_cast<std::size_t>(i)].text)) {
      return false;
    }
  }
  return true;
}

// A lost focus that only opens a list's drop-down or hands the focus to a box
// over the window is no focus change of the wizard's.
bool wizardFocusChange(const QFocusEvent& event) {
  return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

FormView::FormView(FormModel& form, WizardController& controller, QWidget* window)
    : QObject(window), form_(form), controller_(controller), window_(window) {}

FormView::~FormView() {
  form_.setChangeListener(nullptr);
}

void FormView::build(const DialogBase& base) {
  const auto& controls = form_.controls();
  widgets_.assign(controls.size(), nullptr);
  places_.assign(controls.size(), PixelRect{});
  form_.setChangeListener([this](const Control& control) { render(control); });
  placeControls(base, sharedListRect(mapDialogRect(form_.control(ctl::kClass).place, base),
                                     mapDialogRect(form_.control(ctl::kNext).place, base)));
}

void FormView::placeControls(const DialogBase& base, const PixelRect& sharedList) {
  const auto& controls = form_.controls();
  for (const Control& control : controls) {
    const std::size_t index = indexOf(control);
    places_[index] = mapDialogRect(control.place, base);
    if (control.id == ctl::kThreadmillList || control.id == ctl::kNcCode) {
      places_[index] = sharedList;
    }
  }
}

void FormView::createShownWidgets() {
  shown_ = true;
  for (const Control& control : form_.controls()) {
    if (control.visible) {
      widgetFor(control);
    }
  }
}

void FormView::createRemainingWidgets() {
  // Made out of their order, the widgets take the stacking and the focus
  // order that making them in the controls' order gives. Tab passes over
  // widgets that take no focus, and Qt orders only the others.
  QWidget* previousFocusable = nullptr;
  for (const Control& control : form_.controls()) {
    QWidget* widget = widgetFor(control);
    widget->raise();
    if (widget->focusPolicy() == Qt::NoFocus) {
      continue;
    }
    if (previousFocusable != nullptr) {
      QWidget::setTabOrder(previousFocusable, widget);
    }
    previousFocusable = widget;
  }
}

QWidget* FormView::widgetFor(const Control& control) {
  QWidget*& widget = widgets_[indexOf(control)];
  if (widget == nullptr) {
    widget = createWidget(control);
    widget->setGeometry(qtRect(places_[indexOf(control)]));
    if (control.id != 0) {
      connectEvents(control, widget);
    }
    render(control);
  }
  return widget;
}

void FormView::setCaptionFont(const QFont& font, const PixelRect& place) {
  captionFont_ = font;
  widgetOf(ctl::kCaption)->setGeometry(qtRect(place));
  render(form_.control(ctl::kCaption));
}

QFont FormView::wholeFontOf(const Control& control) const {
  return control.id == ctl::kCaption && captionFont_ ? *captionFont_ : window_->font();
}

QWidget* FormView::widgetOf(int id) {
  if (widgets_.empty() || !form_.has(id)) {
    return nullptr;
  }
  return widgetFor(form_.control(id));
}

int FormView::idOf(const QWidget* widget) const {
  for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      if (widgets_[i] == widget) {
        return form_.controls()[i].id;
      }
    }
  }
  return 0;
}

PixelRect FormView::placeOf(int id) const {
  return places_[indexOf(form_.control(id))];
}

std::size_t FormView::indexOf(const Control& control) const {
  return static_cast<std::size_t>(&control - form_.controls().data());
}

QWidget* FormView::createWidget(const Control& control) {
  switch (control.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(window_);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::DropDownList:
      return new FittedComboBox(window_);
    case ControlKind::Edit:
      return new QLineEdit(window_);
    case ControlKind::ReadOnlyEdit: {
      auto* edit = new QLineEdit(window_);
      edit->setReadOnly(true);
      return edit;
    }
    case ControlKind::MultiLineEdit: {
      auto* code = new QPlainTextEdit(window_);
      code->setReadOnly(true);
      code->setLineWrapMode(QPlainTextEdit::NoWrap);
      code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      return code;
    }
    case ControlKind::ReportList: {
      auto* list = new QTreeWidget(window_);
      list->setRootIsDecorated(false);
      list->setItemsExpandable(false);
      list->setUniformRowHeights(true);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setSelectionBehavior(QAbstractItemView::SelectRows);
      list->header()->setStretchLastSection(false);
      list->header()->setSectionsMovable(false);
      // The selection stays marked while the focus is elsewhere.
      QPalette palette = list->palette();
      palette.setColor(QPalette::Inactive, QPalette::Highlight,
                       palette.color(QPalette::Active, QPalette::Highlight));
      palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       palette.color(QPalette::Active, QPalette::HighlightedText));
      list->setPalette(palette);
      return list;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(window_);
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
  }
  return new QWidget(window_);
}

void FormView::connectEvents(const Control& control, QWidget* widget) {
  const int id = control.id;
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, id](int index) {
      form_.setChoice(id, index);
      controller_.selectionChanged(id);
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
      form_.setText(id, text.toStdString());
      controller_.textChanged(id);
    });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [this, id] {
      switch (id) {
        case ctl::kNext:
          controller_.nextClicked();
          break;
        case ctl::kPrev:
          controller_.prevClicked();
          break;
        case ctl::kStart:
          controller_.startClicked();
          break;
        case ctl::kLanguageRegion:
          controller_.languageRegionClicked();
          break;
        case ctl::kCopy:
          controller_.copyClicked();
          break;
        case ctl::kSave:
          controller_.saveClicked();
          break;
        default:
          break;
      }
    });
  } else if (auto* rows = qobject_cast<QTreeWidget*>(widget)) {
    connect(rows, &QTreeWidget::itemSelectionChanged, this, [this, id, rows] {
      const auto selected = rows->selectedItems();
      const int row = selected.isEmpty() ? -1 : rows->indexOfTopLevelItem(selected.front());
      if (row != form_.choice(id)) {
        form_.setChoice(id, row);
        controller_.threadmillItemChanged();
      }
    });
    connect(rows, &QTreeWidget::itemDoubleClicked, this,
            [this] { controller_.threadmillDoubleClicked(); });
  }
  if (control.isListOrField() || control.kind == ControlKind::ReportList) {
    widget->installEventFilter(this);
  }
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
    return false;
  }
  const int id = idOf(qobject_cast<QWidget*>(watched));
  if (id == 0 || !window_->isVisible() || controller_.closed() ||
      !wizardFocusChange(*static_cast<QFocusEvent*>(event))) {
    return false;
  }
  if (event->type() == QEvent::FocusIn) {
    controller_.focusGained(id);
  } else {
    controller_.focusLost(id);
  }
  return false;
}

void FormView::render(const Control& control) {
  QWidget* widget = widgets_[indexOf(control)];
  if (widget == nullptr) {
    // Made when it is first shown or asked for, and then rendered whole.
    if (shown_ && control.visible) {
      widgetFor(control);
    }
    return;
  }
  const QSignalBlocker blocker(widget);
  widget->setToolTip(qt(control.toolTip));
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    showFitted(*label, control);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    showFitted(*button, control);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (edit->text() != qt(control.text)) {
      edit->setText(qt(control.text));
    }
  } else if (auto* code = qobject_cast<QPlainTextEdit*>(widget)) {
    if (code->toPlainText() != qt(control.text)) {
      code->setPlainText(qt(control.text));
    }
  } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
    if (!sameEntries(*list, control.entries)) {
      list->clear();
      for (const ListEntry& entry : control.entries) {
        list->addItem(qt(entry.text), QVariant::fromValue<qlonglong>(entry.data));
      }
    }
    list->setCurrentIndex(control.choice);
    if (auto* fitted = dynamic_cast<FittedComboBox*>(list)) {
      fitted->setReason(qt(control.toolTip));
    }
  } else if (auto* rows = qobject_cast<QTreeWidget*>(widget)) {
    renderThreadmillList(control, rows);
  }
  widget->setEnabled(control.enabled);
  widget->setHidden(!control.visible);
  if (control.kind == ControlKind::ReportList) {
    fitThreadmillColumns();
  }
}

template <typename TextWidget>
void FormView::showFitted(TextWidget& widget, const Control& control) {
  const QString whole = qt(control.text);
  const FittedLabel fitted = fitLabel(whole, wholeFontOf(control), textRoomOf(widget));
  widget.setFont(fitted.font);
  widget.setText(fitted.text);
  widget.setToolTip(fittedToolTip(fitted, whole, qt(control.toolTip)));
}

void FormView::renderThreadmillList(const Control& control, QTreeWidget* list) {
  const QSignalBlocker selectionBlocker(list->selectionModel());
  if (list->columnCount() != static_cast<int>(control.columns.size())) {
    QStringList titles;
    for (const ReportColumn& column : control.columns) {
      titles << qt(column.title);
    }
    list->setColumnCount(static_cast<int>(titles.size()));
    list->setHeaderLabels(titles);
    for (int column = 0; column < list->columnCount(); ++column) {
      const bool right = control.columns[static_cast<std::size_t>(column)].rightAligned;
      list->headerItem()->setTextAlignment(
          column, right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  if (control.entries.empty() && !control.text.empty()) {
    renderEmptyListReason(control.text, list);
  } else if (!sameRows(*list, control.entries)) {
    list->clear();
    for (const ListEntry& entry : control.entries) {
      auto* item = new QTreeWidgetItem(list);
      const std::vector<std::string> cells = rowCells(entry);
      for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int column = static_cast<int>(cell);
        item->setText(column, qt(cells[cell]));
        if (cell < control.columns.size() && control.columns[cell].rightAligned) {
          item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
      }
      item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(entry.data));
    }
  }
  QTreeWidgetItem* chosen = control.choice >= 0 ? list->topLevelItem(control.choice) : nullptr;
  if (chosen == nullptr) {
    list->clearSelection();
  } else if (!chosen->isSelected() || list->currentItem() != chosen) {
    list->setCurrentItem(chosen);
    list->scrollToItem(chosen);
  }
}

// One row across every column that no one can select: the list says why it
// has no threadmill where the threadmills would be. What to change goes on a
// line of its own, so that neither part is cut off at the list's edge.
void FormView::renderEmptyListReason(const std::string& reason, QTreeWidget* list) {
  QString text = qt(reason);
  const auto split = text.indexOf(": ");
  if (split >= 0) {
    text.replace(split, 2, ":\n");
  }
  if (list->topLevelItemCount() == 1 && list->topLevelItem(0)->text(0) == text) {
    return;
  }
  list->clear();
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, text);
  item->setToolTip(0, qt(reason));
  item->setFlags(Qt::ItemIsEnabled);
  item->setFirstColumnSpanned(true);
}

void FormView::fitThreadmillColumns() {
  // A list not made yet is fitted when it is made.
  auto* list =
      widgets_.empty()
          ? nullptr
          : qobject_cast<QTreeWidget*>(widgets_[indexOf(form_.control(ctl::kThreadmillList))]);
  if (list == nullptr) {
    return;
  }
  // A hidden list has not laid out its viewport yet; its frame tells the width.
  const int clientWidth =
      list->isVisible() ? list->viewport()->width() : list->width() - 2 * list->frameWidth();
  const std::vector<int> widths =
      WHeaderCtrl(form_, ctl::kThreadmillList).columnWidths(clientWidth);
  for (std::size_t column = 0; column < widths.size(); ++column) {
    list->setColumnWidth(static_cast<int>(column), widths[column]);
  }
  fitThreadmillHeaders(*list);
  fitThreadmillCells(*list);
}

// The list cuts a cell that is too wide itself; a smaller font first keeps
// more of it, and the tip shows the whole cell.
void FormView::fitThreadmillCells(QTreeWidget& list) {
  if (form_.control(ctl::kThreadmillList).entries.empty()) {
    return;  // the one row that says why spans the list and has its own tip
  }
  const int textMarginPx =
      list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list.topLevelItem(row);
    for (int column = 0; column < list.columnCount(); ++column) {
      const QString whole = item->text(column);
      const FittedLabel fitted =
          fitLabel(whole, list.font(), list.columnWidth(column) - 2 * textMarginPx);
      item->setFont(column, fitted.font);
      item->setToolTip(column, fittedToolTip(fitted, whole, QString()));
    }
  }
}

void FormView::fitThreadmillHeaders(QTreeWidget& list) {
  const std::vector<ReportColumn>& columns = form_.control(ctl::kThreadmillList).columns;
  QTreeWidgetItem* headers = list.headerItem();
  const int count = std::min(list.columnCount(), static_cast<int>(columns.size()));
  for (int column = 0; column < count; ++column) {
    const QString whole = qt(columns[static_cast<std::size_t>(column)].title);
    const FittedLabel fitted =
        fitLabel(whole, list.header()->font(), textRoomOf(*list.header(), column));
    headers->setText(column, fitted.text);
    headers->setFont(column, fitted.font);
    headers->setToolTip(column, fittedToolTip(fitted, whole, QString()));
  }
}
