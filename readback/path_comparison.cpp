#include "readback/path_comparison.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "readback/move_geometry.h"

namespace readback {
namespace {

// Points are taken along each move at most this far apart...
constexpr double kSampleSpacingMm = 0.5;
constexpr double kSampleAngleRadians = 5.0 * std::numbers::pi / 180.0;
// ...and matched against the moves of the other path ahead of the last match
// within this length: the walk keeps the order of both paths, so a later
// pass over the same place cannot stand in for a missing one.
constexpr double kLookAheadMm = 10.0;
constexpr std::size_t kLookAheadMoves = 256;

// A feed differs when it is further off than its rounding in the program
// (a tenth of an inch per minute on HEIDENHAIN) and half a percent.
constexpr double kFeedToleranceMmPerMin = 1.5;
constexpr double kFeedToleranceRatio = 0.005;

// A move this short (a corner the control rounds, a rounding step) takes no
// time worth a feed.
constexpr double kFeedlessMoveMm = 0.01;

// Distances this close are a tie: the rounding of written coordinates.
constexpr double kSameDistanceMm = 0.003;

struct Match {
  std::size_t move = 0;
  double distance = 0.0;
};

class OrderedMatcher {
 public:
  explicit OrderedMatcher(const std::vector<MeasuredMove>& path) : path_(path) {}

  Match nearest(const Point3& p) {
    const Match atCursor{cursor_, path_[cursor_].distanceTo(p)};
    double best = atCursor.distance;
    // Nothing ahead can be nearer by more than a tie: the walk stays.
    if (best <= kSameDistanceMm) {
      return atCursor;
    }
    // Kept from sample to sample, so that the thousands of samples of a
    // program allocate nothing.
    std::vector<Match>& candidates = candidates_;
    candidates.assign(1, atCursor);
    double ahead = 0.0;
    for (std::size_t j = cursor_ + 1; j < path_.size() && j <= cursor_ + kLookAheadMoves; ++j) {
      if (ahead > kLookAheadMm) {
        break;
      }
      ahead += path_[j].length();
      candidates.push_back({j, path_[j].distanceTo(p)});
      best = std::min(best, candidates.back().distance);
    }
    // The earliest move about as near as the nearest: a path that loops or
    // crosses itself passes near a later move of its own, and jumping to it
    // would leave the moves between unmatched.
    for (const Match& m : candidates) {
      if (m.distance <= best + kSameDistanceMm) {
        cursor_ = m.move;
        return m;
      }
    }
    return candidates.front();
  }

 private:
  const std::vector<MeasuredMove>& path_;
  std::size_t cursor_ = 0;
  std::vector<Match> candidates_;
};

// A path of kilometres (a wrong pole, a missing decimal point) is sampled more
// coarsely: it strays by far more than the spacing anyway.
constexpr double kMostSamples = 400000.0;

double sampleSpacing(const std::vector<MeasuredMove>& path) {
  double total = 0.0;
  for (const MeasuredMove& move : path) {
    total += move.length();
  }
  return std::max(kSampleSpacingMm, total / kMostSamples);
}

int sampleCount(const MeasuredMove& move, double spacingMm) {
  const double bySpacing = std::ceil(move.length() / spacingMm);
  const double byAngle = std::ceil(std::abs(move.move().sweepRadians) / kSampleAngleRadians);
  return static_cast<int>(std::clamp(std::max(bySpacing, byAngle), 1.0, kMostSamples));
}

bool feedsDiffer(const ToolMove& read, const ToolMove& planned);

struct Farthest {
  double distance = 0.0;
  std::size_t fromMove = 0;
  std::size_t toMove = 0;
  // The first move of `from` whose middle lies on a move of `to` of another
  // feed; moves that go nowhere carry no feed worth comparing.
  std::optional<std::pair<std::size_t, std::size_t>> feedMismatch;
};

Farthest farthestPoint(const std::vector<MeasuredMove>& from, const std::vector<MeasuredMove>& to) {
  OrderedMatcher matcher(to);
  Farthest farthest;
  const double spacingMm = sampleSpacing(from);
  for (std::size_t i = 0; i < from.size(); ++i) {
    // An even count, so that one sample is the move's middle.
    const int n = 2 * ((sampleCount(from[i], spacingMm) + 1) / 2);
    for (int k = i == 0 ? 0 : 1; k <= n; ++k) {
      const Match m = matcher.nearest(from[i].pointAlong(static_cast<double>(k) / n));
      if (m.distance > farthest.distance) {
        farthest.distance = m.distance;
        farthest.fromMove = i;
        farthest.toMove = m.move;
      }
      if (2 * k == n && !farthest.feedMismatch && from[i].length() > kFeedlessMoveMm &&
          feedsDiffer(from[i].move(), to[m.move].move())) {
        farthest.feedMismatch = {{i, m.move}};
      }
    }
  }
  return farthest;
}

bool feedsDiffer(const ToolMove& read, const ToolMove& planned) {
  const bool readRapid = read.kind == ToolMove::Kind::Rapid;
  const bool plannedRapid = planned.kind == ToolMove::Kind::Rapid;
  if (readRapid || plannedRapid) {
    return readRapid != plannedRapid;
  }
  const double tolerance =
      std::max(kFeedToleranceMmPerMin, kFeedToleranceRatio * planned.feedMmPerMin);
  return std::abs(read.feedMmPerMin - planned.feedMmPerMin) > tolerance;
}

}  // namespace

PathComparison comparePaths(const std::vector<ToolMove>& readBack,
                            const std::vector<ToolMove>& planned) {
  PathComparison result;
  const std::vector<MeasuredMove> read(readBack.begin(), readBack.end());
  const std::vector<MeasuredMove> plan(planned.begin(), planned.end());
  const Farthest readFromPlanned = farthestPoint(read, plan);
  const Farthest plannedFromRead = farthestPoint(plan, read);
  if (readFromPlanned.distance >= plannedFromRead.distance) {
    result.maxDeviationMm = readFromPlanned.distance;
    result.worstReadMove = readFromPlanned.fromMove;
  } else {
    result.maxDeviationMm = plannedFromRead.distance;
    result.worstReadMove = plannedFromRead.toMove;
  }
  if (const auto mismatch = readFromPlanned.feedMismatch) {
    result.feed = FeedMismatch{mismatch->first, readBack[mismatch->first].feedMmPerMin,
                               planned[mismatch->second].feedMmPerMin};
  }
  return result;
}

}  // namespace readback
