#include "catalogue/tool_table_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

ToolRecord record(const std::string& type, double metricSize, double inchSize, double pitch,
                  double cutLength, const std::string& name) {
  ToolRecord r;
  r.thread_type_text = type;
  r.thread_type = type == "M" ? 0 : 2;
  r.metric_size_mm = metricSize;
  r.inch_size = inchSize;
  r.pitch_mm = pitch;
  r.cut_length = cutLength;
  r.edp_number = name;
  return r;
}

std::vector<std::string> namesInOrder(const ToolTable& table) {
  std::vector<std::string> names;
  for (int i = 1; i < table.count(); ++i) {
    names.push_back(table.at(i).edp_number);
  }
  return names;
}

TEST(SortThreadmills, OrdersByTypeTextThenSizeThenPitchThenLengths) {
  ToolTable table;
  for (const ToolRecord& r :
       {record("U", 0, 0.5, 0, 10, "U 1/2"), record("M", 12, 0, 1.75, 10, "M12"),
        record("M", 10, 0, 1.5, 30, "M10 long"), record("Rc", 0, 0.25, 0, 10, "Rc"),
        record("M", 10, 0, 1.25, 10, "M10 fine"), record("R", 0, 0.25, 0, 10, "R"),
        record("M", 10.000001, 0, 1.5, 20, "M10 short"), record("\xC3\x9C", 0, 0.25, 0, 10, "UE"),
        record("G", 0, 0.25, 0, 10, "G")}) {
    table.records.push_back(r);
  }
  sortThreadmills(table);
  // Byte order puts capitals first: "G" < "M" < "R" < "Rc" < "U", and bytes
  // above 127 after them (unsigned). Sizes closer than 0.00001 are equal, so
  // the cutting length decides between the M10 x 1.5.
  EXPECT_EQ(namesInOrder(table), (std::vector<std::string>{"G", "M10 fine", "M10 short", "M10 long",
                                                           "M12", "R", "Rc", "U 1/2", "UE"}));
  EXPECT_DOUBLE_EQ(table.at(0).metric_size_mm, 10) << "the template record stays first";
}

// Gauge diameters that repeat, pairs closer than the tolerance and pairs just
// outside it, mixed thread types, finish diameters on some threadmills only:
// the cases where the order of the table decides.
ToolTable pipeTable(unsigned seed, int count) {
  std::mt19937 random(seed);
  const std::vector<double> gauges{0, 13.157, 13.157000004, 13.15702, 16.662, 20.955, -1};
  const std::vector<double> finishes{0, 0, 11.4, 11.445, 14.9, 0.0000001};
  ToolTable table;
  for (int i = 0; i < count; ++i) {
    ToolRecord r;
    r.gauge_diameter = gauges[random() % gauges.size()];
    r.gauge_finish_diameter = finishes[random() % finishes.size()];
    r.thread_type = static_cast<int>(random() % 3);
    r.edp_number = std::to_string(i);
    table.records.push_back(r);
  }
  return table;
}

// Every threadmill with a gauge diameter looks through the whole table as it
// stands: the first of its own type with a finish diameter, else the last of
// any type with one.
void shareByFullPasses(ToolTable& table) {
  for (ToolRecord& target : table.records) {
    if (target.gauge_diameter <= 0) {
      continue;
    }
    const ToolRecord* source = nullptr;
    for (const ToolRecord& candidate : table.records) {
      if (candidate.gauge_finish_diameter == 0 ||
          std::fabs(candidate.gauge_diameter - target.gauge_diameter) >= 0.00001) {
        continue;
      }
      source = &candidate;
      if (candidate.thread_type == target.thread_type) {
        break;
      }
    }
    if (source != nullptr && source->gauge_finish_diameter > 0) {
      target.gauge_finish_diameter = source->gauge_finish_diameter;
    }
  }
}

TEST(ShareGaugeFinishDiameters, GivesWhatFullPassesOverTheTableGive) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ToolTable shared = pipeTable(seed, 1 + static_cast<int>(seed * 7 % 90));
    ToolTable expected = shared;
    shareGaugeFinishDiameters(shared);
    shareByFullPasses(expected);
    ASSERT_EQ(shared.count(), expected.count());
    for (int i = 0; i < shared.count(); ++i) {
      ASSERT_EQ(shared.at(i).gauge_finish_diameter, expected.at(i).gauge_finish_diameter)
          << "seed " << seed << ", record " << i;
    }
  }
}

TEST(SortThreadmills, KeepsFileOrderAmongEqualRecordsOfALargeTable) {
  std::mt19937 random(7);
  ToolTable table;
  for (int i = 0; i < 3000; ++i) {
    // Few distinct keys, so most records tie with many others.
    table.records.push_back(record(random() % 2 ? "M" : "U", 6 + random() % 3, 0,
                                   1 + 0.25 * (random() % 2), 10, std::to_string(i)));
  }
  std::vector<ToolRecord> expected(table.records.begin() + 1, table.records.end());
  std::stable_sort(expected.begin(), expected.end(), [](const ToolRecord& a, const ToolRecord& b) {
    if (a.thread_type_text != b.thread_type_text) {
      return a.thread_type_text < b.thread_type_text;
    }
    if (a.metric_size_mm != b.metric_size_mm) {
      return a.metric_size_mm < b.metric_size_mm;
    }
    return a.pitch_mm < b.pitch_mm;
  });
  sortThreadmills(table);
  ASSERT_EQ(table.count(), 3001);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(table.at(static_cast<int>(i) + 1).edp_number, expected[i].edp_number) << i;
  }
}

TEST(CollectCustomPitches, TakesEachMetricPitchOnceInTableOrder) {
  ToolTable table;
  for (const ToolRecord& r :
       {record("M", 10, 0, 1.5, 10, "a"), record("U", 0, 0.25, 1.27, 10, "b"),
        record("M", 8, 0, 1.25, 10, "c"), record("M", 12, 0, 1.500001, 10, "d"),
        record("M", 6, 0, 1, 10, "e")}) {
    table.records.push_back(r);
  }
  EXPECT_EQ(collectCustomPitches(table).pitches_mm, (std::vector<double>{1.5, 1.25, 1}));
  EXPECT_TRUE(collectCustomPitches(ToolTable{}).pitches_mm.empty());
}

}  // namespace
