#include "catalogue/threadmill_parser.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <string>

#include "app/text_case.h"
#include "app/value_text.h"
#include "catalogue/catalogue_type_code.h"
#include "catalogue/picture_codes.h"
#include "catalogue/work_beside.h"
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

// Column 7 says Solid or Indexable on every threadmill line.
bool namesBody(const CatalogueFields& f) {
  return !trimCatalogueSpace(f.column(kBody)).empty();
}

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

bool parseThreadmillLine(const CatalogueFields& f, ToolRecord& r) {
  if (!namesBody(f)) {
    return false;
  }
  const std::string_view body = trimCatalogueSpace(f.column(kBody));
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
  return true;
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

// What became of one line.
enum class LineRead { NotAThreadmill, Read, NoRoom };

// Reads one line into a new record at the end of records while they hold
// fewer than capacity. Before the first threadmill of a file, lines that look
// like column names are its header.
LineRead readThreadmillLine(std::string_view line, char separator, bool beforeFirst,
                            std::vector<ToolRecord>& records, std::size_t capacity) {
  const CatalogueFields fields(line, separator, kMaxThreadmillFields);
  if (fields.separators() < kMinThreadmillSeparators || (beforeFirst && isHeaderLine(fields))) {
    return LineRead::NotAThreadmill;
  }
  if (records.size() >= capacity) {
    return namesBody(fields) ? LineRead::NoRoom : LineRead::NotAThreadmill;
  }
  // Read in place: a record is large, and moving it costs as much as reading
  // many of its fields.
  if (!parseThreadmillLine(fields, records.emplace_back())) {
    records.pop_back();
    return LineRead::NotAThreadmill;
  }
  return LineRead::Read;
}

// Reads the threadmill lines of content, which follows a line that was
// accepted (so no header is looked for), into records while they hold fewer
// than capacity. True when a threadmill line found no room.
bool parseThreadmillLines(std::string_view content, char separator,
                          std::vector<ToolRecord>& records, std::size_t capacity) {
  CatalogueLineReader reader(content, separator);
  bool overflowed = false;
  std::string_view line;
  while (reader.next(line)) {
    overflowed =
        readThreadmillLine(line, separator, false, records, capacity) == LineRead::NoRoom ||
        overflowed;
  }
  return overflowed;
}

// Reads the lines of content after the first accepted threadmill into the
// table. A large catalogue is read in two halves at once, the second into a
// list of its own that is then moved behind the first.
bool parseRemainingLines(std::string_view content, char separator, ToolTable& table) {
  const std::size_t capacity = ToolTable::kCapacity;
  const std::size_t middleFeed =
      content.size() > kWorthAThreadBytes ? content.find('\n', content.size() / 2) : content.npos;
  if (middleFeed == content.npos) {
    return parseThreadmillLines(content, separator, table.records, capacity);
  }
  // The second half can hold no more than the room the table has now.
  const std::size_t secondCapacity = capacity - table.records.size();
  std::vector<ToolRecord> secondHalf;
  std::future<bool> secondOverflowed = startBeside(content.size(), [&] {
    secondHalf.reserve(secondCapacity);
    return parseThreadmillLines(content.substr(middleFeed + 1), separator, secondHalf,
                                secondCapacity);
  });
  bool overflowed =
      parseThreadmillLines(content.substr(0, middleFeed + 1), separator, table.records, capacity);
  overflowed = secondOverflowed.get() || overflowed;
  const std::size_t room = capacity - table.records.size();
  overflowed = overflowed || secondHalf.size() > room;
  secondHalf.resize(std::min(secondHalf.size(), room));
  std::move(secondHalf.begin(), secondHalf.end(), std::back_inserter(table.records));
  return overflowed;
}

}  // namespace

void appendThreadmills(std::string_view content, const FeedSpeedTable& feedSpeed, ToolTable& table,
                       ThreadmillLoadState& state, CatalogueMessages& messages) {
  // Room for a full table at once: a record is large, and growing the table
  // step by step would move all records read so far each time. Counting the
  // lines first cost a pass over the file; room never filled is never
  // touched, so it costs no memory.
  table.records.reserve(ToolTable::kCapacity);
  const std::size_t firstNew = table.records.size();
  bool overflowed = false;
  // Line by line up to the first threadmill, which settles the separator and
  // that the lines before it, which look like column names, are headers.
  CatalogueLineReader reader(content);
  std::string_view line;
  bool acceptedOne = false;
  while (!acceptedOne && reader.next(line)) {
    const LineRead read =
        readThreadmillLine(line, reader.separator(), true, table.records, ToolTable::kCapacity);
    overflowed = read == LineRead::NoRoom || overflowed;
    acceptedOne = read == LineRead::Read;
  }
  if (acceptedOne) {
    overflowed = parseRemainingLines(reader.rest(), reader.separator(), table) || overflowed;
  }
  for (std::size_t i = firstNew; i < table.records.size(); ++i) {
    checkProductSeries(table.records[i], feedSpeed, state, messages);
  }
  if (overflowed && !state.capacity_reported) {
    // The first record of the table is its template, no threadmill.
    messages.push_back(
        {"The threadmill catalogue holds more than %1 threadmills; only the "
         "first %1 are loaded.",
         {std::to_string(ToolTable::kCapacity - 1)}});
    state.capacity_reported = true;
  }
}
