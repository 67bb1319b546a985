#include "tools/threadmill_list.h"

#include <string>
#include <vector>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/ui_services.h"
#include "app/value_text.h"
#include "app/wizard_state.h"
#include "thread/thread_computation.h"
#include "thread/thread_types.h"
#include "tools/threadmill_filter.h"
#include "tools/threadmill_shortfall.h"
#include "tools/wheader_ctrl.h"

namespace {

constexpr int kExternalEntry = 1;
constexpr int kLeftHandEntry = 1;
// The thread must be reachable with some room beyond its length.
constexpr double kLengthAllowanceInPitches = 1.5;

std::string number(double value) {
  return formatNumber(value, false, 0);
}

std::vector<std::string> rowCells(const ToolRecord& r) {
  return {translateText(r.body_indexable ? "Index" : "Solid"),
          r.product_name,
          r.body_name,
          r.body_indexable ? r.insert_name : r.edp_number,
          number(r.dc),
          number(r.overall_length),
          number(r.cut_length),
          r.neck_length > 0 ? number(r.neck_length) : "-",
          number(r.flutes)};
}

ThreadmillRequest requestOfPage(const ToolPage& page, double length) {
  const FormModel& form = page.thread.form;
  ThreadmillRequest request;
  request.region = currentRegion();
  request.thread_type = threadTypeOfChoice(form.choice(ctl::kThreadType));
  request.pitch = fieldValue(form, ctl::kPitch, true, false);
  request.external = form.choice(ctl::kInternalExternal) == kExternalEntry;
  request.left_hand = form.choice(ctl::kHand) == kLeftHandEntry;
  request.diameter = nominalThreadDiameter(form);
  request.drill_hole = fieldValue(form, ctl::kDrillHole, false, true);
  const ToolRecord& selected =
      page.thread.catalogue.tools.at(page.thread.wizard.selectedThreadmill);
  request.required_length = length + kLengthAllowanceInPitches * selected.pitchInMm();
  return request;
}

void showPicturesOf(const ToolPage& page, int index) {
  const ToolRecord& r = page.thread.catalogue.tools.at(index);
  showThreadmillPictures(page.memory.pictures, r.picture_1, r.picture_2);
}

}  // namespace

void fillThreadmillList(const ToolPage& page) {
  WizardState& wizard = page.thread.wizard;
  WHeaderCtrl list(page.thread.form, ctl::kThreadmillList);
  auto previous = list.selectedData();
  if (wizard.pendingThreadmill >= 0) {
    previous = wizard.pendingThreadmill;
    wizard.pendingThreadmill = -1;
  }
  list.deleteAllRows();

  const ToolTable& tools = page.thread.catalogue.tools;
  const double length = readThreadLength(page.thread);
  const ThreadmillRequest request = requestOfPage(page, length);
  const std::vector<int> listed = listedThreadmills(tools, request);
  // An empty list says in its own area why it is empty.
  page.thread.form.setText(ctl::kThreadmillList,
                           listed.empty() ? emptyListReason(tools, request, {length}) : "");
  int previousRow = -1;
  for (const int index : listed) {
    const int row = list.appendRow(rowCells(tools.at(index)), index);
    if (index == previous) {
      previousRow = row;
    }
  }
  list.selectRow(previousRow >= 0 ? previousRow : 0);
  if (list.selectedRow() >= 0) {
    wizard.selectedThreadmill = static_cast<int>(list.selectedData());
  }
  page.ui.focusControl(ctl::kThreadmillList, false);
  showPicturesOf(page, wizard.selectedThreadmill);
}

void threadmillRowChanged(const ToolPage& page) {
  WHeaderCtrl list(page.thread.form, ctl::kThreadmillList);
  if (list.selectedRow() < 0) {
    return;
  }
  const std::int64_t index = list.selectedData();
  if (index >= 0 && index < page.thread.catalogue.tools.count()) {
    showPicturesOf(page, static_cast<int>(index));
  }
}

void showThreadmillPictures(ThreadmillPictures& pictures, int typePicture, int detailPicture) {
  pictures.type_picture = typePicture;
  pictures.detail_picture = detailPicture;
}
