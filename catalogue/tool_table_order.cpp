#include "catalogue/tool_table_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "catalogue/catalogue_type_code.h"

namespace {

constexpr double kEqualTolerance = 0.00001;

bool sameNumber(double a, double b) {
  return std::fabs(a - b) < kEqualTolerance;
}

// -1, 0 or 1 like a three-way comparison, with the catalogue's tolerance.
int compareNumbers(double a, double b) {
  if (sameNumber(a, b)) {
    return 0;
  }
  return a < b ? -1 : 1;
}

bool sortsBefore(const ToolRecord& a, const ToolRecord& b) {
  if (a.thread_type_text != b.thread_type_text) {
    // Byte order, as unsigned bytes.
    return std::lexicographical_compare(
        a.thread_type_text.begin(), a.thread_type_text.end(), b.thread_type_text.begin(),
        b.thread_type_text.end(), [](char x, char y) {
          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
  }
  const double keysA[] = {
      a.metric_size_mm, a.inch_size, a.inch_size_2, static_cast<double>(a.numbered_size),
      a.pitch_mm,       a.tpi,       a.cut_length,  a.neck_length,
      a.overall_length, a.dim_17};
  const double keysB[] = {
      b.metric_size_mm, b.inch_size, b.inch_size_2, static_cast<double>(b.numbered_size),
      b.pitch_mm,       b.tpi,       b.cut_length,  b.neck_length,
      b.overall_length, b.dim_17};
  for (std::size_t k = 0; k < std::size(keysA); ++k) {
    const int order = compareNumbers(keysA[k], keysB[k]);
    if (order != 0) {
      return order < 0;
    }
  }
  return false;
}

}  // namespace

void sortThreadmills(ToolTable& table) {
  auto& records = table.records;
  if (records.size() <= 2) {
    return;
  }
  // The order is found on indices and the records are moved once, since a
  // record is large. A merge sort: it stays within bounds even where the
  // tolerance makes "equal" not quite transitive, and equal records keep
  // their file order.
  std::vector<std::size_t> order(records.size() - 1);
  std::iota(order.begin(), order.end(), std::size_t{1});
  std::stable_sort(order.begin(), order.end(), [&records](std::size_t a, std::size_t b) {
    return sortsBefore(records[a], records[b]);
  });
  // The records move into place along the cycles of the permutation, in the
  // memory they already occupy.
  std::vector<bool> placed(records.size(), false);
  for (std::size_t start = 1; start < records.size(); ++start) {
    if (placed[start]) {
      continue;
    }
    ToolRecord displaced = std::move(records[start]);
    std::size_t position = start;
    for (;;) {
      placed[position] = true;
      const std::size_t source = order[position - 1];
      if (source == start) {
        records[position] = std::move(displaced);
        break;
      }
      records[position] = std::move(records[source]);
      position = source;
    }
  }
}

void shareGaugeFinishDiameters(ToolTable& table) {
  auto& records = table.records;
  // Only pipe threadmills (a gauge above 0) take a finish diameter, and only
  // from threadmills whose gauge lies within the tolerance of theirs.
  double smallestGauge = std::numeric_limits<double>::infinity();
  for (const ToolRecord& r : records) {
    if (r.gauge_diameter > 0) {
      smallestGauge = std::min(smallestGauge, r.gauge_diameter);
    }
  }
  if (std::isinf(smallestGauge)) {
    return;
  }
  // Indices of the candidates by gauge diameter, so that the threadmills of
  // one gauge are found in a short stretch instead of by a pass over the
  // whole table.
  std::vector<std::size_t> byGauge;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].gauge_diameter >= smallestGauge - 2 * kEqualTolerance) {
      byGauge.push_back(i);
    }
  }
  std::sort(byGauge.begin(), byGauge.end(), [&records](std::size_t a, std::size_t b) {
    return records[a].gauge_diameter < records[b].gauge_diameter ||
           (records[a].gauge_diameter == records[b].gauge_diameter && a < b);
  });
  const auto gaugeBelow = [&records](std::size_t index, double gauge) {
    return records[index].gauge_diameter < gauge;
  };
  for (std::size_t target = 0; target < records.size(); ++target) {
    const double gauge = records[target].gauge_diameter;
    if (gauge <= 0) {
      continue;
    }
    // Twice the tolerance wide, so rounding at the edges loses no candidate;
    // sameNumber decides.
    const auto first =
        std::lower_bound(byGauge.begin(), byGauge.end(), gauge - 2 * kEqualTolerance, gaugeBelow);
    const auto last =
        std::lower_bound(first, byGauge.end(), gauge + 2 * kEqualTolerance, gaugeBelow);
    // Finish diameters given to earlier threadmills count, as the table is
    // read in order: the first of the same type, else the last of any.
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t firstOfSameType = kNone;
    std::size_t lastOfOtherType = kNone;
    for (auto candidate = first; candidate != last; ++candidate) {
      const ToolRecord& r = records[*candidate];
      if (r.gauge_finish_diameter == 0 || !sameNumber(r.gauge_diameter, gauge)) {
        continue;
      }
      if (r.thread_type == records[target].thread_type) {
        firstOfSameType = std::min(firstOfSameType, *candidate);
      } else if (lastOfOtherType == kNone || *candidate > lastOfOtherType) {
        lastOfOtherType = *candidate;
      }
    }
    const std::size_t source = firstOfSameType != kNone ? firstOfSameType : lastOfOtherType;
    if (source != kNone && records[source].gauge_finish_diameter > 0) {
      records[target].gauge_finish_diameter = records[source].gauge_finish_diameter;
    }
  }
}

CustomPitchList collectCustomPitches(const ToolTable& table) {
  CustomPitchList list;
  for (const ToolRecord& record : table.records) {
    if (record.thread_type != kThreadTypeMetric) {
      continue;
    }
    const bool known = std::any_of(list.pitches_mm.begin(), list.pitches_mm.end(),
                                   [&](double p) { return sameNumber(p, record.pitch_mm); });
    if (!known) {
      list.pitches_mm.push_back(record.pitch_mm);
    }
  }
  return list;
}
