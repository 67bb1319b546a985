#include "app/form_model.h"

#include <stdexcept>

#include "app/control_layout.h"
#include "app/text_case.h"

bool Control::isListOrField() const {
  switch (kind) {
    case ControlKind::DropDownList:
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
    case ControlKind::MultiLineEdit:
      return true;
    case ControlKind::Static:
    case ControlKind::ReportList:
    case ControlKind::Button:
      return false;
  }
  return false;
}

FormModel::FormModel() {
  for (const ControlLayout& layout : controlLayouts()) {
    // The hidden value fields start hidden: no page ever shows them.
    const bool visible = layout.page != kNeverShown;
    if (layout.layoutLabel != nullptr) {
      Control label;
      label.text = layout.layoutLabel;
      label.place = labelPlace(layout);
      label.visible = visible;
      controls_.push_back(label);
    }
    Control c;
    c.id = layout.id;
    c.kind = layout.kind;
    c.text = layout.ownText;
    c.place = layout.place;
    c.visible = visible;
    indexById_.emplace(c.id, controls_.size());
    controls_.push_back(c);
  }
}

std::size_t FormModel::indexOf(int id) const {
  const auto found = indexById_.find(id);
  if (found == indexById_.end()) {
    throw std::out_of_range("the wizard window has no control " + std::to_string(id));
  }
  return found->second;
}

Control& FormModel::control(int id) {
  return controls_[indexOf(id)];
}

const Control& FormModel::control(int id) const {
  return controls_[indexOf(id)];
}

bool FormModel::has(int id) const {
  return indexById_.contains(id);
}

Control* FormModel::labelOf(int id) {
  const std::size_t index = indexOf(id);
  if (index == 0 || !controls_[index].isListOrField()) {
    return nullptr;
  }
  Control& before = controls_[index - 1];
  return before.kind == ControlKind::Static ? &before : nullptr;
}

const Control* FormModel::labelOf(int id) const {
  return const_cast<FormModel*>(this)->labelOf(id);
}

void FormModel::showControl(int id, bool show, bool force) {
  Control& c = control(id);
  if (!force && c.visible == show) {
    return;
  }
  c.visible = show;
  changed(c);
  if (Control* label = labelOf(id)) {
    label->visible = show;
    changed(*label);
  }
}

void FormModel::setLabelText(int id, const std::string& text) {
  Control* target = control(id).isListOrField() ? labelOf(id) : &control(id);
  if (target == nullptr || target->text == text) {
    return;
  }
  target->text = text;
  changed(*target);
}

void FormModel::setText(int id, const std::string& text) {
  Control& c = control(id);
  if (c.text == text) {
    return;
  }
  c.text = text;
  changed(c);
}

const std::string& FormModel::text(int id) const {
  return control(id).text;
}

void FormModel::setEnabled(int id, bool enabled) {
  Control& c = control(id);
  if (c.enabled == enabled) {
    return;
  }
  c.enabled = enabled;
  changed(c);
}

void FormModel::setToolTip(int id, const std::string& text) {
  Control& c = control(id);
  if (Control* label = labelOf(id); label != nullptr && label->toolTip != text) {
    label->toolTip = text;
    changed(*label);
  }
  if (c.toolTip != text) {
    c.toolTip = text;
    changed(c);
  }
}

void FormModel::clearEntries(int id) {
  Control& c = control(id);
  c.entries.clear();
  c.choice = -1;
  changed(c);
}

int FormModel::addEntry(int id, const std::string& text, std::int64_t data) {
  Control& c = control(id);
  c.entries.push_back(ListEntry{text, data});
  changed(c);
  return static_cast<int>(c.entries.size()) - 1;
}

int FormModel::addRow(int id, const std::vector<std::string>& cells, std::int64_t data) {
  Control& c = control(id);
  ListEntry row{cells.empty() ? std::string() : cells.front(), data, {}};
  if (cells.size() > 1) {
    row.cells.assign(cells.begin() + 1, cells.end());
  }
  c.entries.push_back(std::move(row));
  changed(c);
  return static_cast<int>(c.entries.size()) - 1;
}

void FormModel::setColumns(int id, std::vector<ReportColumn> columns) {
  Control& c = control(id);
  c.columns = std::move(columns);
  changed(c);
}

void FormModel::setChoice(int id, int choice) {
  Control& c = control(id);
  // A position outside the list leaves the list without a choice.
  const bool inside = choice >= 0 && choice < static_cast<int>(c.entries.size());
  const int chosen = inside ? choice : -1;
  if (c.choice == chosen) {
    return;
  }
  c.choice = chosen;
  changed(c);
}

int FormModel::choice(int id) const {
  return control(id).choice;
}

std::int64_t FormModel::choiceData(int id) const {
  const Control& c = control(id);
  return c.choice >= 0 ? c.entries[static_cast<std::size_t>(c.choice)].data : 0;
}

std::string FormModel::chosenEntryText(int id) const {
  const Control& c = control(id);
  return c.choice >= 0 ? c.entries[static_cast<std::size_t>(c.choice)].text : std::string();
}

void FormModel::chooseEntryByText(int id, const std::string& text) {
  const Control& c = control(id);
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    if (equalsIgnoringCase(c.entries[i].text, text)) {
      setChoice(id, static_cast<int>(i));
      return;
    }
  }
  setChoice(id, 0);
}

void FormModel::changed(const Control& c) {
  if (listener_) {
    listener_(c);
  }
}
