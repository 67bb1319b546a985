#include "cli/job_summary.h"

#include <limits>

#include "app/wizard_controller.h"
#include "catalogue/tool_record.h"
#include "cli/cli_wizard.h"
#include "cli/json_writer.h"
#include "output/read_back_text.h"
#include "thread/compensation.h"
#include "thread/thread_dimensions.h"

namespace {

void writeTool(JsonWriter& json, int index, const ToolRecord& tool,
               const ToolpathParameters& parameters) {
  json.key("tool");
  json.beginObject();
  json.key("index");
  json.value(index);
  json.key("product");
  json.value(tool.product_name);
  json.key("edp");
  json.value(tool.edp_number);
  json.key("body");
  json.value(tool.body_name);
  json.key("insert");
  json.value(tool.insert_name);
  json.key("dc_mm");
  json.value(tool.dc);
  json.key("comp_diameter_mm");
  json.value(parameters.toolCompDiameter);
  json.key("pitch_mm");
  json.value(parameters.toolPitch);
  json.key("flutes");
  json.value(tool.flutes);
  json.key("tooth_rows");
  json.value(tool.tooth_rows);
  json.endObject();
}

void writeThread(JsonWriter& json, const ThreadSpec& spec, const ToolpathParameters& parameters) {
  json.key("thread");
  json.beginObject();
  json.key("nominal_diameter_mm");
  json.value(spec.nominal_diameter_mm);
  json.key("depth_mm");
  json.value(parameters.depth);
  json.key("internal");
  json.value(!parameters.external);
  json.key("right_hand");
  json.value(parameters.rightHand);
  json.key("climb");
  json.value(parameters.climb);
  json.key("stairs");
  json.value(parameters.stairs);
  json.key("taper_angle_deg");
  json.value(parameters.taperAngle);
  json.endObject();
}

// The posted program read back: how far its tool centre strays from the
// toolpath (null when it could not be read), and the verdict.
void writeReadBack(JsonWriter& json, const readback::ReadBackReport& report) {
  json.key("verified_max_deviation_mm");
  json.value(report.read ? report.maxDeviationMm : std::numeric_limits<double>::quiet_NaN());
  json.key("verified_limit_mm");
  json.value(report.limitMm);
  json.key("read_back_follows");
  json.value(report.withinLimit());
  json.key("read_back");
  json.value(readBackSummary(report));
}

}  // namespace

std::string jobSummaryJson(CliWizard& wizard) {
  const GenerationDriver& driver = wizard.generation().driver();
  const ToolpathParameters& parameters = driver.parameters();
  const int toolIndex = wizard.controller().state().selectedThreadmill;
  const ToolRecord& tool = wizard.catalogue().tools.at(toolIndex);

  JsonWriter json;
  json.beginObject();
  json.key("cycle_time_s");
  json.value(driver.cycleTime());
  json.key("spindle_rpm");
  json.value(parameters.spindleSpeed);
  json.key("feed_rate_mm_min");
  json.value(parameters.feedRate);
  json.key("rprg_mm");
  json.value(computeRprg(wizard.form(), tool, wizard.threadSpec()));
  writeTool(json, toolIndex, tool, parameters);
  writeThread(json, wizard.threadSpec(), parameters);
  json.key("start_diameter_mm");
  json.value(parameters.startDiameter);
  json.key("finish_diameter_mm");
  json.value(parameters.finishDiameter);
  json.key("finish_actual_diameter_mm");
  json.value(parameters.finishActualDiameter);
  json.key("pass_diameters_mm");
  json.beginArray();
  for (int pass = 0; pass < parameters.passCount && pass < kMaxPasses; ++pass) {
    json.value(parameters.passDiameter[static_cast<std::size_t>(pass)]);
  }
  json.endArray();
  json.key("top_mm");
  json.value(parameters.top);
  json.key("position_mm");
  json.beginArray();
  json.value(parameters.positionX);
  json.value(parameters.positionY);
  json.endArray();
  json.key("metric_output");
  json.value(parameters.metricOutput);
  json.key("compensation");
  json.value(parameters.radiusCompensation);
  json.key("post");
  json.value(parameters.postName);
  writeReadBack(json, driver.readBack());
  json.endObject();
  return json.text() + "\n";
}
