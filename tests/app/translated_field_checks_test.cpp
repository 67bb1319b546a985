// A refused field is explained wholly in the language the program runs in:
// the message names the field by its label and quotes the input as typed,
// and no English word of the message's English wording is left in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "tests/app/wizard_fixture.h"

namespace {

struct BadInput {
  const char* name;
  int page;
  int id;
  const char* text;
};

void PrintTo(const BadInput& c, std::ostream* out) {
  *out << c.name;
}

// Every check of the number fields, one bad input each.
const BadInput kBadInputs[] = {
    {"LengthWithLetters", 0, ctl::kLengthDepth, "15abc"},
    {"LengthZero", 0, ctl::kLengthDepth, "0"},
    {"DrillWithLetters", 0, ctl::kDrillHole, "8.5x"},
    {"DrillZero", 0, ctl::kDrillHole, "0"},
    {"CustomDiameterText", 0, ctl::kCustomDiameter, "12q"},
    {"CustomDiameterZero", 0, ctl::kCustomDiameter, "0"},
    {"FitText", 0, ctl::kFitInternal, "abc"},
    {"FitAbove100", 0, ctl::kFitInternal, "150"},
    {"SpeedText", 2, ctl::kCuttingSpeed, "fast"},
    {"SpeedZero", 2, ctl::kCuttingSpeed, "0"},
    {"SpeedBeyondTheSpindle", 2, ctl::kCuttingSpeed, "90000"},
    {"FeedText", 2, ctl::kFeedPerTooth, "slow"},
    {"FeedZero", 2, ctl::kFeedPerTooth, "0"},
    {"PassText", 2, ctl::kPass1, "most"},
    {"FirstPassZero", 2, ctl::kPass1, "0"},
    {"PassFalling", 2, ctl::kPass2, "50"},
    {"PositionText", 3, ctl::kPositionZ, "top"},
    {"ToolNumberFraction", 3, ctl::kToolNumber, "1.5"},
    {"NegativeOffset", 3, ctl::kLengthOffset, "-1"},
    {"DiameterOffsetText", 3, ctl::kDiameterOffset, "D1"},
};

// Words spelt alike in English and a language, which may stand in its message.
bool sharedWord(const std::string& code, const std::string& word) {
  // Units and symbols every language writes the same way.
  if (word == "min" || word == "rpm") {
    return true;
  }
  return code == "dk" && word == "diameter";
}

bool isWordByte(char c) {
  // Bytes of letters beyond ASCII belong to the word they stand in.
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::set<std::string> wordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (isWordByte(c)) {
      word += c;
    } else {
      if (word.size() >= 3) {
        words.insert(lowerAscii(word));
      }
      word.clear();
    }
  }
  return words;
}

std::string without(std::string text, const std::string& part) {
  if (part.empty()) {
    return text;
  }
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

class TranslatedFieldChecks : public WizardTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  ~TranslatedFieldChecks() override { setCurrentLanguage(0); }

  // The message "Next >" shows for the bad input, in the language the program
  // started in; the labels and the typed text taken out, as they are no part
  // of the wording.
  struct Shown {
    std::string message;
    std::string wording;
  };

  Shown refuse(const std::string& code, const BadInput& c) {
    controller.startUp({"/" + code}, "en_US.UTF-8");
    goToPage(c.page);
    if (c.id == ctl::kCustomDiameter) {
      form.setChoice(ctl::kThreadType, 1);
    }
    // The page's computations, absent here, show the fields the thread and the job use.
    form.showControl(c.id, true);
    if (c.id == ctl::kCuttingSpeed && std::string(c.text) == "90000") {
      form.setText(ctl::kHiddenSpeed, "2864789 rpm");
    }
    form.setText(c.id, c.text);
    const std::size_t before = ui.messages().size();
    controller.nextClicked();
    EXPECT_EQ(controller.state().currentPage, c.page) << c.name;
    if (ui.messages().size() != before + 1) {
      ADD_FAILURE() << code << " " << c.name << ": " << ui.messages().size() - before
                    << " messages";
      return {};
    }
    const std::string message = ui.messages().back().text;
    std::vector<std::string> labels;
    for (const Control& control : form.controls()) {
      if (control.kind == ControlKind::Static && !control.text.empty()) {
        labels.push_back(control.text);
      }
    }
    std::sort(labels.begin(), labels.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string wording = without(message, c.text);
    for (const std::string& label : labels) {
      wording = without(wording, label);
    }
    controller.startClicked();
    return {message, wording};
  }
};

TEST_P(TranslatedFieldChecks, IsWhollyInTheChosenLanguage) {
  const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (std::size_t language = 1; language < kLanguageCount; ++language) {
      all.emplace_back(kLanguageTable[0][language]);
    }
    return all;
  }();
  const BadInput& c = GetParam();
  const Shown english = refuse("us", c);
  const std::set<std::string> englishWords = wordsOf(english.wording);
  ASSERT_FALSE(englishWords.empty()) << english.message;
  for (const std::string& code : codes) {
    const Shown shown = refuse(code, c);
    EXPECT_NE(shown.message.find(c.text), std::string::npos)
        << code << " does not quote the input: " << shown.message;
    const std::set<std::string> words = wordsOf(shown.wording);
    for (const std::string& word : englishWords) {
      if (words.count(word) != 0 && !sharedWord(code, word)) {
        ADD_FAILURE() << code << ": English \"" << word << "\" in: " << shown.message;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, TranslatedFieldChecks, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) {
                           return param.param.name;
                         });

}  // namespace
