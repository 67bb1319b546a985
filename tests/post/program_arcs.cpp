#include "program_arcs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double planarDistance(const Point3& a, const Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The angle from start to end about the centre in the direction of travel; an end on the
// start is a whole turn.
double sweepBetween(const Point3& start, const Point3& end, const Point3& centre,
                    bool counterClockwise) {
  if (planarDistance(start, end) < 1e-9) {
    return kTwoPi;
  }
  const double from = std::atan2(start.y - centre.y, start.x - centre.x);
  const double to = std::atan2(end.y - centre.y, end.x - centre.x);
  double sweep = std::remainder((counterClockwise ? 1.0 : -1.0) * (to - from), kTwoPi);
  return sweep <= 0.0 ? sweep + kTwoPi : sweep;
}

// Words of a block: the letters and the number behind them ("TURN=3" too).
std::multimap<std::string, double> wordsOf(const std::string& text) {
  static const std::regex word(R"(([A-Z]+)=?([-+]?(?:\d+\.?\d*|\.\d+)))");
  std::multimap<std::string, double> words;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
       ++it) {
    words.emplace((*it)[1].str(), std::stod((*it)[2].str()));
  }
  return words;
}

std::optional<double> wordValue(const std::multimap<std::string, double>& words,
                                const std::string& letter) {
  const auto found = words.find(letter);
  return found == words.end() ? std::nullopt : std::optional<double>(found->second);
}

std::vector<ProgramArc> wordAddressArcs(const std::string& program) {
  std::vector<ProgramArc> arcs;
  Point3 position;
  int motion = 0;
  bool incremental = false;
  double feed = 0.0;
  std::istringstream lines(program);
  for (std::string line; std::getline(lines, line);) {
    line = std::regex_replace(line, std::regex(R"(\([^)]*\))"), "");
    line = line.substr(0, line.find(';'));
    if (line.starts_with('%')) {
      continue;
    }
    const auto words = wordsOf(line);
    bool referenceReturn = false;
    for (auto [it, last] = words.equal_range("G"); it != last; ++it) {
      const double g = it->second;
      if (g == 0.0 || g == 1.0 || g == 2.0 || g == 3.0) {
        motion = static_cast<int>(g);
      }
      incremental = g == 91.0 ? true : g == 90.0 ? false : incremental;
      referenceReturn = referenceReturn || g == 28.0 || g == 53.0;
    }
    if (referenceReturn) {
      continue;  // the position after it is the machine's, not the program's
    }
    feed = wordValue(words, "F").value_or(feed);
    Point3 end = position;
    using Axis = std::pair<const char*, double Point3::*>;
    for (const Axis& axis : {Axis{"X", &Point3::x}, Axis{"Y", &Point3::y}, Axis{"Z", &Point3::z}}) {
      if (const auto value = wordValue(words, axis.first)) {
        end.*axis.second = incremental ? position.*axis.second + *value : *value;
      }
    }
    const auto i = wordValue(words, "I");
    const auto j = wordValue(words, "J");
    if ((motion == 2 || motion == 3) && (i || j)) {
      ProgramArc arc;
      arc.block = line;
      arc.start = position;
      arc.end = end;
      arc.centre = {position.x + i.value_or(0.0), position.y + j.value_or(0.0), position.z};
      const double extraTurns =
          wordValue(words, "TURN").value_or(wordValue(words, "P").value_or(1.0) - 1.0);
      arc.sweep = sweepBetween(arc.start, arc.end, arc.centre, motion == 3) + extraTurns * kTwoPi;
      arc.feed = feed;
      arcs.push_back(arc);
    }
    position = end;
  }
  return arcs;
}

std::vector<ProgramArc> conversationalArcs(const std::string& program, bool metric) {
  std::vector<ProgramArc> arcs;
  Point3 position;
  Point3 pole;
  double feed = 0.0;
  std::istringstream lines(program);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream tokens(line);
    std::string number;
    std::string kind;
    tokens >> number >> kind;
    const auto words = wordsOf(line.substr(std::min(line.size(), number.size() + 1)));
    if (const auto f = wordValue(words, "F")) {
      // Inch programs give F in 0.1 inch/min.
      feed = metric ? *f : *f / 10.0;
    }
    const bool counterClockwise = line.find("DR+") != std::string::npos;
    if (kind == "L") {
      position.x = wordValue(words, "X").value_or(position.x);
      position.y = wordValue(words, "Y").value_or(position.y);
      position.z = wordValue(words, "Z").value_or(position.z);
    } else if (kind == "CC") {
      pole = {wordValue(words, "X").value_or(0.0), wordValue(words, "Y").value_or(0.0), 0.0};
    } else if (kind == "C" || kind == "CP") {
      ProgramArc arc;
      arc.block = line;
      arc.start = position;
      arc.centre = {pole.x, pole.y, position.z};
      arc.feed = feed;
      if (kind == "C") {
        arc.end = {wordValue(words, "X").value_or(position.x),
                   wordValue(words, "Y").value_or(position.y), position.z};
        arc.sweep = sweepBetween(arc.start, arc.end, arc.centre, counterClockwise);
      } else {
        const double angle = wordValue(words, "IPA").value_or(0.0) * std::numbers::pi / 180.0;
        const double dx = position.x - pole.x;
        const double dy = position.y - pole.y;
        arc.end = {pole.x + dx * std::cos(angle) - dy * std::sin(angle),
                   pole.y + dx * std::sin(angle) + dy * std::cos(angle),
                   position.z + wordValue(words, "IZ").value_or(0.0)};
        arc.sweep = std::abs(angle);
      }
      arcs.push_back(arc);
      position = arc.end;
    }
  }
  return arcs;
}

}  // namespace

std::vector<ProgramArc> programArcs(const std::string& program, bool metric) {
  if (program.find("BEGIN PGM") != std::string::npos) {
    return conversationalArcs(program, metric);
  }
  return wordAddressArcs(program);
}

double startRadius(const ProgramArc& arc) {
  return planarDistance(arc.start, arc.centre);
}

double endRadius(const ProgramArc& arc) {
  return planarDistance(arc.end, arc.centre);
}
