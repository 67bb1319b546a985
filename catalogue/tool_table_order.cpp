#include "catalogue/tool_table_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>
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

// What the order looks at, copied out of the large records so that the
// comparisons of a sort run over one small contiguous array. The thread type
// text is replaced by its rank among the table's few distinct texts.
struct SortKey {
  std::size_t thread_type_rank;
  std::array<double, 10> numbers;
};

std::vector<SortKey> sortKeysOf(const std::vector<ToolRecord>& records) {
  // A catalogue has a handful of thread type texts, so they are gathered by
  // a search of the few found so far. Byte order, as unsigned bytes:
  // std::string_view compares through char_traits<char>, which compares as
  // unsigned char.
  std::vector<std::string_view> typeTexts;
  for (const ToolRecord& r : records) {
    if (std::find(typeTexts.begin(), typeTexts.end(), r.thread_type_text) == typeTexts.end()) {
      typeTexts.push_back(r.thread_type_text);
    }
  }
  std::sort(typeTexts.begin(), typeTexts.end());
  std::vector<SortKey> keys;
  keys.reserve(records.size());
  for (const ToolRecord& r : records) {
    const auto rank =
        std::lower_bound(typeTexts.begin(), typeTexts.end(), std::string_view(r.thread_type_text)) -
        typeTexts.begin();
    keys.push_back(
        {static_cast<std::size_t>(rank),
         {r.metric_size_mm, r.inch_size, r.inch_size_2, static_cast<double>(r.numbered_size),
          r.pitch_mm, r.tpi, r.cut_length, r.neck_length, r.overall_length, r.dim_17}});
  }
  return keys;
}

bool sortsBefore(const SortKey& a, const SortKey& b) {
  if (a.thread_type_rank != b.thread_type_rank) {
    return a.thread_type_rank < b.thread_type_rank;
  }
  for (std::size_t k = 0; k < a.numbers.size(); ++k) {
    const int order = compareNumbers(a.numbers[k], b.numbers[k]);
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
  const std::vector<SortKey> keys = sortKeysOf(records);
  std::vector<std::size_t> order(records.size() - 1);
  std::iota(order.begin(), order.end(), std::size_t{1});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return sortsBefore(keys[a], keys[b]); });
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
  // The candidates by gauge diameter, so that the threadmills of one gauge
  // are found in a short stretch instead of by a pass over the whole table.
  // What the search reads is copied out of the large records into this
  // array, and kept in step with them.
  struct Candidate {
    double gauge_diameter;
    double gauge_finish_diameter;
    int thread_type;
    std::size_t index;
  };
  std::vector<Candidate> byGauge;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ToolRecord& r = records[i];
    if (r.gauge_diameter >= smallestGauge - 2 * kEqualTolerance) {
      byGauge.push_back({r.gauge_diameter, r.gauge_finish_diameter, r.thread_type, i});
    }
  }
  std::sort(byGauge.begin(), byGauge.end(), [](const Candidate& a, const Candidate& b) {
    return a.gauge_diameter < b.gauge_diameter ||
           (a.gauge_diameter == b.gauge_diameter && a.index < b.index);
  });
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> placeInByGauge(records.size(), kNone);
  for (std::size_t place = 0; place < byGauge.size(); ++place) {
    placeInByGauge[byGauge[place].index] = place;
  }
  const auto gaugeBelow = [](const Candidate& candidate, double gauge) {
    return candidate.gauge_diameter < gauge;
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
    const Candidate* firstOfSameType = nullptr;
    const Candidate* lastOfOtherType = nullptr;
    for (auto candidate = first; candidate != last; ++candidate) {
      if (candidate->gauge_finish_diameter == 0 || !sameNumber(candidate->gauge_diameter, gauge)) {
        continue;
      }
      if (candidate->thread_type == records[target].thread_type) {
        if (firstOfSameType == nullptr || candidate->index < firstOfSameType->index) {
          firstOfSameType = &*candidate;
        }
      } else if (lastOfOtherType == nullptr || candidate->index > lastOfOtherType->index) {
        lastOfOtherType = &*candidate;
      }
    }
    const Candidate* source = firstOfSameType != nullptr ? firstOfSameType : lastOfOtherType;
    if (source != nullptr && source->gauge_finish_diameter > 0) {
      records[target].gauge_finish_diameter = source->gauge_finish_diameter;
      byGauge[placeInByGauge[target]].gauge_finish_diameter = source->gauge_finish_diameter;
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
