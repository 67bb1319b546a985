#include "tools/cutting_conditions.h"

#include <cstdio>
#include <numbers>
#include <string>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/material_names.h"
#include "app/text_case.h"
#include "app/value_text.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_types.h"

namespace {

constexpr int kWorkMaterialPage = 2;
constexpr double kFeetPerMetre = 3.280839895013124;
// Threadmills with more than two rows of teeth can cut a taper stair-wise.
constexpr double kStairsNeedsRows = 2;

const ToolRecord& selectedThreadmill(const ToolPage& page) {
  return page.thread.catalogue.tools.at(page.thread.wizard.selectedThreadmill);
}

std::string printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void showStrategyFields(const ToolPage& page) {
  FormModel& form = page.thread.form;
  const bool onPage = page.thread.wizard.currentPage == kWorkMaterialPage;
  const double passes = fieldValue(form, ctl::kPassCount, false, false);
  const auto show = [&](int id, bool shown) { form.showControl(id, onPage && shown); };
  show(ctl::kPass1, passes >= 2);
  show(ctl::kPass1Percent, passes >= 2);
  show(ctl::kPass2, passes >= 3);
  show(ctl::kPass2Percent, passes >= 3);
  show(ctl::kPass3, passes >= 4);
  show(ctl::kPass3Percent, passes >= 4);
  show(ctl::kClimbConventional, true);
  show(ctl::kPassCount, true);
  show(ctl::kPassType, selectedThreadmill(page).tooth_rows > kStairsNeedsRows);
}

// The middle of a range from the table.
double middle(double low, double high) {
  return low + (high - low) * 0.5;
}

void proposeSpeedAndFeed(const ToolPage& page, int row, int product) {
  ToolPageMemory& memory = page.memory;
  const int threadmill = page.thread.wizard.selectedThreadmill;
  if (memory.proposed_threadmill == threadmill && memory.proposed_row == row) {
    return;
  }
  memory.proposed_threadmill = threadmill;
  memory.proposed_row = row;
  const FeedSpeedRecord& r = page.thread.catalogue.feed_speed.record(row, product);
  FormModel& form = page.thread.form;
  form.setText(ctl::kCuttingSpeed, formatNumber(middle(r.speed_min, r.speed_max), false, 0) + " " +
                                       translateText("m/min"));
  form.setText(ctl::kFeedPerTooth, formatNumber(middle(r.feed_min, r.feed_max), false, 0) + " " +
                                       translateText("mm/tooth"));
}

void computeSpeedAndFeedRate(const ToolPage& page) {
  FormModel& form = page.thread.form;
  const double vc = fieldValue(form, ctl::kCuttingSpeed, false, false);
  const double fz = fieldValue(form, ctl::kFeedPerTooth, false, false);
  page.cutting.cutting_speed = vc;
  page.cutting.feed_per_tooth = fz;

  const ToolRecord& tool = selectedThreadmill(page);
  double toolDiameter = tool.dc;
  double threadDiameter = page.thread.spec.nominal_diameter_mm;
  if (isTaperType(tool.thread_type) && tool.gauge_diameter > 0) {
    // On a taper the tool's reference tooth and the thread's diameter both
    // move along the 1:16 cone.
    toolDiameter -= tool.pitchInMm() * tool.tooth_rows * kTaperDiameterPerLength;
    threadDiameter =
        page.thread.spec.gauge_diameter - readThreadLength(page.thread) * kTaperDiameterPerLength;
  }
  // A threadmill or thread without a diameter gives no speed rather than an
  // infinite one.
  const double spindleSpeed = toolDiameter > 0 ? vc * 1000 / (toolDiameter * std::numbers::pi) : 0;
  const double side = threadIsInternal(form, tool) ? -toolDiameter : toolDiameter;
  const double feedRate = threadDiameter > 0 ? spindleSpeed * fz * tool.flutes *
                                                   (threadDiameter + side) / threadDiameter
                                             : 0;

  form.setText(ctl::kHiddenSpeed, printed("%.0f rpm", spindleSpeed));
  if (tool.is_metric) {
    form.setLabelText(ctl::kHiddenFeedRate, translateText("Feed Rate ( m/min )"));
    form.setText(ctl::kHiddenFeedRate, printed("%.0f m/min", feedRate));
  } else {
    form.setLabelText(ctl::kHiddenFeedRate, translateText("Feed Rate ( ft/min )"));
    form.setText(ctl::kHiddenFeedRate, printed("%.0f ft/min", feedRate * kFeetPerMetre));
  }
}

}  // namespace

void rebuildMaterialList(const ToolPage& page) {
  FormModel& form = page.thread.form;
  const std::string kept = form.chosenEntryText(ctl::kMaterial);
  form.clearEntries(ctl::kMaterial);

  const FeedSpeedTable& table = page.thread.catalogue.feed_speed;
  const std::string& product = selectedThreadmill(page).product_name;
  const int column = std::max(0, table.findProduct(product));
  if (column < table.product_count) {
    for (int row = 0; row < table.rowCount(); ++row) {
      const FeedSpeedRecord& r = table.record(row, column);
      if (equalsIgnoringCase(r.product_name, product) && r.speed_min > 0 && r.speed_max > 0) {
        form.addEntry(ctl::kMaterial, materialEntryText(r.material_name, r.material_code), row);
      }
    }
  }
  const std::vector<ListEntry>& entries = form.control(ctl::kMaterial).entries;
  int chosen = 0;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[static_cast<std::size_t>(i)].text == kept) {
      chosen = i;
      break;
    }
  }
  form.setChoice(ctl::kMaterial, chosen);
}

void computeCuttingData(const ToolPage& page) {
  showStrategyFields(page);
  FormModel& form = page.thread.form;
  if (form.control(ctl::kMaterial).entries.empty()) {
    return;
  }
  if (form.choice(ctl::kMaterial) < 0) {
    form.setChoice(ctl::kMaterial, 0);
  }
  const std::int64_t row = form.choiceData(ctl::kMaterial);
  const FeedSpeedTable& table = page.thread.catalogue.feed_speed;
  const int product = table.findProduct(selectedThreadmill(page).product_name);
  if (product < 0 || row < 0 || row >= table.rowCount()) {
    return;
  }
  // Field changes can run this before the page is first shown; the values
  // remembered from the last run stay until the page proposes its own.
  if (page.thread.wizard.currentPage == kWorkMaterialPage) {
    proposeSpeedAndFeed(page, static_cast<int>(row), product);
  }
  computeSpeedAndFeedRate(page);
}
