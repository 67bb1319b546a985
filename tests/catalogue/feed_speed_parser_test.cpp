/*
 * Parses small feed and speed files held as text and checks the table returned and the messages
 * added to the caller's list. A caption line sets the number of products, two more heading lines
 * follow, and then each line is one material. Two leading columns are followed by four for each
 * product: lowest and highest speed, lowest and highest feed. Records are addressed by row and
 * product, both from 0.
 */
#include "catalogue/feed_speed_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue_builder.h"

namespace {

TEST(FeedSpeedParser, ReadsProductsAndMaterialRows) {
  CatalogueMessages messages;
  const FeedSpeedTable table =
      parseFeedSpeedTable(feedSpeedFile({"SP", " MR "}, {"Low Carbon Steel", "Copper"}), messages);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(table.product_count, 2);
  ASSERT_EQ(table.rowCount(), 2);
  const FeedSpeedRecord& r = table.record(1, 1);
  EXPECT_EQ(r.material_name, "Copper");
  EXPECT_EQ(r.material_code, "Copper-code");
  EXPECT_EQ(r.product_name, "MR") << "product names are trimmed";
  EXPECT_DOUBLE_EQ(r.speed_min, 100);
  EXPECT_DOUBLE_EQ(r.speed_max, 140);
  EXPECT_DOUBLE_EQ(r.feed_min, 0.04);
  EXPECT_DOUBLE_EQ(r.feed_max, 0.06);
  // Products are found regardless of case, and -1 means there is none, so the result must be
  // checked before it is used as an index.
  EXPECT_EQ(table.findProduct("mr"), 1);
  EXPECT_EQ(table.findProduct("XX"), -1);
}

TEST(FeedSpeedParser, TenSeparatorsMakeTwoProductsAndFillBoth) {
  const std::string file =
      "Material;Code;A;;;;B;;;;\n"
      "x;x;x;x;x;x;x;x;x;x;x\n"
      "x;x;x;x;x;x;x;x;x;x;x\n"
      "Brass;Bs;1;2;3;4;5;6;7;8;\n";
  CatalogueMessages messages;
  const FeedSpeedTable table = parseFeedSpeedTable(file, messages);
  // The caption has 10 separators; less the 2 after material and code, that leaves 8, or 4 for
  // each of two products. B therefore takes the values 5 to 8.
  ASSERT_EQ(table.product_count, 2);
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.record(0, 0).product_name, "A");
  EXPECT_DOUBLE_EQ(table.record(0, 1).speed_min, 5);
  EXPECT_DOUBLE_EQ(table.record(0, 1).feed_max, 8);
}

TEST(FeedSpeedParser, SkipsShortLinesAndFillsOnlyProductsWithAllFourColumns) {
  const std::string file =
      "comment line without separators\n"
      "Material;Code;A;;;;B;;;;\n"
      "short;line;1;2\n"  // fewer than 10 separators: not a caption line
      "x;x;x;x;x;x;x;x;x;x;x\n"
      "x;x;x;x;x;x;x;x;x;x;x\n"
      "Brass;Bs;1;2;3;4;5;6;7;8;\n"
      "Copper;Cu;1;2;3;4;5;6;7;;;\n"
      "Zinc;ZDC;1;2;3;4;5;6;7\n";  // 8 separators: skipped
  CatalogueMessages messages;
  const FeedSpeedTable table = parseFeedSpeedTable(file, messages);
  // The short line does not use up one of the three heading lines, otherwise a row of x would be
  // read as a material. Copper's line has 11 separators with column 10 empty, so it is kept and
  // that value is 0.
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.record(0, 0).material_name, "Brass");
  EXPECT_EQ(table.record(1, 0).material_name, "Copper");
  EXPECT_DOUBLE_EQ(table.record(1, 1).feed_max, 0) << "an empty column reads 0";
}

TEST(FeedSpeedParser, DropsMaterialsBeyondSixtyFourWithOneMessage) {
  std::vector<std::string> materials;
  for (int i = 0; i < 70; ++i) {
    materials.push_back("Material " + std::to_string(i));
  }
  CatalogueMessages messages;
  const FeedSpeedTable table =
      parseFeedSpeedTable(feedSpeedFile({"SP", "MR"}, materials), messages);
  // Rows 0 to 63 stay in file order; the six materials left over share one message.
  EXPECT_EQ(table.rowCount(), FeedSpeedTable::kMaxRows);
  EXPECT_EQ(table.record(63, 0).material_name, "Material 63");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text().find("64"), std::string::npos);
}

TEST(FeedSpeedParser, DropsProductsBeyondThirtyTwoWithOneMessage) {
  std::vector<std::string> products;
  for (int j = 0; j < 40; ++j) {
    products.push_back("P" + std::to_string(j));
  }
  CatalogueMessages messages;
  const FeedSpeedTable table = parseFeedSpeedTable(feedSpeedFile(products, {"Brass"}), messages);
  EXPECT_EQ(table.product_count, FeedSpeedTable::kMaxProducts);
  ASSERT_EQ(table.rowCount(), 1);
  // Index 31 is the last of the 32 products kept from 40, and eight dropped products still give a
  // single message.
  EXPECT_EQ(table.record(0, 31).product_name, "P31");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text().find("32"), std::string::npos);
}

TEST(FeedSpeedParser, ReadsCommaSeparatedFiles) {
  const std::string file =
      "Material,Code,A,,,,B,,,,\nx,x,x,x,x,x,x,x,x,x,x\nx,x,x,x,x,x,x,x,x,x,x\n"
      "Brass,Bs,1,2,3,4,5,6,7,8,\n";
  CatalogueMessages messages;
  const FeedSpeedTable table = parseFeedSpeedTable(file, messages);
  ASSERT_EQ(table.rowCount(), 1);
  // The second product starts at the fifth value, so its lowest feed is the seventh.
  EXPECT_DOUBLE_EQ(table.record(0, 1).feed_min, 7);
}

}  // namespace
