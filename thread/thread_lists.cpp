#include "thread/thread_lists.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/value_text.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/thread_computation.h"
#include "thread/thread_types.h"
#include "thread/unified_series.h"
#include "util/units.h"

namespace {

constexpr double kSameValue = 0.00001;
constexpr int kExternal = 1;

// Chooses the entry whose text is exactly the kept one, else the first entry.
void chooseKeptEntry(FormModel& form, int id, const std::string& kept) {
  const std::vector<ListEntry>& entries = form.control(id).entries;
  int chosen = 0;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].text == kept) {
      chosen = i;
      break;
    }
  }
  form.setChoice(id, chosen);
}

std::string pitchText(double pitch) {
  return formatNumber(pitch, false, 0);
}

// A Unified pitch carries its series, as in "20 (UNC )".
std::string unifiedPitchText(const ToolRecord& record) {
  const std::optional<std::string_view> series =
      unifiedSeriesDesignation(record.inch_size * kMillimetresPerInch, record.pitch_value);
  std::string text = pitchText(record.pitch_value);
  if (series) {
    text += " (" + std::string(*series) + " )";
  }
  return text;
}

void addCatalogueSizes(FormModel& form, const ToolTable& tools, int type) {
  const std::string* last = nullptr;
  for (const ToolRecord& record : tools.records) {
    if (record.thread_type != type || (last != nullptr && *last == record.size_label)) {
      continue;
    }
    form.addEntry(ctl::kDiameterList, record.size_label);
    last = &record.size_label;
  }
}

void addCataloguePitches(FormModel& form, const ToolTable& tools, int type,
                         const std::string& size) {
  std::optional<double> last;
  for (const ToolRecord& record : tools.records) {
    if (record.thread_type != type || record.size_label != size ||
        (last && std::abs(*last - record.pitch_value) < kSameValue)) {
      continue;
    }
    form.addEntry(ctl::kPitch, type == kThreadTypeUnified ? unifiedPitchText(record)
                                                          : pitchText(record.pitch_value));
    last = record.pitch_value;
  }
}

// Pipe threads start with the threadmill's own length of an external thread or
// depth of an internal one, in its unit.
void putDefaultPipeLength(const ThreadPage& page) {
  const ToolRecord& tool = page.catalogue.tools.at(page.wizard.selectedThreadmill);
  const bool external = page.form.choice(ctl::kInternalExternal) == kExternal;
  double length = external ? tool.ext_length : tool.int_depth;
  if (!tool.is_metric) {
    length /= kMillimetresPerInch;
  }
  page.form.setText(ctl::kLengthDepth, formatNumber(length, true, tool.is_metric ? -2 : -4) +
                                           (tool.is_metric ? " mm" : " in"));
}

}  // namespace

void fillDiameterList(const ThreadPage& page) {
  FormModel& form = page.form;
  readThreadLength(page);
  const std::string keptDiameter = form.chosenEntryText(ctl::kDiameterList);

  form.clearEntries(ctl::kDiameterList);
  const int type = threadTypeOfChoice(form.choice(ctl::kThreadType));
  const bool custom = type == kThreadTypeMetricCustom;
  form.showControl(ctl::kCustomDiameter, custom);
  form.showControl(ctl::kDiameterList, !custom);
  if (!custom) {
    addCatalogueSizes(form, page.catalogue.tools, type);
  }
  chooseKeptEntry(form, ctl::kDiameterList, keptDiameter);

  fillPitchList(page);
  readThreadLength(page);
}

void fillPitchList(const ThreadPage& page) {
  FormModel& form = page.form;
  const std::string keptPitch = form.chosenEntryText(ctl::kPitch);
  const std::string keptDiameter = form.chosenEntryText(ctl::kDiameterList);
  form.clearEntries(ctl::kPitch);

  const int type = threadTypeOfChoice(form.choice(ctl::kThreadType));
  form.setLabelText(ctl::kPitch,
                    translateText(measuresPitchInThreadsPerInch(type) ? "TPI" : "Pitch (P)"));
  if (type == kThreadTypeMetricCustom) {
    for (double pitch : page.catalogue.custom_pitches.pitches_mm) {
      if (pitch == 0) {
        break;  // a 0 ends the list
      }
      form.addEntry(ctl::kPitch, pitchText(pitch));
    }
  } else {
    addCataloguePitches(form, page.catalogue.tools, type, keptDiameter);
  }
  chooseKeptEntry(form, ctl::kPitch, keptPitch);

  computeThread(page);
  if (hasDefaultPipeLength(type)) {
    putDefaultPipeLength(page);
  }
}
