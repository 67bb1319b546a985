// A faulty declaration in a post configuration is explained in the chosen
// language, with what the configuration writes quoted as it stands: inside
// the program name's "configuration is faulty" message and as the reason on
// the H and D fields.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "app/language.h"
#include "output/control_compensation.h"
#include "output/program_name_check.h"
#include "postconfig/declaration_error.h"
#include "scratch_folder.h"
#include "tests/output/translation_checks.h"

namespace {

// What a configuration writes and no language translates: the quoted values
// and the declarations' names.
const std::regex kConfigurationWord("\"[^\"]*\"|[a-z]+[A-Z][A-Za-z]*");

std::set<std::string> configurationWords(const std::string& text) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kConfigurationWord);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(DeclarationErrors, EveryMessageIsTranslatedKeepingWhatTheConfigurationWrites) {
  for (const std::string_view pattern : postconfig::kDeclarationProblemPatterns) {
    expectTranslatedKeeping(pattern, configurationWords(std::string(pattern)));
  }
}

struct FaultyDeclaration {
  const char* name;
  const char* configuration;
  const char* quoted;  // the faulty value, as the message must quote it
  // The H and D fields' reason, or else the program name's refusal.
  bool onOffsetFields;
};

void PrintTo(const FaultyDeclaration& c, std::ostream* out) {
  *out << c.name;
}

const FaultyDeclaration kFaulty[] = {
    {"LengthOffsetNumber", "description = \"FANUC\";\nlengthOffsetNumber = \"sometimes\"\n",
     "\"sometimes\"", true},
    {"DiameterOffsetNumber", "description = \"FANUC\";\ndiameterOffsetNumber = \"rarely\"\n",
     "\"rarely\"", true},
    {"ProgramNameRule", "description = \"FANUC\";\nprogramNameRule = \"digits\";\n", "\"digits\"",
     false},
};

class FaultyConfiguration : public ::testing::TestWithParam<FaultyDeclaration> {
 protected:
  ~FaultyConfiguration() override { setCurrentLanguage(0); }

  std::string shownIn(const char* code) const {
    setCurrentLanguage(languageIndexOfCode(code));
    const auto path = folder_.write("faulty.cps", GetParam().configuration);
    return GetParam().onOffsetFields ? controlOffsetNumbers(path).problem
                                     : programNameRefusal(path, "1");
  }

 private:
  ScratchFolder folder_;
};

TEST_P(FaultyConfiguration, IsExplainedInTheChosenLanguage) {
  const std::string english = shownIn("us");
  ASSERT_NE(english.find(GetParam().quoted), std::string::npos) << english;
  const std::set<std::string> kept = configurationWords(english);
  const std::set<std::string> englishWords =
      wordsOf(std::regex_replace(english, kConfigurationWord, ""));
  for (const char* code : {"de", "jp"}) {
    const std::string shown = shownIn(code);
    SCOPED_TRACE(std::string(code) + ": " + shown);
    EXPECT_EQ(shown.find('%'), std::string::npos);
    for (const std::string& word : kept) {
      EXPECT_NE(shown.find(word), std::string::npos) << word << " is not quoted as written";
    }
    const std::set<std::string> shownWords =
        wordsOf(std::regex_replace(shown, kConfigurationWord, ""));
    for (const std::string& word : englishWords) {
      EXPECT_EQ(shownWords.count(word), 0u) << "English \"" << word << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Declarations, FaultyConfiguration, ::testing::ValuesIn(kFaulty),
                         [](const auto& param) { return param.param.name; });

}  // namespace
