// Workpiece materials shown in the user's language while the catalogue's
// English names stay the keys.

#include "app/material_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/language_table.h"
#include "catalogue/feed_speed_parser.h"
#include "tool_page_fixture.h"
#include "tools/cutting_conditions.h"

namespace {

FeedSpeedTable shippedFeedSpeedTable() {
  std::ifstream file(std::string(VH_SOURCE_DIR) + "/data/VelkFeedSpeed.csv", std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  CatalogueMessages messages;
  FeedSpeedTable table = parseFeedSpeedTable(content.str(), messages);
  EXPECT_TRUE(messages.empty());
  return table;
}

// The table row whose English text is this one; null when there is none.
const LanguageRow* rowOfEnglish(const std::string& english) {
  for (std::size_t row = 2; row + 2 < kLanguageTableRows; ++row) {
    if (kLanguageTable[row][0] != nullptr && english == kLanguageTable[row][0]) {
      return &kLanguageTable[row];
    }
  }
  return nullptr;
}

class MaterialNames : public ToolPageTest {
 protected:
  MaterialNames() {
    catalogue.feed_speed = shippedFeedSpeedTable();
    ToolRecord tool = metricThreadmill(12, 1.75, 9.5, "E12");
    tool.product_name = "VH-SP";
    wizard.selectedThreadmill = add(tool);
    wizard.currentPage = 2;
  }
  ~MaterialNames() override { setCurrentLanguage(0); }

  // The program starts in a language: the lists are filled in it and the
  // stored settings applied, as at every start.
  void startIn(int language, int storedMaterial) {
    setCurrentLanguage(language);
    fillFixedLists(form);
    form.setChoice(ctl::kMaterial, storedMaterial);
  }
};

TEST_F(MaterialNames, EveryShippedMaterialIsTranslatedIntoEveryLanguage) {
  const FeedSpeedTable& table = catalogue.feed_speed;
  ASSERT_EQ(table.rowCount(), 24);
  for (int row = 0; row < table.rowCount(); ++row) {
    const std::string& name = table.record(row, 0).material_name;
    setCurrentLanguage(0);
    const std::string english = shownMaterialName(name);
    EXPECT_EQ(english.find("Allum"), std::string::npos) << "misspelt as the file has it: " << name;
    const LanguageRow* translations = rowOfEnglish(english);
    ASSERT_NE(translations, nullptr) << name << " has no row in the language table";
    for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
      const char* cell = (*translations)[static_cast<std::size_t>(language)];
      ASSERT_NE(cell, nullptr);
      EXPECT_STRNE(cell, "") << name << " in language " << language;
      setCurrentLanguage(language);
      EXPECT_EQ(shownMaterialName(name), cell) << name << " in language " << language;
    }
  }
}

TEST_F(MaterialNames, TheListShowsTheChosenLanguage) {
  startIn(5, 0);
  rebuildMaterialList(page);
  const std::vector<std::string> shown = column(ctl::kMaterial, 0);
  ASSERT_EQ(shown.size(), 24u);
  EXPECT_EQ(shown[0], "Kohlenstoffarmer Stahl (<C0.25%)");
  EXPECT_EQ(shown[16], "Aluminium, gewalzt (AL)");
  EXPECT_EQ(shown[23], "Thermoplast (Hard.24)");
}

// A position stored by one run is applied by the next, in the language it
// starts in: every material must be found again, whatever the languages.
TEST_F(MaterialNames, AStoredMaterialSurvivesALanguageChange) {
  for (const auto& [before, after] : {std::pair{0, 5}, std::pair{5, 2}, std::pair{9, 0}}) {
    for (int row = 0; row < catalogue.feed_speed.rowCount(); ++row) {
      startIn(before, 0);
      rebuildMaterialList(page);
      form.setChoice(ctl::kMaterial, row);
      const int stored = form.choice(ctl::kMaterial);

      startIn(after, stored);
      rebuildMaterialList(page);
      EXPECT_EQ(form.choiceData(ctl::kMaterial), row)
          << "language " << before << " to " << after << ": "
          << catalogue.feed_speed.record(row, 0).material_name << " became "
          << form.chosenEntryText(ctl::kMaterial);
    }
  }
}

TEST_F(MaterialNames, ANameTheTableDoesNotKnowIsShownAsWritten) {
  CatalogueMessages messages;
  catalogue.feed_speed = parseFeedSpeedTable(
      "Material;Code;VH-SP;;;;MR;;;;\n;;a;a;a;a;a;a;a;a;\n;;a;a;a;a;a;a;a;a;\n"
      "Brass;Bs;100;140;0.04;0.06;1;2;3;4;\n"
      "Glassfaserverstärkt;GFK 30;80;90;0.02;0.03;1;2;3;4;\n",
      messages);
  startIn(6, 0);
  rebuildMaterialList(page);
  EXPECT_EQ(column(ctl::kMaterial, 0),
            (std::vector<std::string>{"Laiton (Bs)", "Glassfaserverstärkt (GFK 30)"}));
}

}  // namespace
