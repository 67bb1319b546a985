#include "app/window_content.h"

#include <initializer_list>
#include <utility>

#include "app/control_ids.h"
#include "app/control_layout.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/material_names.h"

namespace {

// The materials of the shipped feed/speed table: name and designation as the file writes them.
constexpr std::pair<const char*, const char*> kShippedMaterials[] = {
    {"Low Carbon Steel", "<C0.25%"},
    {"Medium Carbon Steel", "C0.25% to C0.45%"},
    {"High Carbon Steel", ">C0.45%"},
    {"Alloy Steel", "SCM"},
    {"Hardened Steel", "25 to 45HRC"},
    {"Hardened Steel", "45 to 55HRC"},
    {"Hardened Steel", "50 to 60HRC"},
    {"Stainless Steel", "SUS"},
    {"Tool Steel", "SKD"},
    {"Cast Steel", "SC"},
    {"Cast Iron", "FC"},
    {"Ductile Cast Iron", "FCD"},
    {"Copper", "Cu"},
    {"Brass", "Bs"},
    {"Brass Casting", "BsC"},
    {"Bronze", "PB"},
    {"Alluminum Rolled", "AL"},
    {"Alluminum Alloy Casting", "AC, ADC"},
    {"Magnesium Alloy Casting", "MC"},
    {"Zinc Alloy Casting", "ZDC"},
    {"Titanium Alloy", "Ti - 6AL - 4V"},
    {"Nickel Alloy", "Inconel"},
    {"Thermo Setting Plastic", "Hard.23"},
    {"Thermo Plastic", "Hard.24"},
};

void fillTranslated(FormModel& form, int id, std::initializer_list<const char*> keys) {
  form.clearEntries(id);
  for (const char* key : keys) {
    form.addEntry(id, translateText(key));
  }
}

}  // namespace

void applyTranslatedLabels(FormModel& form) {
  for (const ControlLayout& layout : controlLayouts()) {
    if (layout.labelKey != nullptr) {
      form.setLabelText(layout.id, translateText(layout.labelKey));
    }
  }
}

void fillFixedLists(FormModel& form) {
  fillTranslated(
      form, ctl::kThreadType,
      {"M ( Metric )", "M Custom ( Metric )", "U ( Unified )", "Rc ( Internal taper pipe threads )",
       "PT ( Taper pipe threads )", "NPT ( American Pipe Threads )",
       "NPTF ( American dryseal pipe threads )", "G ( Parallel pipe threads )",
       "PF ( Parallel pipe threads )", "PS ( Internal parallel pipe threads )",
       "RP ( Internal parallel pipe threads )", "R ( External taper pipe threads )"});
  fillTranslated(form, ctl::kInternalExternal, {"Internal", "External"});
  fillTranslated(form, ctl::kHand, {"Right Handed ( CW )", "Left Handed ( CCW )"});
  fillTranslated(form, ctl::kUnit, {"Metric", "Inch"});
  fillTranslated(form, ctl::kClimbConventional, {"Conventional Milling", "Climb Milling"});
  fillTranslated(form, ctl::kPassType, {"Continuous", "Stairs"});
  form.clearEntries(ctl::kPassCount);
  for (const char* count : {"1", "2", "3", "4"}) {
    form.addEntry(ctl::kPassCount, count);
  }
  fillTranslated(form, ctl::kRadiusCompensation, {"No ( Tool Tip )", "Yes ( Tool peripheral )"});
  // Until page 2 rebuilds the list from the catalogue, it holds the shipped materials, named
  // as the rebuilt list names them: the stored position then finds its material again in
  // whatever language the program runs.
  form.clearEntries(ctl::kMaterial);
  for (const auto& [name, designation] : kShippedMaterials) {
    form.addEntry(ctl::kMaterial, materialEntryText(name, designation));
  }

  for (int id : {ctl::kPositionX, ctl::kPositionY, ctl::kPositionZ}) {
    form.setText(id, "0");
  }
  form.setText(ctl::kProgramName, "1001");
  for (int id : {ctl::kDiameterOffset, ctl::kLengthOffset, ctl::kToolNumber}) {
    form.setText(id, "1");
  }
  for (int id : {ctl::kPass1, ctl::kPass2, ctl::kPass3}) {
    form.setText(id, "85");
  }
}

void createThreadmillColumns(FormModel& form) {
  struct Column {
    const char* key;
    const char* unitSuffix;  // the catalogue gives every length in millimetres
    int widthPercent;
    bool rightAligned;
  };
  std::vector<ReportColumn> columns;
  for (const Column& column : {Column{"Type", "", 9, false}, Column{"Product Name", "", 16, false},
                               Column{"Body", "", 16, false}, Column{"Insert / EDP", "", 17, false},
                               Column{"Dc", " (mm)", 9, true}, Column{"L", " (mm)", 8, true},
                               Column{"Lc", " (mm)", 8, true}, Column{"L1", " (mm)", 8, true},
                               Column{"Flutes", "", 0, true}}) {
    columns.push_back(
        {translateText(column.key) + column.unitSuffix, column.widthPercent, column.rightAligned});
  }
  form.setColumns(ctl::kThreadmillList, std::move(columns));
}
