#include "cli/cli_commands.h"

#include <fstream>
#include <iterator>

#include "app/control_ids.h"
#include "app/language.h"
#include "cli/cli_failure.h"
#include "cli/cli_wizard.h"
#include "cli/job_choices.h"
#include "cli/job_summary.h"
#include "cli/output_files.h"
#include "output/read_back_text.h"
#include "output/setup_sheet.h"
#include "output/toolpath_picture.h"

namespace {

// The catalogue index, then the cells of the row, tab-separated.
void printThreadmillRows(const FormModel& form, std::ostream& out) {
  for (const ListEntry& row : form.control(ctl::kThreadmillList).entries) {
    out << row.data << '\t' << row.text;
    for (const std::string& cell : row.cells) {
      out << '\t' << cell;
    }
    out << '\n';
  }
}

void printAllEntries(const FormModel& form, int id, std::ostream& out) {
  const Control& list = form.control(id);
  for (const ListEntry& entry : list.entries) {
    out << entry.text << '\n';
  }
}

// The entries of a list of the current page; a list the page hides shows
// nothing.
void printEntries(const FormModel& form, int id, std::ostream& out) {
  const Control& list = form.control(id);
  if (!list.visible) {
    return;
  }
  printAllEntries(form, id, out);
}

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw CliFailure(kExitGeneration, "the NCI file '" + file.string() + "' cannot be read");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void printThreadInfo(const CliWizard& wizard, std::ostream& err) {
  if (const auto info = wizard.informationText(translateText(kThreadInfoTitle))) {
    err << *info << '\n';
  }
}

// Walks the wizard to the page that shows the list; the choices of the pages
// on the way are made as the user would make them.
void walkTo(int page, JobChoices& choices) {
  choices.chooseThread();
  if (page == 0) {
    return;
  }
  choices.next();
  choices.chooseThreadmill();
  if (page == 1) {
    return;
  }
  choices.next();
  choices.chooseMaterialAndStrategy();
}

}  // namespace

int runListCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliWizard wizard(options.global);
  JobChoices choices(wizard, options.job);
  const FormModel& form = wizard.form();
  switch (options.listTarget) {
    case ListTarget::Types:
      walkTo(0, choices);
      printEntries(form, ctl::kThreadType, out);
      break;
    case ListTarget::Diameters:
      walkTo(0, choices);
      printEntries(form, ctl::kDiameterList, out);
      break;
    case ListTarget::Pitches:
      walkTo(0, choices);
      printEntries(form, ctl::kPitch, out);
      break;
    case ListTarget::Classes:
      walkTo(0, choices);
      printEntries(form, ctl::kClass, out);
      break;
    case ListTarget::Tools:
      walkTo(0, choices);
      choices.next();
      printThreadmillRows(form, out);
      if (form.control(ctl::kThreadmillList).entries.empty()) {
        err << form.text(ctl::kThreadmillList) << '\n';
      }
      break;
    case ListTarget::Materials:
      walkTo(1, choices);
      choices.next();
      printEntries(form, ctl::kMaterial, out);
      break;
    case ListTarget::Posts:
      printAllEntries(form, ctl::kCncType, out);
      break;
  }
  wizard.controller().close();
  return kExitSuccess;
}

int runGenerateCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliWizard wizard(options.global);
  JobChoices choices(wizard, options.job);
  walkTo(2, choices);
  choices.next();
  choices.chooseOutputFormat();
  const GenerateOptions& generate = options.generate;
  wizard.ui().setShiftKeyDown(generate.info);
  try {
    choices.next();
  } catch (const CliFailure& failure) {
    // A failed post's message already ends with what its log says.
    if (failure.exitCode() == kExitGeneration && generate.info) {
      printThreadInfo(wizard, err);
    }
    throw;
  }
  if (generate.info) {
    printThreadInfo(wizard, err);
    err << readBackSummary(wizard.generation().driver().readBack()) << '\n';
  }
  const std::string ncCode = wizard.form().text(ctl::kNcCode);
  // Without a program no file is written: a setup sheet alone would describe
  // a job that has nothing to run.
  if (ncCode.empty()) {
    throw CliFailure(kExitGeneration, "no NC program was generated");
  }
  OutputFiles files;
  if (generate.output) {
    files.add(*generate.output, ncCode);
  }
  if (generate.nciCopy) {
    const auto& temporary = wizard.generation().driver().temporaryFiles();
    if (!temporary) {
      throw CliFailure(kExitGeneration, "no NCI file was written");
    }
    files.add(*generate.nciCopy, readWholeFile(temporary->nciFile));
  }
  if (generate.setupSheet) {
    files.add(*generate.setupSheet,
              renderSetupSheet(wizard.generation().setupSheet(), translateText8));
  }
  if (generate.json) {
    files.add(*generate.json, jobSummaryJson(wizard));
  }
  if (generate.svg) {
    files.add(*generate.svg, pictureSvg(wizard.generation().driver().picture()));
  }
  files.commit();
  if (!generate.output) {
    out << ncCode;
    out.flush();
  }
  wizard.controller().close();
  return kExitSuccess;
}
