#pragma once
// The wizard window's controls without a toolkit: one object per control id,
// kept in the window's control order. Computations read and write this model
// as they would the window; the Qt window only renders it and forwards events.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

enum class ControlKind {
  Static,         // label, caption, "%" sign, position heading
  DropDownList,   // combo box with entries and item data
  Edit,           // single-line text field
  ReadOnlyEdit,   // single-line field the user cannot change
  MultiLineEdit,  // the NC code field
  ReportList,     // the threadmill list (its rows live in the list model)
  Button,
};

// Place of a control in dialog units, as laid out in the window.
struct DialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ListEntry {
  std::string text;  // UTF-8, as shown; the first column of a report list row
  std::int64_t data = 0;
  std::vector<std::string> cells{};  // the further columns of a report list row
};

// A column of a report list: its header, its share of the list's client width
// in percent (0 for the rest of the width) and its alignment.
struct ReportColumn {
  std::string title;
  int widthPercent = 0;
  bool rightAligned = false;
};

struct Control {
  int id = 0;  // 0 for the unnamed label statics
  ControlKind kind = ControlKind::Static;
  std::string text;  // UTF-8: field text, static text, button text
  std::vector<ListEntry> entries;
  int choice = -1;  // chosen entry of a list (selected row of a report list), -1 for none
  std::vector<ReportColumn> columns;  // report list only
  bool visible = true;
  bool enabled = true;
  std::string toolTip;  // UTF-8; empty for none
  DialogRect place;

  bool isListOrField() const;  // drop-down list or any edit field: carries a label
};

class FormModel {
 public:
  // Called after every change, with the id of the control that changed (0 for a
  // label), so that a view can refresh just that control.
  using ChangeListener = std::function<void(const Control&)>;

  FormModel();

  // Throws std::out_of_range for an id the window does not have.
  Control& control(int id);
  const Control& control(int id) const;
  bool has(int id) const;
  const std::vector<Control>& controls() const { return controls_; }

  // The label of a list or field: the static placed immediately before it in
  // the control order; null for any other control or when none precedes it.
  Control* labelOf(int id);
  const Control* labelOf(int id) const;

  // Shows or hides a control and, for a list or field, its label. Without
  // force nothing happens when the visibility already matches.
  void showControl(int id, bool show, bool force = false);
  // Replaces the label of a list or field, or the control's own text for any
  // other control; only when the text differs.
  void setLabelText(int id, const std::string& text);

  void setText(int id, const std::string& text);
  const std::string& text(int id) const;
  void setEnabled(int id, bool enabled);
  // The tip shown over the control and, for a list or field, over its label too, so
  // that a disabled field can say why wherever the pointer rests.
  void setToolTip(int id, const std::string& text);

  void clearEntries(int id);
  int addEntry(int id, const std::string& text, std::int64_t data = 0);
  // A report list row: the first cell is the entry's text, the rest its cells.
  int addRow(int id, const std::vector<std::string>& cells, std::int64_t data);
  void setColumns(int id, std::vector<ReportColumn> columns);
  void setChoice(int id, int choice);
  int choice(int id) const;
  std::int64_t choiceData(int id) const;  // item data of the chosen entry, 0 for none
  // Text of the chosen entry, empty when none.
  std::string chosenEntryText(int id) const;
  // Chooses the first entry equal to text regardless of letter case; entry 0
  // when none matches.
  void chooseEntryByText(int id, const std::string& text);

  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void changed(const Control& c);
  std::size_t indexOf(int id) const;

  std::vector<Control> controls_;
  std::unordered_map<int, std::size_t> indexById_;
  ChangeListener listener_;
};
