#include "thread/thread_computation.h"

#include <cmath>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/number_syntax.h"
#include "app/value_text.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/available_classes.h"
#include "thread/length_text.h"
#include "thread/record_measures.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_types.h"
#include "util/units.h"

namespace {

constexpr double kSameValue = 0.00001;
constexpr int kRightHand = 0;
constexpr int kLeftHand = 1;
constexpr int kInternal = 0;
constexpr int kExternal = 1;

bool same(double a, double b) {
  return std::abs(a - b) < kSameValue;
}

// Hands and kinds that the threadmills of the chosen type, size and pitch can cut.
struct Capabilities {
  bool internal = false;
  bool external = false;
  bool right = false;
  bool left = false;
};

struct DefiningRecord {
  int index = -1;  // -1 when no threadmill fits
  Capabilities can;
};

// A custom metric thread borrows the largest metric threadmill of its pitch
// below its diameter as the template record, so that the later pages have a
// profile to work with.
void fillTemplateForCustomThread(const ThreadPage& page, double pitch, double diameter) {
  std::vector<ToolRecord>& records = page.catalogue.tools.records;
  int& first = page.memory.firstMetricRecord;
  if (first == ThreadMemory::kNotSearched) {
    first = 0;
    while (first < static_cast<int>(records.size()) &&
           records[first].thread_type != kThreadTypeMetric) {
      ++first;
    }
  }
  for (int i = first;
       i < static_cast<int>(records.size()) && records[i].thread_type == kThreadTypeMetric; ++i) {
    if (same(records[i].pitchInMm(), pitch) && recordDiameterMm(records[i]) < diameter) {
      records[0] = records[i];
    }
  }
  records[0].metric_size_mm = diameter;
  records[0].thread_type = kThreadTypeMetricCustom;
}

// The threadmill of the exact size, else the first one not above the size.
DefiningRecord findDefiningRecord(const ToolTable& tools, int type, double pitch, double diameter) {
  DefiningRecord found;
  int exact = -1;
  for (int i = 1; i < tools.count(); ++i) {
    const ToolRecord& record = tools.records[i];
    if (record.thread_type != type || !same(record.pitch_value, pitch)) {
      continue;
    }
    const double size = recordSize(record);
    if (size > diameter && !same(size, diameter)) {
      continue;
    }
    if (found.index < 0) {
      found.index = i;
    }
    if (exact < 0 && same(size, diameter)) {
      exact = i;
    }
    found.can.internal |= record.internal_ok;
    found.can.external |= record.external_ok;
    found.can.right |= record.right_ok;
    found.can.left |= record.left_ok;
  }
  if (exact >= 0) {
    found.index = exact;
  }
  return found;
}

void takeThreadFrom(const ThreadPage& page, int index, bool custom, double diameter) {
  const ToolRecord& record = page.catalogue.tools.records[index];
  page.wizard.selectedThreadmill = index;
  ThreadSpec& spec = page.spec;
  spec.thread_tool = index;
  spec.nominal_diameter_mm = custom ? diameter : recordDiameterMm(record);
  spec.pipe_rprg = record.pipe_rprg;
  spec.gauge_diameter = record.gauge_diameter;
  spec.gauge_length = record.gauge_length;
  spec.ext_length = record.ext_length;
  spec.int_depth = record.int_depth;
  spec.gauge_finish_diameter = record.gauge_finish_diameter;
}

// The hand list: both hands free the list (a list that was locked starts again
// at right hand); otherwise the list is locked on the one hand possible.
void offerHands(FormModel& form, bool right, bool left) {
  if (right && left) {
    if (!form.control(ctl::kHand).enabled) {
      form.setEnabled(ctl::kHand, true);
      form.setChoice(ctl::kHand, kRightHand);
    }
    return;
  }
  form.setEnabled(ctl::kHand, false);
  form.setChoice(ctl::kHand, left ? kLeftHand : kRightHand);
}

// The internal / external list: both kinds free the list with its choice kept;
// otherwise the list is locked on the one kind possible.
void offerKinds(FormModel& form, bool internal, bool external) {
  if (internal && external) {
    form.setEnabled(ctl::kInternalExternal, true);
    return;
  }
  form.setEnabled(ctl::kInternalExternal, false);
  if (internal || external) {
    form.setChoice(ctl::kInternalExternal, external ? kExternal : kInternal);
  }
}

void updateClassList(FormModel& form, ClassSet available) {
  ClassSet shown = 0;
  for (const ListEntry& entry : form.control(ctl::kClass).entries) {
    shown |= classBits(entry.text);
  }
  if (shown == available) {
    return;
  }
  form.clearEntries(ctl::kClass);
  for (const std::string& name : classNames(available)) {
    form.addEntry(ctl::kClass, name);
  }
  // The second class is the usual one (6H, 6g, 2A, 2B).
  form.setChoice(ctl::kClass, form.control(ctl::kClass).entries.size() > 1 ? 1 : -1);
}

double drillDefault(const ToolRecord& tool, bool internal) {
  if (internal) {
    return tool.drill_diameter;
  }
  if (tool.inch_size_2 == 0) {
    return recordSize(tool);
  }
  if (tool.is_metric) {
    return recordDiameterMm(tool);
  }
  if (tool.metric_size_mm > 0) {
    return tool.metric_size_mm / kMillimetresPerInch;
  }
  if (tool.inch_size > 0) {
    return tool.inch_size;
  }
  if (tool.gauge_diameter > 0) {
    return tool.gauge_diameter / kMillimetresPerInch;
  }
  if (tool.inch_size_2 > 0) {
    return tool.inch_size_2;
  }
  return tool.numbered_size >= 0 ? numberedSizeInches(tool.numbered_size) : 0.0;
}

DrillDefaultKey currentDrillKey(const FormModel& form) {
  DrillDefaultKey key;
  key.threadType = form.choice(ctl::kThreadType);
  key.toleranceClass = form.choice(ctl::kClass);
  key.diameter = form.choice(ctl::kDiameterList);
  key.internalExternal = form.choice(ctl::kInternalExternal);
  key.fitInternal = fieldValue(form, ctl::kFitInternal, false, false);
  key.fitExternal = fieldValue(form, ctl::kFitExternal, false, false);
  key.pitch = form.choice(ctl::kPitch);
  return key;
}

}  // namespace

void computeThread(const ThreadPage& page) {
  FormModel& form = page.form;
  const int typeRead = threadTypeOfChoice(form.choice(ctl::kThreadType));
  const double pitch = fieldValue(form, ctl::kPitch, false, false);
  const double diameter = nominalThreadDiameter(form);

  const bool custom = typeRead == kThreadTypeMetricCustom;
  if (custom) {
    fillTemplateForCustomThread(page, pitch, diameter);
  }
  const int type = custom ? kThreadTypeMetric : typeRead;

  const DefiningRecord defining = findDefiningRecord(page.catalogue.tools, type, pitch, diameter);
  if (defining.index < 0) {
    return;
  }
  const int currentPage = page.wizard.currentPage;
  if (currentPage == 0 || currentPage == -1) {
    takeThreadFrom(page, defining.index, custom, diameter);
  }

  const Capabilities& can = defining.can;
  offerHands(form, can.right, can.left);
  offerKinds(form, can.internal, can.external);

  const bool externalChosen = form.choice(ctl::kInternalExternal) != kInternal;
  form.setLabelText(ctl::kDrillHole,
                    translateText(externalChosen ? "Stock Diameter" : "Drill Hole Diameter"));

  const bool internal = !can.external || (can.internal && !externalChosen);
  const bool toleranced = isTolerancedType(typeRead);
  const bool onPage = currentPage == 0;
  const bool customShown = form.choice(ctl::kThreadType) == kThreadTypeMetricCustom;
  form.showControl(ctl::kClass, toleranced && onPage);
  form.showControl(ctl::kFitInternal, toleranced && onPage && internal);
  form.showControl(ctl::kFitExternal, toleranced && onPage && !internal);
  form.showControl(ctl::kCustomDiameter, onPage && customShown);
  form.showControl(ctl::kDiameterList, onPage && !customShown);

  const ToolRecord& tool = page.catalogue.tools.at(page.wizard.selectedThreadmill);
  if (toleranced) {
    updateClassList(form,
                    availableClasses(tool.is_metric, !internal, pitch, recordDiameterMm(tool)));
  }

  const DrillDefaultKey key = currentDrillKey(form);
  if (!custom && key != page.memory.drillDefault) {
    page.memory.drillDefault = key;
    form.setText(ctl::kDrillHole, formatLength(drillDefault(tool, internal), tool.is_metric));
    return;
  }
  const double drill = lengthInToolUnit(form.text(ctl::kDrillHole), tool.is_metric);
  form.setText(ctl::kDrillHole, formatLength(drill, tool.is_metric));
}

double readThreadLength(const ThreadPage& page) {
  computeThread(page);
  const ToolRecord& tool = page.catalogue.tools.at(page.wizard.selectedThreadmill);
  const std::string& typed = page.form.text(ctl::kLengthDepth);
  const double length = lengthInToolUnit(typed, tool.is_metric);
  // A text that is no length stays as typed, for "Next >" to refuse it:
  // re-showing "15abc" as "15.00 mm" would make a different job of it unseen.
  if (isLengthText(eightBitText(typed))) {
    const std::string shown =
        formatNumber(length, false, tool.is_metric ? -2 : -4) + (tool.is_metric ? " mm" : " in");
    page.form.setText(ctl::kLengthDepth, shown);
  }
  return tool.is_metric ? length : length * kMillimetresPerInch;
}

bool threadIsInternal(const FormModel& form, const ToolRecord& selected) {
  if (!selected.external_ok) {
    return true;
  }
  if (!selected.internal_ok) {
    return false;
  }
  return form.choice(ctl::kInternalExternal) == kInternal;
}
