#pragma once
// The first wizard page over a form model with a catalogue built in the test.

#include <gtest/gtest.h>

#include <string>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_page.h"
#include "thread/thread_types.h"

// A solid metric threadmill for internal and external right-hand threads.
inline ToolRecord metricThreadmill(double size, double pitch) {
  ToolRecord r;
  r.thread_type_text = "M";
  r.thread_type = kThreadTypeMetric;
  r.metric_size_mm = size;
  r.pitch_mm = pitch;
  r.pitch_value = pitch;
  r.is_metric = true;
  r.internal_ok = true;
  r.external_ok = true;
  r.right_ok = true;
  r.dc = size * 0.75;
  r.profile_angle = 60;
  r.profile_tip = 0.1;
  r.drill_diameter = size - pitch;
  char label[32];
  std::snprintf(label, sizeof label, "M%g", size);
  r.size_label = label;
  return r;
}

// An inch Unified threadmill of a fractional size.
inline ToolRecord unifiedThreadmill(double inches, double tpi, const std::string& label) {
  ToolRecord r;
  r.thread_type_text = "U";
  r.thread_type = kThreadTypeUnified;
  r.inch_size = inches;
  r.tpi = tpi;
  r.pitch_value = tpi;
  r.internal_ok = true;
  r.external_ok = true;
  r.right_ok = true;
  r.dc = inches * 25.4 * 0.75;
  r.profile_angle = 60;
  r.drill_diameter = inches * 0.8;
  r.size_label = label;
  return r;
}

// An inch pipe threadmill of the given type.
inline ToolRecord pipeThreadmill(const std::string& typeText, double inches, double tpi,
                                 const std::string& label) {
  ToolRecord r = unifiedThreadmill(inches, tpi, label);
  r.thread_type_text = typeText;
  r.thread_type = threadTypeCode(typeText);
  r.inch_size = 0;
  r.inch_size_2 = inches;
  r.gauge_diameter = inches * 25.4 + 2;
  return r;
}

class ThreadPageTest : public ::testing::Test {
 protected:
  ThreadPageTest() {
    for (const ThreadTypeEntry& type : threadTypes()) {
      form.addEntry(ctl::kThreadType, std::string(type.list_text));
    }
    form.addEntry(ctl::kInternalExternal, "Internal");
    form.addEntry(ctl::kInternalExternal, "External");
    form.addEntry(ctl::kHand, "Right Handed ( CW )");
    form.addEntry(ctl::kHand, "Left Handed ( CCW )");
    form.setChoice(ctl::kThreadType, 0);
    form.setChoice(ctl::kInternalExternal, 0);
    form.setChoice(ctl::kHand, 0);
    form.setText(ctl::kLengthDepth, "10 mm");
    form.setText(ctl::kDrillHole, "10 mm");
    form.setText(ctl::kFitInternal, "75");
    form.setText(ctl::kFitExternal, "25");
    form.setText(ctl::kCustomDiameter, "10");
    wizard.currentPage = 0;
  }

  int add(const ToolRecord& record) {
    catalogue.tools.records.push_back(record);
    return catalogue.tools.count() - 1;
  }

  // Puts a single entry into a list and chooses it, as the page lists would.
  void offer(int id, const std::string& text) {
    form.clearEntries(id);
    form.addEntry(id, text);
    form.setChoice(id, 0);
  }

  const ToolRecord& selected() const { return catalogue.tools.at(wizard.selectedThreadmill); }

  std::vector<std::string> entryTexts(int id) const {
    std::vector<std::string> texts;
    for (const ListEntry& entry : form.control(id).entries) {
      texts.push_back(entry.text);
    }
    return texts;
  }

  FormModel form;
  WizardState wizard;
  Catalogue catalogue;
  ThreadSpec spec;
  ThreadMemory memory;
  ThreadPage page{form, wizard, catalogue, spec, memory};
};
