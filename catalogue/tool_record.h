#pragma once
// The catalogue rows and tables: threadmills, cutting data per workpiece
// material and product series, and the pitches offered for custom metric
// threads. Filled once at start-up by LoadCatalogues and read everywhere.

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One threadmill. Lengths and diameters are millimetres, inch threadmills
// included, except the nominal inch sizes and drill_diameter, which is in the
// threadmill's own unit (inches for an inch threadmill).
struct ToolRecord {
  double pitch_mm = 0;  // 0 when the pitch is given as threads per inch
  double tpi = 0;       // 0 when pitch_mm is given
  std::string thread_type_text;
  double metric_size_mm = 0;
  double inch_size = 0;  // 0 for a numbered size
  double inch_size_2 = 0;
  bool body_indexable = false;
  std::string product_name;  // key into the feed/speed table
  std::string edp_number;
  std::string body_name;
  std::string insert_name;
  double dc = 0;
  double overall_length = 0;
  double cut_length = 0;
  double neck_length = 0;  // 0 when there is no neck
  double dim_17 = 0;       // only a sort key
  double flutes = 0;
  bool is_metric = false;
  bool internal_ok = false;
  bool external_ok = false;
  bool right_ok = false;
  bool left_ok = false;
  double drill_diameter = 0;
  double profile_tip = 0;
  double profile_angle = 0;
  double tooth_rows = 0;
  std::array<bool, 4> region_ok{};  // Asia / Pacific, North America, Europe, South America
  int picture_1 = 0;                // 0..14
  int picture_2 = 0;                // 0..33
  std::string link;
  double pipe_rprg = 0;
  double gauge_diameter = 0;  // above 0 makes the threadmill a pipe-thread tool
  double ext_length = 0;
  double gauge_length = 0;
  double int_depth = 0;
  double indexable_offset = 0;
  double gauge_finish_diameter = 0;
  int thread_type = 0;
  int numbered_size = -1;  // -1 when the size is not a numbered one
  std::string size_label;
  double pitch_value = 0;  // pitch_mm when above 0, else tpi

  // pitch_mm when above 0, else 25.4 / tpi when tpi is above 0, else 0.
  double pitchInMm() const;

  // The template record 0 of the tool table; also stands in for a missing
  // selection.
  static ToolRecord makeTemplate();

  bool operator==(const ToolRecord&) const = default;
};

// Record 0 is the template; the catalogue threadmills follow, sorted.
struct ToolTable {
  static constexpr int kCapacity = 4096;  // template included

  std::vector<ToolRecord> records;

  ToolTable();

  int count() const { return static_cast<int>(records.size()); }
  bool contains(int index) const { return index >= 0 && index < count(); }
  // The record at index, or record 0 when the index lies outside the table.
  const ToolRecord& at(int index) const;
  ToolRecord& templateRecord() { return records.front(); }
};

// Cutting data of one product series in one workpiece material.
struct FeedSpeedRecord {
  std::string material_name;
  std::string material_code;
  std::string product_name;
  double speed_min = 0;  // metres per minute
  double speed_max = 0;
  double feed_min = 0;  // millimetres per tooth
  double feed_max = 0;

  bool operator==(const FeedSpeedRecord&) const = default;
};

// Row r is workpiece material r in file order; every row holds
// product_count records, one per product series column.
struct FeedSpeedTable {
  static constexpr int kMaxRows = 64;
  static constexpr int kMaxProducts = 32;

  int product_count = 0;
  std::vector<std::vector<FeedSpeedRecord>> rows;

  int rowCount() const { return static_cast<int>(rows.size()); }
  const FeedSpeedRecord& record(int row, int product) const { return rows[row][product]; }
  // First product column whose name in row 0 equals name regardless of letter
  // case; -1 when there is none.
  int findProduct(std::string_view name) const;
};

// Distinct pitches of the metric threadmills, in table order.
struct CustomPitchList {
  std::vector<double> pitches_mm;
};

// The process-wide catalogue tables.
struct Catalogue {
  ToolTable tools;
  FeedSpeedTable feed_speed;
  CustomPitchList custom_pitches;
};
Catalogue& processCatalogue();
