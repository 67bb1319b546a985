/*
 * Turns the text of an ISO program into a list of moves in millimetres, block by block. The words
 * of a block are gathered into one set of values first and applied together afterwards, so a G20
 * at the end of a block still scales the coordinates written before it. Units, motion, feed,
 * compensation side and position stay in the reader from one block to the next, which is why lines
 * have to be read in program order. A move is recorded once its start and end are known on all
 * three axes; what cannot be interpreted is thrown as a ProgramError carrying the line.
 */
#include "readback/iso_program_reader.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "readback/block_words.h"
#include "readback/program_lines.h"
#include "readback/sweep.h"
#include "util/units.h"

namespace readback {
namespace {

// More turns than a thread ever needs: the toolpath refuses above 1000.
constexpr double kMostTurns = 1000.0;

// None holds until the first motion code, so coordinates written before one are refused instead of
// passing for a rapid.
enum class Motion { None, Rapid, Linear, Clockwise, CounterClockwise };

// The words of one block as written, not yet scaled to millimetres or made absolute. An empty
// value means the word was absent, which differs from zero: X0 is a target, while a missing X
// leaves the axis where it is.
struct BlockValues {
  std::optional<double> x, y, z, i, j, r, f, p, turn;
  std::optional<Motion> motion;
  bool dwell = false;
  bool reference = false;
  bool ends = false;
};

class IsoReader {
 public:
  explicit IsoReader(bool sinumerik) : feedAtContour_(sinumerik) {}

  // Hands over the collected moves by moving them out, so a reader serves for one program.
  ProgramMoves read(std::string_view program) {
    forEachLine(program, [this](std::string_view text, int line) {
      if (ended_) {
        return;
      }
      const std::string_view content = withoutBlanks(text);
      // Program starts, ends and names: "%", "%_N_..._MPF", "O1001", ":1001".
      if (content.empty() || content.front() == '%' || content.front() == 'O' ||
          content.front() == 'o' || content.front() == ':') {
        return;
      }
      readBlock(blockWords(text, line), line);
      // Checked after every block that is read, so the flag stays set even if the program later
      // returns to millimetres.
      wroteInch_ = wroteInch_ || inch_;
    });
    return {std::move(moves_), wroteInch_};
  }

 private:
  // Factor from program units to millimetres, applied to feeds as well as lengths: F10 in inches
  // becomes 254 mm/min.
  double unit() const { return inch_ ? kMillimetresPerInch : 1.0; }

  void setG(double code, BlockValues& block, int line) {
    // Codes are compared as whole tenths, because 90.1 has no exact binary form: G90.1 becomes
    // 901, G1 becomes 10 and G700 becomes 7000.
    const long tenths = std::lround(code * 10.0);
    switch (tenths) {
      case 0:
        block.motion = Motion::Rapid;
        return;
      case 10:
        block.motion = Motion::Linear;
        return;
      case 20:
        block.motion = Motion::Clockwise;
        return;
      case 30:
        block.motion = Motion::CounterClockwise;
        return;
      case 40:
        block.dwell = true;
        return;
      // XY is the plane all arcs are worked out in, so G17 changes nothing, while G18 and G19 fall
      // through to the refusal.
      case 170:
        return;
      case 200:
      case 700:
      case 7000:
        inch_ = true;
        return;
      case 210:
      case 710:
      case 7100:
        inch_ = false;
        return;
      case 280:
        block.reference = true;
        return;
      case 400:
        side_ = CompensationSide::None;
        return;
      case 410:
        side_ = CompensationSide::Left;
        return;
      case 420:
        side_ = CompensationSide::Right;
        return;
      // Tool length offsets, work offsets, exact stop and path modes, cycle
      // cancel, feed per minute: none of them moves the tool in the plane.
      case 430:
      case 440:
      case 490:
      case 540:
      case 550:
      case 560:
      case 570:
      case 580:
      case 590:
      case 610:
      case 640:
      case 800:
      case 940:
        return;
      case 900:
        absolute_ = true;
        return;
      case 910:
        absolute_ = false;
        return;
      case 901:
        absoluteCentres_ = true;
        return;
      case 911:
        absoluteCentres_ = false;
        return;
      default:
        break;
    }
    throw ProgramError(line, problem::kNotRead, {"G" + formatCode(code)});
  }

  static std::string formatCode(double code) {
    const long tenths = std::lround(code * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
      text += "." + std::to_string(tenths % 10);
    }
    return text;
  }

  void readBlock(const std::vector<BlockWord>& words, int line) {
    BlockValues block;
    for (const BlockWord& word : words) {
      const std::string& a = word.address;
      if (!word.value) {
        if (a == "CFTCP") {
          feedAtContour_ = false;
        } else if (a == "CFC") {
          feedAtContour_ = true;
        } else {
          throw ProgramError(line, problem::kNotRead, {a});
        }
        continue;
      }
      const double v = *word.value;
      if (a == "G") {
        setG(v, block, line);
      } else if (a == "M") {
        const long m = std::lround(v);
        // The moves of a called subprogram would be absent from the result, so the call is refused
        // and not skipped.
        if (m == 97 || m == 98 || m == 99 || m == 198) {
          throw ProgramError(line, problem::kSubprogramCall, {"M" + std::to_string(m)});
        }
        block.ends = block.ends || m == 2 || m == 30;
      } else if (a == "X") {
        block.x = v;
      } else if (a == "Y") {
        block.y = v;
      } else if (a == "Z") {
        block.z = v;
      } else if (a == "I") {
        block.i = v;
      } else if (a == "J") {
        block.j = v;
      } else if (a == "R") {
        block.r = v;
      } else if (a == "F") {
        block.f = v;
      } else if (a == "P") {
        block.p = v;
      } else if (a == "TURN") {
        block.turn = v;
      } else if (a != "N" && a != "T" && a != "S" && a != "H" && a != "D" && a != "K") {
        // N, T, S, H, D and K are accepted without effect; K can be dropped because arc centres
        // are needed in XY alone.
        throw ProgramError(line, problem::kNotRead, {a});
      }
    }
    apply(block, line);
  }

  // The end coordinate of one axis in millimetres. Without a word the axis keeps its current
  // value, which may still be unknown. An absolute word needs no current value, an incremental one
  // does: from 10 mm, X5 under G91 gives 15.
  std::optional<double> target(std::optional<double> word, std::optional<double> current,
                               int line) const {
    if (!word) {
      return current;
    }
    if (absolute_) {
      return *word * unit();
    }
    if (!current) {
      throw ProgramError(line, problem::kIncrementalFromUnknown);
    }
    return *current + *word * unit();
  }

  void apply(const BlockValues& block, int line) {
    if (block.f) {
      if (*block.f <= 0.0) {
        throw ProgramError(line, problem::kFeedNotPositive);
      }
      feed_ = *block.f * unit();
    }
    if (block.motion) {
      motion_ = *block.motion;
    }
    const bool axes = block.x || block.y || block.z;
    // Leaves before the axes are looked at, so an X in a dwell block never becomes a coordinate.
    if (block.dwell) {
      ended_ = block.ends;
      return;
    }
    if (block.reference) {
      // The reference point is the machine's: the axes named leave the
      // toolpath and are unknown until the program sets them again.
      if (block.x)
        position_[0].reset();
      if (block.y)
        position_[1].reset();
      if (block.z)
        position_[2].reset();
      ended_ = block.ends;
      return;
    }
    if (axes) {
      if (motion_ == Motion::None) {
        throw ProgramError(line, problem::kCoordinatesWithoutMotion);
      }
      move(block, line);
    }
    // Set after the move, so coordinates in the same block as M30 still count.
    ended_ = block.ends;
  }

  void move(const BlockValues& block, int line) {
    const std::array<std::optional<double>, 3> end = {target(block.x, position_[0], line),
                                                      target(block.y, position_[1], line),
                                                      target(block.z, position_[2], line)};
    const bool startKnown = position_[0] && position_[1] && position_[2];
    const bool endKnown = end[0] && end[1] && end[2];
    const bool arc = motion_ == Motion::Clockwise || motion_ == Motion::CounterClockwise;
    if (motion_ != Motion::Rapid && !feed_) {
      throw ProgramError(line, problem::kFeedMoveWithoutFeed);
    }
    // All three axes must be known before a move is recorded. After a first G0 X0 Y0 the height is
    // still empty, so a following Z5 merely completes the position, and the block after that gives
    // the first move.
    if (!startKnown || !endKnown) {
      if (arc) {
        throw ProgramError(line, problem::kArcFromUnknown);
      }
      // The first positioning: it comes from wherever the tool was.
      position_ = end;
      return;
    }
    ProgrammedMove m;
    m.compensation = side_;
    m.feedAtContour = feedAtContour_;
    m.path.line = line;
    m.path.start = {*position_[0], *position_[1], *position_[2]};
    m.path.end = {*end[0], *end[1], *end[2]};
    m.path.kind = motion_ == Motion::Rapid    ? ToolMove::Kind::Rapid
                  : motion_ == Motion::Linear ? ToolMove::Kind::Linear
                                              : ToolMove::Kind::Arc;
    m.path.feedMmPerMin = motion_ == Motion::Rapid ? 0.0 : *feed_;
    if (arc) {
      shapeArc(block, m.path, line);
    }
    moves_.push_back(m);
    position_ = end;
  }

  void shapeArc(const BlockValues& block, ToolMove& arc, int line) const {
    const double turn = motion_ == Motion::CounterClockwise ? 1.0 : -1.0;
    if (block.i || block.j) {
      const double i = block.i.value_or(0.0) * unit();
      const double j = block.j.value_or(0.0) * unit();
      arc.centre =
          absoluteCentres_ ? Point3{i, j, 0.0} : Point3{arc.start.x + i, arc.start.y + j, 0.0};
    } else if (block.r) {
      arc.centre = centreOfRadiusArc(arc.start, arc.end, *block.r * unit(), turn, line);
    } else {
      throw ProgramError(line, problem::kArcWithoutCentre);
    }
    int extraTurns = 0;
    // TURN counts the turns added to the arc, P counts the first one too: TURN=2 and P3 both give
    // two extra turns.
    if (block.turn) {
      extraTurns = wholeCount(*block.turn, 0, line, "TURN");
    } else if (block.p) {
      extraTurns = wholeCount(*block.p, 1, line, "P") - 1;
    }
    arc.sweepRadians = sweepBetween(arc.centre, arc.start, arc.end, turn, extraTurns);
  }

  static int wholeCount(double value, int least, int line, const char* address) {
    // The range is checked before the cast below, so the value always fits an int.
    if (value != std::floor(value) || value < least || value > kMostTurns) {
      throw ProgramError(line, problem::kNotWholeTurns, {address});
    }
    return static_cast<int>(value);
  }

  // The centre lies on the perpendicular through the middle of the chord, `rise` away from it.
  // Counter-clockwise from (0,0) to (6,0) with R5, half the chord is 3 and the rise 4, giving the
  // centre (3,4); R-5 gives (3,-4) and the long way round.
  static Point3 centreOfRadiusArc(const Point3& start, const Point3& end, double radius,
                                  double turn, int line) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double chord = std::hypot(dx, dy);
    // Equal ends leave the centre undetermined and would divide by zero below. A chord longer than
    // the diameter by no more than 1e-6 passes as rounding, and the clamp under the root then
    // yields a rise of zero.
    if (chord == 0.0 || chord > 2.0 * std::abs(radius) + 1e-6) {
      throw ProgramError(line, problem::kNoArcOfRadius);
    }
    const double half = chord / 2.0;
    const double rise = std::sqrt(std::max(0.0, radius * radius - half * half));
    // A positive R takes the short way round, a negative one the long way.
    const double side = (radius > 0.0 ? 1.0 : -1.0) * turn;
    return {start.x + dx / 2.0 - side * rise * dy / chord,
            start.y + dy / 2.0 + side * rise * dx / chord, 0.0};
  }

  static std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
      text.remove_suffix(1);
    }
    return text;
  }

  std::vector<ProgrammedMove> moves_;
  // In millimetres and absolute whatever the program uses; an axis is empty while its place is
  // unknown.
  std::array<std::optional<double>, 3> position_;
  Motion motion_ = Motion::None;
  std::optional<double> feed_;
  CompensationSide side_ = CompensationSide::None;
  bool inch_ = false;
  bool wroteInch_ = false;
  bool absolute_ = true;
  bool absoluteCentres_ = false;
  bool feedAtContour_;
  bool ended_ = false;
};

}  // namespace

// The header must be the very first characters of the text. It decides only how the feed is taken
// at the start; CFC and CFTCP can change that later.
ProgramMoves readIsoProgram(std::string_view program) {
  const bool sinumerik = program.starts_with("%_N_");
  return IsoReader(sinumerik).read(program);
}

}  // namespace readback
