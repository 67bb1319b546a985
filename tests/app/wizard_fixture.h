#pragma once
// A wizard over the form model with a recording platform, an in-memory store
// and hooks that record their calls and fill the lists the way the page
// computations would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/recording_ui.h"
#include "app/settings_store.h"
#include "app/wizard_controller.h"

class WizardTest : public ::testing::Test {
 protected:
  WizardTest() : controller(form, ui, store, recordingHooks()) {}
  ~WizardTest() override {
    setCurrentLanguage(0);
    setCurrentRegion(0);
  }

  WizardHooks recordingHooks() {
    WizardHooks hooks;
    const auto record = [this](const char* name) {
      return [this, name] { calls.emplace_back(name); };
    };
    hooks.loadCatalogues = record("loadCatalogues");
    hooks.fillCncTypes = [this] {
      calls.emplace_back("fillCncTypes");
      for (const std::string& type : cncTypes) {
        form.addEntry(ctl::kCncType, type);
      }
    };
    hooks.rebuildThreadTypeLists = [this] {
      calls.emplace_back("rebuildThreadTypeLists");
      form.clearEntries(ctl::kDiameterList);
      form.addEntry(ctl::kDiameterList, "M10");
      form.addEntry(ctl::kDiameterList, "M12");
      form.clearEntries(ctl::kClass);
      form.addEntry(ctl::kClass, "6G");
      form.addEntry(ctl::kClass, "6H");
    };
    hooks.rebuildPitchList = [this] {
      calls.emplace_back("rebuildPitchList");
      form.clearEntries(ctl::kPitch);
      form.addEntry(ctl::kPitch, "1.5");
      form.addEntry(ctl::kPitch, "1.25");
    };
    hooks.computeThread = record("computeThread");
    hooks.reshowThreadLength = record("reshowThreadLength");
    hooks.threadDiameterMm = [this] { return threadDiameter; };
    hooks.fillThreadmillList = [this] {
      calls.emplace_back("fillThreadmillList");
      form.clearEntries(ctl::kThreadmillList);
      for (int catalogueIndex : threadmills) {
        form.addRow(ctl::kThreadmillList, {"Solid", "tool " + std::to_string(catalogueIndex)},
                    catalogueIndex);
      }
    };
    hooks.showThreadmillPictures = record("showThreadmillPictures");
    hooks.refreshBanner = record("refreshBanner");
    hooks.rebuildMaterialList = record("rebuildMaterialList");
    hooks.computeCuttingData = record("computeCuttingData");
    hooks.computePassData = record("computePassData");
    hooks.computeRprg = [this] { return rprg; };
    hooks.selectedToolIsMetric = [this] { return metricTool; };
    hooks.generate = [this] {
      calls.emplace_back("generate");
      waitCursorDuringGeneration = ui.waitCursorShown();
      programBeforeGeneration = form.text(ctl::kNcCode);
      // A failing generation leaves the field as it finds it, so that only
      // the controller can be the one that empties it.
      if (!generatedProgram.empty()) {
        form.setText(ctl::kNcCode, generatedProgram);
      }
    };
    hooks.copyNcCode = [this] {
      calls.emplace_back("copyNcCode");
      return copyKeepsProgram;
    };
    hooks.saveNcCode = [this] {
      calls.emplace_back("saveNcCode");
      return saveKeepsProgram;
    };
    hooks.showAboutDialog = [this] {
      calls.emplace_back("showAboutDialog");
      setCurrentRegion(regionAfterAbout);
      controller.state().restartRequested = restartAfterAbout;
    };
    hooks.closeWindow = record("closeWindow");
    hooks.deleteTemporaryFiles = record("deleteTemporaryFiles");
    return hooks;
  }

  void startUp() { controller.startUp({}, "en_US.UTF-8"); }

  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  // Clicks Next until the given page; each click must move on one page.
  void goToPage(int page) {
    for (int from = controller.state().currentPage; from < page; ++from) {
      controller.nextClicked();
      ASSERT_EQ(controller.state().currentPage, from + 1) << "stuck on page " << from;
    }
  }

  FormModel form;
  RecordingUi ui;
  MemorySettingsStore store;
  std::vector<std::string> cncTypes{"HAAS", "FANUC", "Heidenhain"};
  std::vector<int> threadmills{12, 7};
  double threadDiameter = 10;
  double rprg = 0.1234;
  bool metricTool = true;
  int regionAfterAbout = 0;
  bool restartAfterAbout = false;
  bool waitCursorDuringGeneration = false;
  // What the generation writes into the NC code field; empty: it fails.
  std::string generatedProgram = "%\nO1001\nM30\n%\n";
  std::string programBeforeGeneration;
  // Whether Copy and Save get the program to the clipboard or a file.
  bool copyKeepsProgram = true;
  bool saveKeepsProgram = true;
  std::vector<std::string> calls;
  WizardController controller;
};
