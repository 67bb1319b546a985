#include "readback/heidenhain_program_reader.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "readback/decimal_text.h"
#include "readback/program_lines.h"
#include "readback/sweep.h"
#include "util/units.h"

namespace readback {
namespace {

std::vector<std::string> tokens(std::string_view text) {
  const std::size_t comment = text.find(';');
  std::istringstream stream{std::string(text.substr(0, comment))};
  std::vector<std::string> out;
  for (std::string token; stream >> token;) {
    out.push_back(token);
  }
  return out;
}

// The number after `address` in a token such as "X+0.488", "IPA+144.16", "F500".
std::optional<double> valueAfter(const std::string& token, std::string_view address) {
  if (token.size() <= address.size() || token.compare(0, address.size(), address) != 0) {
    return std::nullopt;
  }
  return wholeDecimal(std::string_view(token).substr(address.size()));
}

// More turns than a thread ever needs: the toolpath refuses above 1000.
constexpr int kMostTurns = 1000;
constexpr double kMostDegrees = kMostTurns * 360.0;

class HeidenhainReader {
 public:
  ProgramMoves read(std::string_view program) {
    forEachLine(program, [this](std::string_view text, int line) {
      if (!ended_) {
        readBlock(tokens(text), line);
      }
    });
    if (!begun_) {
      throw ProgramError(1, problem::kNoBeginPgm);
    }
    return {std::move(moves_), inch_};
  }

 private:
  double unit() const { return inch_ ? kMillimetresPerInch : 1.0; }
  // Inch programs give feeds in tenths of an inch per minute.
  double feedUnit() const { return inch_ ? kMillimetresPerInch / 10.0 : 1.0; }

  void readBlock(const std::vector<std::string>& t, int line) {
    // The first token is the block number.
    if (t.size() < 2) {
      return;
    }
    const std::string& kind = t[1];
    if (kind == "BEGIN") {
      begun_ = true;
      inch_ = t.back() == "INCH";
      if (t.back() != "INCH" && t.back() != "MM") {
        throw ProgramError(line, problem::kBeginPgmWithoutUnit);
      }
    } else if (kind == "END") {
      ended_ = true;
    } else if (kind == "TOOL") {
      if (t.size() < 5 || t[2] != "CALL" || t[4] != "Z") {
        throw ProgramError(line, problem::kToolCallNotAlongZ);
      }
    } else if (kind == "L") {
      lineBlock(t, line);
    } else if (kind == "CC") {
      poleBlock(t, line);
    } else if (kind == "C") {
      circleBlock(t, line);
    } else if (kind == "CP") {
      polarBlock(t, line);
    } else if (kind == "STOP" || kind == "M30" || kind == "M2") {
      ended_ = true;
    } else {
      throw ProgramError(line, problem::kBlocksNotRead, {kind});
    }
  }

  // Feed, compensation and M functions common to the moving blocks; rapid
  // when the block says FMAX.
  bool commonWords(const std::string& token, bool& rapid, int line) {
    if (token == "FMAX") {
      rapid = true;
    } else if (const auto f = valueAfter(token, "F")) {
      if (*f <= 0.0) {
        throw ProgramError(line, problem::kFeedNotPositive);
      }
      feed_ = *f * feedUnit();
    } else if (token == "R0") {
      side_ = CompensationSide::None;
    } else if (token == "RL") {
      side_ = CompensationSide::Left;
    } else if (token == "RR") {
      side_ = CompensationSide::Right;
    } else if (token.size() > 1 && token[0] == 'M') {
      ended_ = ended_ || token == "M2" || token == "M30";
    } else {
      return false;
    }
    return true;
  }

  void lineBlock(const std::vector<std::string>& t, int line) {
    std::array<std::optional<double>, 3> end = position_;
    bool rapid = false;
    for (std::size_t i = 2; i < t.size(); ++i) {
      if (coordinate(t[i], end, position_, line) || commonWords(t[i], rapid, line)) {
        continue;
      }
      throw ProgramError(line, problem::kQuotedNotRead, {t[i]});
    }
    emit(end, rapid, false, {}, 0.0, line);
  }

  // X/Y/Z absolute or IX/IY/IZ incremental; false for another word.
  bool coordinate(const std::string& token, std::array<std::optional<double>, 3>& into,
                  const std::array<std::optional<double>, 3>& from, int line) const {
    static const std::array<std::string_view, 3> absolute = {"X", "Y", "Z"};
    static const std::array<std::string_view, 3> incremental = {"IX", "IY", "IZ"};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (const auto v = valueAfter(token, incremental[axis])) {
        if (!from[axis]) {
          throw ProgramError(line, problem::kIncrementalCoordinateFromUnknown);
        }
        into[axis] = *from[axis] + *v * unit();
        return true;
      }
      if (const auto v = valueAfter(token, absolute[axis])) {
        into[axis] = *v * unit();
        return true;
      }
    }
    return false;
  }

  void poleBlock(const std::vector<std::string>& t, int line) {
    std::array<std::optional<double>, 3> pole = {position_[0], position_[1], std::nullopt};
    for (std::size_t i = 2; i < t.size(); ++i) {
      if (!coordinate(t[i], pole, position_, line) || t[i].find('Z') != std::string::npos) {
        throw ProgramError(line, problem::kNotReadInCc, {t[i]});
      }
    }
    if (!pole[0] || !pole[1]) {
      throw ProgramError(line, problem::kPoleUnknown);
    }
    pole_ = Point3{*pole[0], *pole[1], 0.0};
  }

  double direction(const std::string& token, int line) const {
    if (token == "DR+") {
      return 1.0;
    }
    if (token == "DR-") {
      return -1.0;
    }
    throw ProgramError(line, problem::kQuotedNotRead, {token});
  }

  void circleBlock(const std::vector<std::string>& t, int line) {
    std::array<std::optional<double>, 3> end = position_;
    std::optional<double> turn;
    bool rapid = false;
    for (std::size_t i = 2; i < t.size(); ++i) {
      if (coordinate(t[i], end, position_, line) || commonWords(t[i], rapid, line)) {
        continue;
      }
      turn = direction(t[i], line);
    }
    if (!turn) {
      throw ProgramError(line, problem::kCircleWithoutDirection);
    }
    emitArc(end, rapid, *turn, std::nullopt, line);
  }

  void polarBlock(const std::vector<std::string>& t, int line) {
    std::optional<double> angleDegrees;
    double rise = 0.0;
    std::optional<double> turn;
    bool rapid = false;
    for (std::size_t i = 2; i < t.size(); ++i) {
      if (const auto a = valueAfter(t[i], "IPA")) {
        angleDegrees = *a;
      } else if (const auto z = valueAfter(t[i], "IZ")) {
        rise = *z * unit();
      } else if (!commonWords(t[i], rapid, line)) {
        turn = direction(t[i], line);
      }
    }
    if (!angleDegrees || !turn) {
      throw ProgramError(line, problem::kCpWithoutIpaOrDr);
    }
    if (std::abs(*angleDegrees) > kMostDegrees) {
      throw ProgramError(line, problem::kHelixTooManyTurns, {kMostTurns});
    }
    if (*angleDegrees * *turn <= 0.0) {
      throw ProgramError(line, problem::kIpaAgainstDr);
    }
    if (!position_[0] || !position_[1] || !position_[2] || !pole_) {
      throw ProgramError(line, problem::kHelixFromUnknown);
    }
    const double sweep = *angleDegrees * std::numbers::pi / 180.0;
    const double dx = *position_[0] - pole_->x;
    const double dy = *position_[1] - pole_->y;
    const double c = std::cos(sweep);
    const double s = std::sin(sweep);
    const std::array<std::optional<double>, 3> end = {
        pole_->x + dx * c - dy * s, pole_->y + dx * s + dy * c, *position_[2] + rise};
    emitArc(end, rapid, *turn, sweep, line);
  }

  void emitArc(const std::array<std::optional<double>, 3>& end, bool rapid, double turn,
               std::optional<double> sweep, int line) {
    if (!pole_) {
      throw ProgramError(line, problem::kCircleWithoutPole);
    }
    if (rapid) {
      throw ProgramError(line, problem::kCircleAtFmax);
    }
    if (!position_[0] || !position_[1] || !position_[2] || !end[0] || !end[1] || !end[2]) {
      throw ProgramError(line, problem::kCircleFromUnknown);
    }
    const Point3 start{*position_[0], *position_[1], *position_[2]};
    const Point3 to{*end[0], *end[1], *end[2]};
    const double angle = sweep ? *sweep : sweepBetween(*pole_, start, to, turn, 0);
    emit(end, false, true, *pole_, angle, line);
  }

  void emit(const std::array<std::optional<double>, 3>& end, bool rapid, bool arc,
            const Point3& centre, double sweep, int line) {
    const bool startKnown = position_[0] && position_[1] && position_[2];
    if (!rapid && !feed_) {
      throw ProgramError(line, problem::kFeedMoveWithoutFeed);
    }
    if (startKnown && end[0] && end[1] && end[2]) {
      ProgrammedMove m;
      m.compensation = side_;
      m.path.line = line;
      m.path.kind =
          rapid ? ToolMove::Kind::Rapid : (arc ? ToolMove::Kind::Arc : ToolMove::Kind::Linear);
      m.path.start = {*position_[0], *position_[1], *position_[2]};
      m.path.end = {*end[0], *end[1], *end[2]};
      m.path.centre = centre;
      m.path.sweepRadians = sweep;
      m.path.feedMmPerMin = rapid ? 0.0 : *feed_;
      moves_.push_back(m);
    }
    position_ = end;
  }

  std::vector<ProgrammedMove> moves_;
  std::array<std::optional<double>, 3> position_;
  std::optional<Point3> pole_;
  std::optional<double> feed_;
  CompensationSide side_ = CompensationSide::None;
  bool inch_ = false;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace

bool isHeidenhainProgram(std::string_view program) {
  const auto firstLineEnd = program.find('\n');
  return program.substr(0, firstLineEnd).find("BEGIN PGM") != std::string_view::npos;
}

ProgramMoves readHeidenhainProgram(std::string_view program) {
  return HeidenhainReader().read(program);
}

}  // namespace readback
