#pragma once
// The threadmill and work material pages over a form model with a catalogue
// built in the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/recording_ui.h"
#include "app/window_content.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/thread_dimensions.h"
#include "tools/tool_page.h"

// A solid metric threadmill for internal and external right-hand threads of
// the product series "SP", with a neck long enough for any test thread.
inline ToolRecord metricThreadmill(double size, double pitch, double dc, const std::string& edp) {
  ToolRecord r;
  r.thread_type_text = "M";
  r.metric_size_mm = size;
  r.pitch_mm = pitch;
  r.pitch_value = pitch;
  r.product_name = "SP";
  r.edp_number = edp;
  r.dc = dc;
  r.overall_length = 60;
  r.cut_length = 2;
  r.neck_length = 40;
  r.flutes = 3;
  r.is_metric = true;
  r.internal_ok = true;
  r.external_ok = true;
  r.right_ok = true;
  r.tooth_rows = 1;
  r.region_ok = {true, true, true, true};
  r.size_label = "M" + std::to_string(static_cast<int>(size));
  return r;
}

class ToolPageTest : public ::testing::Test {
 protected:
  ToolPageTest() {
    fillFixedLists(form);
    createThreadmillColumns(form);
    setCurrentRegion(0);
  }
  ~ToolPageTest() override { setCurrentRegion(0); }

  int add(const ToolRecord& record) {
    catalogue.tools.records.push_back(record);
    return catalogue.tools.count() - 1;
  }

  // Puts a single entry into a list and chooses it, as the thread page would.
  void offer(int id, const std::string& text) {
    form.clearEntries(id);
    form.addEntry(id, text);
    form.setChoice(id, 0);
  }

  // The first page asks for a metric thread of this size and pitch.
  void chooseMetricThread(const std::string& size, const std::string& pitch, bool external) {
    form.setChoice(ctl::kThreadType, 0);
    offer(ctl::kDiameterList, size);
    offer(ctl::kPitch, pitch);
    form.setChoice(ctl::kInternalExternal, external ? 1 : 0);
  }

  std::vector<std::string> column(int id, std::size_t cell) const {
    std::vector<std::string> texts;
    for (const ListEntry& row : form.control(id).entries) {
      texts.push_back(cell == 0 ? row.text : row.cells.at(cell - 1));
    }
    return texts;
  }

  FormModel form;
  WizardState wizard;
  Catalogue catalogue;
  ThreadSpec spec;
  ThreadMemory threadMemory;
  RecordingUi ui;
  CuttingData cutting;
  ToolPageMemory memory;
  ToolPage page{{form, wizard, catalogue, spec, threadMemory}, ui, cutting, memory};
};
