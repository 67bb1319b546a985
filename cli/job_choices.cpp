#include "cli/job_choices.h"

#include "app/control_ids.h"
#include "app/form_model.h"
#include "catalogue/tool_record.h"
#include "cli/cli_failure.h"
#include "cli/cli_wizard.h"
#include "cli/list_matching.h"

namespace {

constexpr int kInternal = 0;
constexpr int kExternal = 1;

std::string joinedMessages(const std::vector<std::string>& messages) {
  std::string joined;
  for (const auto& message : messages) {
    joined += (joined.empty() ? "" : "\n") + message;
  }
  return joined;
}

}  // namespace

void JobChoices::choose(int id, int entry) {
  wizard_.controller().focusGained(id);
  wizard_.form().setChoice(id, entry);
  wizard_.controller().selectionChanged(id);
  wizard_.controller().focusLost(id);
  refuseOnMessages();
}

void JobChoices::refuseOnMessages() {
  const std::vector<std::string> errors = wizard_.takeErrors();
  if (!errors.empty()) {
    throw CliFailure(kExitRefused, joinedMessages(errors));
  }
}

void JobChoices::chooseByText(int id, const std::string& wanted, const char* what) {
  requireShown(id, what);
  const auto entry = findListEntry(wizard_.form().control(id).entries, wanted);
  if (!entry) {
    throw CliFailure(kExitUsage, std::string("no ") + what + " entry matches '" + wanted +
                                     "' (see the list command)");
  }
  choose(id, *entry);
}

void JobChoices::type(int id, const std::string& text, const char* what) {
  requireShown(id, what);
  wizard_.controller().focusGained(id);
  wizard_.form().setText(id, text);
  wizard_.controller().textChanged(id);
  wizard_.controller().focusLost(id);
  refuseOnMessages();
}

void JobChoices::requireShown(int id, const char* what) {
  if (!wizard_.form().control(id).visible) {
    throw CliFailure(kExitRefused, std::string(what) + " is not offered for these choices");
  }
}

void JobChoices::next() {
  const int before = wizard_.controller().state().currentPage;
  wizard_.takeErrors();
  wizard_.controller().nextClicked();
  const int after = wizard_.controller().state().currentPage;
  const std::vector<std::string> errors = wizard_.takeErrors();
  if (after == 4 && before != 4) {
    if (!errors.empty()) {
      throw CliFailure(kExitGeneration, joinedMessages(errors));
    }
    return;
  }
  if (!errors.empty()) {
    const std::string prefix = before == 1 ? "No threadmill fits these choices: " : "";
    throw CliFailure(kExitRefused, prefix + joinedMessages(errors));
  }
  if (after == before) {
    throw CliFailure(kExitRefused,
                     before == 1 ? "No threadmill fits these choices" : "The page cannot be left");
  }
}

void JobChoices::chooseThread() {
  FormModel& form = wizard_.form();
  if (job_.type) {
    const auto entry = findThreadType(form.control(ctl::kThreadType).entries, *job_.type);
    if (!entry) {
      throw CliFailure(kExitUsage, "no thread type matches '" + *job_.type + "' (see list types)");
    }
    choose(ctl::kThreadType, *entry);
  }
  if (job_.internal) {
    choose(ctl::kInternalExternal, *job_.internal ? kInternal : kExternal);
  }
  if (job_.diameter) {
    if (form.control(ctl::kCustomDiameter).visible) {
      type(ctl::kCustomDiameter, *job_.diameter, "The diameter");
    } else {
      chooseByText(ctl::kDiameterList, *job_.diameter, "diameter");
    }
  }
  if (job_.pitch) {
    requireShown(ctl::kPitch, "The pitch");
    const auto entry = findPitch(form.control(ctl::kPitch).entries, *job_.pitch);
    if (!entry) {
      throw CliFailure(kExitUsage, "no pitch matches '" + *job_.pitch + "' (see list pitches)");
    }
    choose(ctl::kPitch, *entry);
  }
  if (job_.toleranceClass) {
    chooseByText(ctl::kClass, *job_.toleranceClass, "class");
  }
  if (job_.rightHand) {
    requireShown(ctl::kHand, "The hand");
    choose(ctl::kHand, *job_.rightHand ? 0 : 1);
  }
  if (job_.fit) {
    const bool external = form.choice(ctl::kInternalExternal) == kExternal;
    type(external ? ctl::kFitExternal : ctl::kFitInternal, *job_.fit, "The fit");
  }
  if (job_.length) {
    type(ctl::kLengthDepth, *job_.length, "The thread length");
  }
  if (job_.drill) {
    type(ctl::kDrillHole, *job_.drill, "The drill hole or stock diameter");
  }
}

void JobChoices::chooseThreadmill() {
  if (!job_.tool) {
    return;
  }
  const auto& rows = wizard_.form().control(ctl::kThreadmillList).entries;
  const auto row = findThreadmill(rows, wizard_.catalogue().tools, *job_.tool);
  if (!row) {
    throw CliFailure(kExitUsage,
                     "no listed threadmill matches '" + *job_.tool + "' (see list tools)");
  }
  wizard_.form().setChoice(ctl::kThreadmillList, *row);
  wizard_.controller().threadmillItemChanged();
  refuseOnMessages();
}

void JobChoices::chooseMaterialAndStrategy() {
  FormModel& form = wizard_.form();
  if (job_.material) {
    const auto entry = findMaterial(form.control(ctl::kMaterial).entries, *job_.material);
    if (!entry) {
      throw CliFailure(kExitUsage,
                       "no material matches '" + *job_.material + "' (see list materials)");
    }
    choose(ctl::kMaterial, *entry);
  }
  if (job_.speed) {
    type(ctl::kCuttingSpeed, *job_.speed, "The cutting speed");
  }
  if (job_.feed) {
    type(ctl::kFeedPerTooth, *job_.feed, "The feed per tooth");
  }
  if (job_.stairs) {
    requireShown(ctl::kPassType, "The pass type");
    choose(ctl::kPassType, *job_.stairs ? 1 : 0);
  }
  if (job_.climb) {
    choose(ctl::kClimbConventional, *job_.climb ? 1 : 0);
  }
  if (job_.passes) {
    chooseByText(ctl::kPassCount, *job_.passes, "number of passes");
  }
  if (job_.pass1) {
    type(ctl::kPass1, *job_.pass1, "Pass 1");
  }
  if (job_.pass2) {
    type(ctl::kPass2, *job_.pass2, "Pass 2");
  }
  if (job_.pass3) {
    type(ctl::kPass3, *job_.pass3, "Pass 3");
  }
}

void JobChoices::chooseOutputFormat() {
  if (job_.post) {
    chooseByText(ctl::kCncType, *job_.post, "CNC type");
  }
  if (job_.metric) {
    choose(ctl::kUnit, *job_.metric ? 0 : 1);
  }
  if (job_.program) {
    type(ctl::kProgramName, *job_.program, "The program name");
  }
  if (job_.x) {
    type(ctl::kPositionX, *job_.x, "Position X");
  }
  if (job_.y) {
    type(ctl::kPositionY, *job_.y, "Position Y");
  }
  if (job_.z) {
    type(ctl::kPositionZ, *job_.z, "Position Z");
  }
  if (job_.toolNumber) {
    type(ctl::kToolNumber, *job_.toolNumber, "The tool number");
  }
  if (job_.lengthOffset) {
    type(ctl::kLengthOffset, *job_.lengthOffset, "The length offset");
  }
  if (job_.diameterOffset) {
    type(ctl::kDiameterOffset, *job_.diameterOffset, "The diameter offset");
  }
  if (job_.compensation) {
    // The list offers "Yes" only where the control has radius compensation.
    const std::string refusal = wizard_.controller().controlCompensationRefusal();
    if (*job_.compensation && !refusal.empty()) {
      throw CliFailure(kExitRefused, refusal);
    }
    choose(ctl::kRadiusCompensation, *job_.compensation ? 1 : 0);
  }
}
