#include "catalogue/threadmill_parser.h"

#include <algorithm>
#include <string>

#include "app/text_case.h"
#include "app/value_text.h"
#include "catalogue/catalogue_type_code.h"
#include "catalogue/picture_codes.h"
#include "util/units.h"

namespace {

constexpr std::size_t kMaxThreadmillFields = 64;
constexpr std::size_t kMinThreadmillSeparators = 18;
constexpr std::size_t kShortTextBytes = 31;
constexpr std::size_t kLinkBytes = 255;
constexpr int kTypePictureCount = 15;

// Columns of a threadmill line, counted from 1.
enum Column : std::size_t {
  kPitchMm = 1,
  kTpi = 2,
  kThreadType = 3,
  kMetricSize = 4,
  kInchSize = 5,
  kInchSize2 = 6,
  kBody = 7,
  kProduct = 8,
  kEdp = 9,
  kBodyName = 11,
  kInsertName = 12,
  kDc = 13,
  kOverallLength = 14,
  kCutLength = 15,
  kNeckLength = 16,
  kDim17 = 17,
  kFlutes = 19,
  kUnit = 21,
  kHand = 22,
  kSide = 23,
  kDrill = 24,
  kProfileTip = 25,
  kProfileAngle = 26,
  kToothRows = 27,
  kFirstRegion = 28,
  kTypePicture = 32,
  kDetailPicture = 33,
  kLink = 34,
  kPipeRprg = 35,
  kGaugeDiameter = 36,
  kExtLength = 37,
  kGaugeLength = 38,
  kIntDepth = 39,
  kIndexableOffset = 40,
  kGaugeFinishDiameter = 41,
};

bool isYes(std::string_view field) {
  const std::string_view text = trimCatalogueSpace(field);
  return equalsIgnoringCase(text, "Y") || equalsIgnoringCase(text, "Yes") || text == "1";
}

int numberedSize(std::string_view field) {
  if (field.substr(0, 3) != "No.") {
    return -1;
  }
  return static_cast<int>(catalogueNumber(field.substr(3)));
}

std::string sizeLabel(const ToolRecord& r) {
  std::string label;
  if (r.thread_type == kThreadTypeMetric) {
    label = "M" + formatNumber(r.metric_size_mm, false, 0);
  } else if (r.metric_size_mm > 0) {
    label = formatNumber(r.metric_size_mm, false, 0);
  } else if (r.inch_size > 0 || r.inch_size_2 > 0) {
    label = formatNumber(r.inch_size > 0 ? r.inch_size : r.inch_size_2, true, 0);
  } else if (r.numbered_size >= 0) {
    label = "Std." + std::to_string(r.numbered_size);
  }
  return cutText(label, kShortTextBytes);
}

std::string listKey(const ToolRecord& r) {
  std::string key;
  key.reserve(r.edp_number.size() + 2 * r.insert_name.size() + r.body_name.size() + 4);
  for (const std::string* part : {&r.edp_number, &r.insert_name, &r.body_name, &r.insert_name}) {
    key.append(*part).push_back('-');
  }
  return key;
}

void readFlags(const CatalogueFields& f, ToolRecord& r) {
  r.is_metric = containsIgnoringCase(f.column(kUnit), "M");
  const std::string_view hand = f.column(kHand);
  const bool bothHands = containsIgnoringCase(hand, "B");
  r.left_ok = bothHands || containsIgnoringCase(hand, "L");
  r.right_ok = bothHands || !r.left_ok;
  const std::string_view side = f.column(kSide);
  const bool bothSides = containsIgnoringCase(side, "B");
  r.internal_ok = bothSides || containsIgnoringCase(side, "I");
  r.external_ok = bothSides || !r.internal_ok;
}

void readPipeValues(const CatalogueFields& f, ToolRecord& r) {
  r.indexable_offset = catalogueNumber(f.column(kIndexableOffset));
  if (r.thread_type == kThreadTypeMetric || r.thread_type == kThreadTypeUnified) {
    return;
  }
  r.pipe_rprg = catalogueNumber(f.column(kPipeRprg));
  r.gauge_diameter = catalogueNumber(f.column(kGaugeDiameter));
  r.ext_length = catalogueNumber(f.column(kExtLength));
  r.gauge_length = catalogueNumber(f.column(kGaugeLength));
  r.int_depth = catalogueNumber(f.column(kIntDepth));
  r.gauge_finish_diameter = catalogueNumber(f.column(kGaugeFinishDiameter));
}

double drillDiameter(std::string_view field, const ToolRecord& r) {
  const double drill = catalogueNumber(field);
  if (drill < 0.0001) {
    // Without a drill size, 90 % of the nominal size in the unit it is given in.
    return 0.9 * (r.inch_size > 0 ? r.inch_size : r.metric_size_mm);
  }
  return r.is_metric ? drill : drill / kMillimetresPerInch;
}

}  // namespace

std::optional<ToolRecord> parseThreadmillLine(const CatalogueFields& f) {
  const std::string_view body = trimCatalogueSpace(f.column(kBody));
  if (body.empty()) {
    return std::nullopt;
  }
  ToolRecord r;
  r.thread_type_text = cutText(f.column(kThreadType), kShortTextBytes);
  r.thread_type =
      r.thread_type_text == "M" ? kThreadTypeMetric : catalogueThreadTypeCode(r.thread_type_text);
  r.pitch_mm = catalogueNumber(f.column(kPitchMm));
  r.tpi = catalogueNumber(f.column(kTpi));
  r.metric_size_mm = catalogueNumber(f.column(kMetricSize));
  r.inch_size = catalogueNumber(f.column(kInchSize));
  r.inch_size_2 = catalogueNumber(f.column(kInchSize2));
  r.numbered_size = numberedSize(f.column(kInchSize));
  r.body_indexable = equalsIgnoringCase(body, "Indexable");
  r.product_name = catalogueTextField(f.column(kProduct), kShortTextBytes);
  r.edp_number = catalogueTextField(f.column(kEdp), kShortTextBytes);
  r.body_name = catalogueTextField(f.column(kBodyName), kShortTextBytes);
  r.insert_name = catalogueTextField(f.column(kInsertName), kShortTextBytes);
  r.list_key = listKey(r);
  r.dc = catalogueNumber(f.column(kDc));
  r.overall_length = catalogueNumber(f.column(kOverallLength));
  r.cut_length = catalogueNumber(f.column(kCutLength));
  r.neck_length = catalogueNumber(f.column(kNeckLength));
  r.dim_17 = catalogueNumber(f.column(kDim17));
  r.flutes = catalogueNumber(f.column(kFlutes));
  readFlags(f, r);
  r.drill_diameter = drillDiameter(f.column(kDrill), r);
  r.profile_tip = catalogueNumber(f.column(kProfileTip));
  r.profile_angle = catalogueNumber(f.column(kProfileAngle));
  r.tooth_rows = catalogueNumber(f.column(kToothRows));
  for (std::size_t region = 0; region < r.region_ok.size(); ++region) {
    r.region_ok[region] = isYes(f.column(kFirstRegion + region));
  }
  const int typePicture = leadingInteger(f.column(kTypePicture)) - 1;
  r.picture_1 = (typePicture >= 0 && typePicture < kTypePictureCount) ? typePicture : 0;
  r.picture_2 = detailPictureIndex(f.column(kDetailPicture));
  r.link = catalogueTextField(f.column(kLink), kLinkBytes);
  readPipeValues(f, r);
  r.pitch_value = r.pitch_mm > 0 ? r.pitch_mm : (r.tpi > 0 ? r.tpi : 0);
  r.size_label = sizeLabel(r);
  return r;
}

namespace {

// A header names its columns: its pitch columns hold no number at all. A
// threadmill with a pitch below 1 mm (M5 x 0.8) must not pass for one.
bool isHeaderLine(const CatalogueFields& f) {
  return !beginsWithNumber(f.column(kPitchMm)) && !beginsWithNumber(f.column(kTpi));
}

void checkProductSeries(const ToolRecord& r, const FeedSpeedTable& feedSpeed,
                        ThreadmillLoadState& state, CatalogueMessages& messages) {
  if (feedSpeed.findProduct(r.product_name) >= 0 || r.product_name == state.last_reported_product) {
    return;
  }
  messages.push_back({"Tool product name not found: %1", {r.product_name}});
  state.last_reported_product = r.product_name;
}

}  // namespace

void appendThreadmills(std::string_view content, const FeedSpeedTable& feedSpeed, ToolTable& table,
                       ThreadmillLoadState& state, CatalogueMessages& messages) {
  // Room for a full table at once: a record is large, and growing the table
  // step by step would move all records read so far each time. Counting the
  // lines first cost a pass over the file; room never filled is never
  // touched, so it costs no memory.
  table.records.reserve(ToolTable::kCapacity);
  bool acceptedOne = false;
  CatalogueLineReader reader(content);
  std::string_view line;
  while (reader.next(line)) {
    const CatalogueFields fields(line, reader.separator(), kMaxThreadmillFields);
    if (fields.separators() < kMinThreadmillSeparators) {
      continue;
    }
    if (!acceptedOne && isHeaderLine(fields)) {
      continue;
    }
    std::optional<ToolRecord> record = parseThreadmillLine(fields);
    if (!record) {
      continue;
    }
    acceptedOne = true;
    if (table.count() >= ToolTable::kCapacity) {
      if (!state.capacity_reported) {
        // The first record of the table is its template, no threadmill.
        messages.push_back(
            {"The threadmill catalogue holds more than %1 threadmills; only the "
             "first %1 are loaded.",
             {std::to_string(ToolTable::kCapacity - 1)}});
        state.capacity_reported = true;
      }
      continue;
    }
    checkProductSeries(*record, feedSpeed, state, messages);
    table.records.push_back(std::move(*record));
  }
}
