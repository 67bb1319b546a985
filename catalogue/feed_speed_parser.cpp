#include "catalogue/feed_speed_parser.h"

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/catalogue_text.h"

namespace {

constexpr std::size_t kMaxFeedSpeedFields = 256;
constexpr std::size_t kMinFeedSpeedSeparators = 10;
constexpr std::size_t kCaptionLines = 2;
constexpr std::size_t kProductNameBytes = 31;
constexpr std::size_t kFeedSpeedTextBytes = 63;

std::size_t firstColumnOfProduct(std::size_t product) {
  return 3 + 4 * product;
}

std::vector<std::string> readProductNames(std::size_t separators, const CatalogueFields& header,
                                          CatalogueMessages& messages) {
  std::size_t count = (separators - 3) / 4 + 1;
  if (count > static_cast<std::size_t>(FeedSpeedTable::kMaxProducts)) {
    count = FeedSpeedTable::kMaxProducts;
    messages.push_back(
        {"The feed/speed table names more than %1 product series; only the first %1 are loaded.",
         {std::to_string(FeedSpeedTable::kMaxProducts)}});
  }
  std::vector<std::string> names;
  for (std::size_t j = 0; j < count; ++j) {
    names.push_back(catalogueTextField(header.column(firstColumnOfProduct(j)), kProductNameBytes));
  }
  return names;
}

// The records of one material row; empty when no product has its four columns.
std::vector<FeedSpeedRecord> readMaterialRow(const CatalogueFields& fields,
                                             const std::vector<std::string>& productNames) {
  std::vector<FeedSpeedRecord> row(productNames.size());
  std::size_t filled = 0;
  for (; filled < productNames.size(); ++filled) {
    const std::size_t first = firstColumnOfProduct(filled);
    if (fields.size() < first + 3) {
      break;
    }
    FeedSpeedRecord& record = row[filled];
    record.material_name = cutText(fields.column(1), kFeedSpeedTextBytes);
    record.material_code = cutText(fields.column(2), kFeedSpeedTextBytes);
    record.product_name = cutText(productNames[filled], kFeedSpeedTextBytes);
    record.speed_min = catalogueNumber(fields.column(first));
    record.speed_max = catalogueNumber(fields.column(first + 1));
    record.feed_min = catalogueNumber(fields.column(first + 2));
    record.feed_max = catalogueNumber(fields.column(first + 3));
  }
  if (filled == 0) {
    row.clear();
  }
  return row;
}

}  // namespace

FeedSpeedTable parseFeedSpeedTable(std::string_view content, CatalogueMessages& messages) {
  FeedSpeedTable table;
  std::vector<std::string> productNames;
  std::size_t countingLines = 0;
  bool rowsDropped = false;

  CatalogueLineReader reader(content);
  std::string_view line;
  while (reader.next(line)) {
    const CatalogueFields fields(line, reader.separator(), kMaxFeedSpeedFields);
    const std::size_t separators = fields.separators();
    if (separators < kMinFeedSpeedSeparators) {
      continue;
    }
    ++countingLines;
    if (countingLines == 1) {
      productNames = readProductNames(separators, fields, messages);
      table.product_count = static_cast<int>(productNames.size());
      continue;
    }
    if (countingLines <= 1 + kCaptionLines) {
      continue;
    }
    std::vector<FeedSpeedRecord> row = readMaterialRow(fields, productNames);
    if (row.empty()) {
      continue;
    }
    if (table.rowCount() == FeedSpeedTable::kMaxRows) {
      rowsDropped = true;
      continue;
    }
    table.rows.push_back(std::move(row));
  }
  if (rowsDropped) {
    messages.push_back(
        {"The feed/speed table holds more than %1 materials; only the first %1 are loaded.",
         {std::to_string(FeedSpeedTable::kMaxRows)}});
  }
  return table;
}
