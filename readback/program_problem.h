#pragma once
// Why a program cannot be read back, kept as an English pattern and the values
// it names, so that the front ends can say it in the user's language: the
// G-codes, addresses, words and numbers stay exactly as the program writes them.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace readback {

struct ProgramProblem {
  int line = 0;              // the program line; 0 for the program as a whole
  std::string_view pattern;  // one of kProgramProblemPatterns, "%1" and on for the values
  std::vector<std::string> values{};

  std::string english() const;  // "line 3: G18 is not read"
  // The reason worded by fill(pattern, values), after the line when it has
  // one; english() fills in the English patterns, a front end translated ones.
  template <class Fill>
  std::string worded(Fill fill) const;
};

// Every reason the reader gives. Each one is a key of the language table; the
// values are codes and numbers, never words to translate.
namespace problem {

// Words and numbers of a block.
inline constexpr std::string_view kCommentNotClosed = "a comment is not closed";
inline constexpr std::string_view kNotAWord = "\"%1\" is not a word";
inline constexpr std::string_view kNumberUnreadable = "the number of %1 cannot be read";
inline constexpr std::string_view kNoNumber = "%1 has no number";
// ISO programs.
inline constexpr std::string_view kNotRead = "%1 is not read";
inline constexpr std::string_view kSubprogramCall = "subprogram calls (%1) are not read";
inline constexpr std::string_view kIncrementalFromUnknown =
    "an incremental move starts from an unknown position";
inline constexpr std::string_view kFeedNotPositive = "the feed must be above 0";
inline constexpr std::string_view kCoordinatesWithoutMotion =
    "coordinates without G0, G1, G2 or G3";
inline constexpr std::string_view kFeedMoveWithoutFeed = "a feed move without a feed (F)";
inline constexpr std::string_view kArcFromUnknown = "an arc from or to an unknown position";
inline constexpr std::string_view kArcWithoutCentre =
    "an arc without its centre (I, J) or radius (R)";
inline constexpr std::string_view kNotWholeTurns = "%1 must be a whole number of turns";
inline constexpr std::string_view kNoArcOfRadius = "no arc of this radius joins its start and end";
// HEIDENHAIN conversational programs.
inline constexpr std::string_view kNoBeginPgm = "the program does not begin with BEGIN PGM";
inline constexpr std::string_view kBeginPgmWithoutUnit = "BEGIN PGM names no unit (MM or INCH)";
inline constexpr std::string_view kToolCallNotAlongZ = "only a TOOL CALL along Z is read";
inline constexpr std::string_view kBlocksNotRead = "%1 blocks are not read";
inline constexpr std::string_view kQuotedNotRead = "\"%1\" is not read";
inline constexpr std::string_view kIncrementalCoordinateFromUnknown =
    "an incremental coordinate from an unknown position";
inline constexpr std::string_view kNotReadInCc = "\"%1\" is not read in CC";
inline constexpr std::string_view kPoleUnknown = "the pole is not known";
inline constexpr std::string_view kCircleWithoutDirection =
    "a circle without its direction (DR+ or DR-)";
inline constexpr std::string_view kCpWithoutIpaOrDr = "CP needs IPA and DR";
inline constexpr std::string_view kHelixTooManyTurns = "a helix of more than %1 turns is not read";
inline constexpr std::string_view kIpaAgainstDr = "the sign of IPA and the direction DR disagree";
inline constexpr std::string_view kHelixFromUnknown =
    "a helix from an unknown position or without a pole";
inline constexpr std::string_view kCircleWithoutPole = "a circle without a pole (CC)";
inline constexpr std::string_view kCircleAtFmax = "a circle cannot run at FMAX";
inline constexpr std::string_view kCircleFromUnknown = "a circle from or to an unknown position";
// Radius compensation.
inline constexpr std::string_view kSideChangesWithoutCancel =
    "the side of compensation changes without G40 or R0";
inline constexpr std::string_view kCompensationOnAlongArc =
    "radius compensation is switched on along an arc";
inline constexpr std::string_view kCompensationOffAlongArc =
    "radius compensation is switched off along an arc";
inline constexpr std::string_view kCornerOutOfReach =
    "the tool cannot reach this inside corner with its radius";
// The path as a whole.
inline constexpr std::string_view kPathCannotBeFollowed =
    "the tool centre's path cannot be followed here";
inline constexpr std::string_view kNoMove = "the program makes no move";
// Names the line before the reason.
inline constexpr std::string_view kAtLine = "line %1: %2";

}  // namespace problem

inline constexpr std::array kProgramProblemPatterns = {
    problem::kCommentNotClosed,
    problem::kNotAWord,
    problem::kNumberUnreadable,
    problem::kNoNumber,
    problem::kNotRead,
    problem::kSubprogramCall,
    problem::kIncrementalFromUnknown,
    problem::kFeedNotPositive,
    problem::kCoordinatesWithoutMotion,
    problem::kFeedMoveWithoutFeed,
    problem::kArcFromUnknown,
    problem::kArcWithoutCentre,
    problem::kNotWholeTurns,
    problem::kNoArcOfRadius,
    problem::kNoBeginPgm,
    problem::kBeginPgmWithoutUnit,
    problem::kToolCallNotAlongZ,
    problem::kBlocksNotRead,
    problem::kQuotedNotRead,
    problem::kIncrementalCoordinateFromUnknown,
    problem::kNotReadInCc,
    problem::kPoleUnknown,
    problem::kCircleWithoutDirection,
    problem::kCpWithoutIpaOrDr,
    problem::kHelixTooManyTurns,
    problem::kIpaAgainstDr,
    problem::kHelixFromUnknown,
    problem::kCircleWithoutPole,
    problem::kCircleAtFmax,
    problem::kCircleFromUnknown,
    problem::kSideChangesWithoutCancel,
    problem::kCompensationOnAlongArc,
    problem::kCompensationOffAlongArc,
    problem::kCornerOutOfReach,
    problem::kPathCannotBeFollowed,
    problem::kNoMove,
    problem::kAtLine,
};

template <class Fill>
std::string ProgramProblem::worded(Fill fill) const {
  std::string reason = fill(pattern, values);
  if (line == 0) {
    return reason;
  }
  return fill(problem::kAtLine, std::vector<std::string>{std::to_string(line), std::move(reason)});
}

}  // namespace readback
