#include "thread_cases.h"

namespace {

using Choices = std::vector<std::string>;

Choices operator+(Choices first, const Choices& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const Choices kInternalM10 = {"--diameter", "M10",     "--pitch", "1.5",    "--length",
                              "15",         "--drill", "8.5",     "--tool", "VH1-M0150-078"};
const Choices kExternalM16 = {"--external", "--diameter", "M16",          "--pitch",
                              "2",          "--length",   "10",           "--drill",
                              "16",         "--tool",     "VH1-M0200-120"};
const Choices kMetricPlace = {"--metric", "--x", "30", "--y", "-12.5", "--z", "-2"};
const Choices kInchPlace = {"--inch", "--x", "1.25", "--y", "-0.5", "--z", "-0.1"};
const Choices kThreePasses = {"--passes", "3", "--pass1", "60", "--pass2", "85"};
const Choices kTwoPasses = {"--passes", "2", "--pass1", "70"};
const Choices kOnePass = {"--passes", "1"};
const Choices kNoComp = {"--comp", "no"};
const Choices kComp = {"--comp", "yes"};

Choices hand(bool right) {
  return {right ? "--right" : "--left"};
}
Choices milling(bool climb) {
  return {climb ? "--climb" : "--conventional"};
}
std::string label(bool right, bool climb) {
  return std::string(right ? "Right" : "Left") + (climb ? "Climb" : "Conventional");
}

}  // namespace

std::vector<ThreadCase> continuousCases() {
  std::vector<ThreadCase> cases;
  for (bool internal : {true, false}) {
    for (bool right : {true, false}) {
      for (bool climb : {true, false}) {
        for (bool metric : {true, false}) {
          const bool several = right == climb;
          cases.push_back({std::string(internal ? "InternalM10" : "ExternalM16") +
                               label(right, climb) + (several ? "ThreePasses" : "OnePass") +
                               (metric ? "Mm" : "Inch"),
                           (internal ? kInternalM10 : kExternalM16) + hand(right) + milling(climb) +
                               (several ? kThreePasses : kOnePass) +
                               (metric ? kMetricPlace : kInchPlace) + kNoComp});
        }
      }
    }
  }
  return cases;
}

std::vector<ThreadCase> stairsCases() {
  const Choices internal = {"--diameter", "M10", "--pitch", "1.5",        "--length", "14",
                            "--drill",    "8.5", "--tool",  "VH3-M10150", "--stairs"};
  const Choices external = {"--external", "--diameter", "M16", "--pitch", "2",          "--length",
                            "10",         "--drill",    "16",  "--tool",  "VH5-M16200", "--stairs"};
  std::vector<ThreadCase> cases;
  for (bool isInternal : {true, false}) {
    for (bool right : {true, false}) {
      for (bool climb : {true, false}) {
        cases.push_back({std::string(isInternal ? "StairsInternalM10" : "StairsExternalM16") +
                             label(right, climb),
                         (isInternal ? internal : external) + hand(right) + milling(climb) +
                             (right ? kOnePass : kTwoPasses) + kMetricPlace + kNoComp});
      }
    }
  }
  return cases;
}

// Radius compensation in the control, for threads of every kind with the smallest and the
// largest threadmill listed for them, in both hands and milling directions, with one and
// three passes, in millimetres and inches.
std::vector<ThreadCase> compensationCases() {
  struct Thread {
    std::string name;
    Choices choices;
  };
  const Choices m16 = {"--diameter", "M16", "--pitch", "2", "--length", "15", "--drill", "14"};
  const Choices m30 = {"--diameter", "M30", "--pitch", "2", "--length", "20", "--drill", "28"};
  const Choices externalM6 = {"--external", "--diameter", "M6",      "--pitch", "1",
                              "--length",   "8",          "--drill", "6"};
  const std::vector<Thread> threads = {
      {"InternalM6", {"--diameter", "M6", "--pitch", "1", "--length", "10", "--drill", "5"}},
      {"InternalM8", {"--diameter", "M8", "--pitch", "1.25", "--length", "10", "--drill", "6.8"}},
      {"InternalM10", kInternalM10},
      {"InternalM16SmallestTool", m16 + Choices{"--tool", "VH1-M0200-110"}},
      {"InternalM16LargestTool", m16 + Choices{"--tool", "VH1-M0200-120"}},
      {"InternalM30SmallestTool", m30 + Choices{"--tool", "VH1-M0200-110"}},
      {"InternalM30LargestTool", m30 + Choices{"--tool", "IX22-2ISO"}},
      {"ExternalM16SmallestTool", kExternalM16 + Choices{"--tool", "VH1-M0200-110"}},
      {"ExternalM16LargestTool", kExternalM16 + Choices{"--tool", "IX22-2ISO"}},
      {"ExternalM6SmallestTool", externalM6 + Choices{"--tool", "VH1-M0100-046"}},
      {"ExternalM6LargestTool", externalM6 + Choices{"--tool", "VH1-M0100-078"}},
      {"UnifiedHalfInch",
       {"--type", "U", "--diameter", "1/2", "--pitch", "13", "--length", "15 mm", "--drill",
        "10.8 mm", "--tool", "VH2-U13-0940"}},
      {"NptHalfInch",
       {"--type", "NPT", "--diameter", "1/2", "--length", "12 mm", "--tool", "VH6-N140"}},
      {"NptOneInchIndexable", {"--type", "NPT", "--diameter", "1"}},
      {"NptOneInchExternal", {"--type", "NPT", "--diameter", "1", "--external"}},
      {"StairsInternalM10",
       {"--diameter", "M10", "--pitch", "1.5", "--length", "14", "--drill", "8.5", "--tool",
        "VH3-M10150", "--stairs"}},
      {"StairsExternalM16",
       {"--external", "--diameter", "M16", "--pitch", "2", "--length", "10", "--drill", "16",
        "--tool", "VH5-M16200", "--stairs"}},
      {"StairsNptOneInch", {"--type", "NPT", "--diameter", "1", "--stairs"}},
  };
  std::vector<ThreadCase> cases;
  for (std::size_t i = 0; i < threads.size(); ++i) {
    // Every thread twice, the variants taking turns so that each hand meets each milling
    // direction.
    for (bool right : {true, false}) {
      const bool climb = right == (i % 2 == 0);
      const bool severalPasses = !right;
      cases.push_back({threads[i].name + label(right, climb) +
                           (severalPasses ? "ThreePasses" : "OnePass") + (right ? "Mm" : "Inch"),
                       threads[i].choices + hand(right) + milling(climb) +
                           (severalPasses ? kThreePasses : kOnePass) +
                           (right ? kMetricPlace : kInchPlace) + kComp});
    }
  }
  return cases;
}

// A Unified thread and a taper pipe thread (its cone is cut as arcs), continuous and
// stair-wise.
std::vector<ThreadCase> otherStandardCases() {
  const Choices unified = {"--type",   "U",     "--diameter", "1/2",     "--pitch", "13",
                           "--length", "15 mm", "--drill",    "10.8 mm", "--tool",  "VH2-U13-0940"};
  // The first threadmill listed for 1" NPT is an indexable one with nine rows.
  const Choices npt = {"--type", "NPT", "--diameter", "1"};
  const Choices solidNpt = {"--type",   "NPT",   "--diameter", "1/2",
                            "--length", "12 mm", "--tool",     "VH6-N140"};
  return {
      {"UnifiedHalfInchClimbMm", unified + milling(true) + kOnePass + kMetricPlace + kNoComp},
      {"UnifiedHalfInchConventionalInch",
       unified + milling(false) + kTwoPasses + kInchPlace + kNoComp},
      {"NptInternalClimb", npt + milling(true) + kOnePass + kMetricPlace + kNoComp},
      {"NptInternalConventionalInch", npt + milling(false) + kOnePass + kInchPlace + kNoComp},
      {"NptExternalClimb",
       npt + Choices{"--external"} + milling(true) + kTwoPasses + kMetricPlace + kNoComp},
      {"NptExternalConventional",
       npt + Choices{"--external"} + milling(false) + kOnePass + kMetricPlace + kNoComp},
      {"SolidNptInternalConventional",
       solidNpt + milling(false) + kTwoPasses + kMetricPlace + kNoComp},
      {"SolidNptExternalClimbInch",
       solidNpt + Choices{"--external"} + milling(true) + kOnePass + kInchPlace + kNoComp},
      {"NptInternalStairsClimb",
       npt + Choices{"--stairs"} + milling(true) + kTwoPasses + kMetricPlace + kNoComp},
      {"NptExternalStairsConventionalInch",
       npt + Choices{"--external", "--stairs"} + milling(false) + kOnePass + kInchPlace + kNoComp},
  };
}
