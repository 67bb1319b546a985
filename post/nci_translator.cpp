#include "post/nci_translator.h"

#include <cmath>
#include <utility>

#include "post/arc_record.h"
#include "post/compensation_check.h"
#include "post/helix_merge.h"
#include "post/post_error.h"
#include "util/nc_identifiers.h"
#include "util/units.h"

namespace post {
namespace {

bool isIdentity(const Matrix3& axes) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (std::abs(axes[row][column] - (row == column ? 1.0 : 0.0)) > 1e-6) {
        return false;
      }
    }
  }
  return true;
}

// Tool texts are for people; anything beyond printable ASCII becomes '?', since the
// controls' character sets differ on everything else.
std::string printableAscii(std::u16string_view text) {
  std::string result;
  for (char16_t unit : text) {
    result += (unit >= 0x20 && unit < 0x7f) ? static_cast<char>(unit) : '?';
  }
  return result;
}

}  // namespace

NciTranslator::NciTranslator(Configuration& configuration, ProgramInfo program)
    : configuration_(configuration),
      emitter_(configuration, program.metric),
      program_(std::move(program)) {}

void NciTranslator::refuse(const std::string& why) const {
  throw PostError("NCI record " + std::to_string(record_) + ": " + why);
}

void NciTranslator::unsupported(const char* record) {
  ++record_;
  refuse(std::string("the record '") + record + "' is not supported by this post processor");
}

void NciTranslator::expectStage(Stage stage, const char* record) {
  ++record_;
  if (stage_ == stage) {
    return;
  }
  if (stage_ == Stage::Ended) {
    refuse(std::string("'") + record + "' after the end of the stream");
  }
  if (stage_ == Stage::BeforeStream) {
    refuse(std::string("'") + record + "' before the start of the stream");
  }
  refuse(std::string("'") + record + "' out of order");
}

void NciTranslator::expectMotion(const char* record) {
  expectStage(Stage::InSection, record);
}

double NciTranslator::closeDistance() const {
  const NumberFormat& format = configuration_.coordinateFormat();
  return std::pow(10.0, -format.decimals) * (program_.metric ? 1.0 : kMillimetresPerInch);
}

Point3 NciTranslator::toMillimetres(const Point3& p) const {
  if (!isFinite(p)) {
    refuse("a coordinate is not a number");
  }
  return sectionScale_ * p;
}

Compensation NciTranslator::compensationOf(std::int32_t flags) const {
  const bool left = (flags & NCFlagCompensationLeft) != 0;
  const bool right = (flags & NCFlagCompensationRight) != 0;
  if (left && right) {
    refuse("a move asks for compensation to the left and to the right at once");
  }
  const Compensation compensation =
      left ? Compensation::Left : (right ? Compensation::Right : Compensation::Off);
  if (compensation != Compensation::Off && declaredCompensation_ &&
      *declaredCompensation_ != compensation) {
    refuse("the move's compensation side contradicts the radius-compensation parameter");
  }
  return compensation;
}

void NciTranslator::finish() const {
  if (stage_ != Stage::Ended) {
    throw PostError("the NCI file ends before the end of its stream");
  }
}

bool NciTranslator::beginStream() {
  expectStage(Stage::BeforeStream, "begin stream");
  stage_ = Stage::BetweenSections;
  return true;
}

bool NciTranslator::defineSection(const NCSection& section) {
  expectStage(Stage::BetweenSections, "define section");
  if (section.type == 1) {
    refuse("turning sections cannot be posted for a milling control");
  }
  if (section.unit != kUnitMillimetre && section.unit != kUnitInch) {
    refuse("unknown unit code " + std::to_string(section.unit));
  }
  if (section.feedMode == 1) {
    refuse("feeds per revolution are not supported");
  }
  if (!(section.origin1 == Point3{}) || !isIdentity(section.axes1)) {
    refuse("a shifted or rotated work plane is not supported");
  }
  sectionScale_ = section.unit == kUnitInch ? kMillimetresPerInch : 1.0;
  forceToolChange_ = forceToolChange_ || section.forceToolChange;
  sectionDefined_ = true;
  return true;
}

bool NciTranslator::defineTool(const NCTool& tool) {
  expectStage(Stage::BetweenSections, "define tool");
  if (tool.cssMode == 1) {
    refuse("constant surface speed is not supported on a milling control");
  }
  if (!(std::isfinite(tool.diameter) && tool.diameter > 0.0)) {
    refuse("the tool has no diameter");
  }
  if (!(std::isfinite(tool.spindleSpeed) && tool.spindleSpeed > 0.0 && tool.spindleSpeed < 1e6)) {
    refuse("the tool has no spindle speed");
  }
  if (tool.toolNumber < 1) {
    refuse("the tool has no tool number (T0 unloads the spindle on most controls)");
  }
  if (tool.lengthOffset < 0 || tool.diameterOffset < 0) {
    refuse("negative length or diameter offset number");
  }
  pendingTool_ = tool;
  toolDescription_ = printableAscii(tool.description);
  return true;
}

bool NciTranslator::setWideTextParameter(std::string_view name, std::u16string_view value) {
  expectStage(Stage::BetweenSections, "wide text parameter");
  namespace id = util::nc_id;
  if (name == id::kToolDescription) {
    toolDescription_ = printableAscii(value);
    return true;
  }
  for (const std::string* known :
       {&id::kToolComment, &id::kToolVendor, &id::kToolProductId, &id::kToolHolderDescription,
        &id::kToolHolderComment, &id::kToolHolderVendor, &id::kToolHolderProductId,
        &id::kToolAggregateId}) {
    if (name == *known) {
      return true;
    }
  }
  refuse("unknown parameter '" + std::string(name) + "'");
}

bool NciTranslator::toolChange() {
  expectStage(Stage::BetweenSections, "tool change");
  forceToolChange_ = true;
  return true;
}

bool NciTranslator::beginSection() {
  expectStage(Stage::BetweenSections, "begin section");
  if (!sectionDefined_ || !pendingTool_) {
    refuse("a section starts without its section or tool definition");
  }
  const NCTool& tool = *pendingTool_;
  const double toolScale = tool.metric == 0 ? kMillimetresPerInch : 1.0;
  const double outputScale = program_.metric ? 1.0 : 1.0 / kMillimetresPerInch;
  const bool first = !loadedTool_;
  if (first) {
    configuration_.programStart(program_);
  }
  if (first || forceToolChange_ || *loadedTool_ != tool.toolNumber) {
    ToolInfo info;
    info.number = tool.toolNumber;
    info.lengthOffset = tool.lengthOffset;
    info.diameterOffset = tool.diameterOffset;
    info.diameter = tool.diameter * toolScale * outputScale;
    info.fluteLength = tool.fluteLength * toolScale * outputScale;
    info.spindleSpeed = static_cast<int>(std::lround(tool.spindleSpeed));
    info.description = toolDescription_;
    configuration_.forgetModalWords();
    emitter_.forgetPosition();
    configuration_.toolChange(info);
    position_.reset();
  }
  loadedTool_ = tool.toolNumber;
  toolRadius_ = tool.diameter * toolScale / 2.0;
  emitter_.setToolRadius(toolRadius_);
  forceToolChange_ = false;
  sectionDefined_ = false;
  declaredCompensation_.reset();
  motions_.clear();
  stage_ = Stage::InSection;
  return true;
}

bool NciTranslator::setTextParameter(std::string_view name, std::string_view value) {
  if (stage_ == Stage::BetweenSections) {
    ++record_;
  } else {
    expectStage(Stage::InSection, "text parameter");
  }
  if (name == util::nc_id::kRadiusCompensation) {
    if (value == "left") {
      declaredCompensation_ = Compensation::Left;
    } else if (value == "right") {
      declaredCompensation_ = Compensation::Right;
    } else if (value == "center") {
      declaredCompensation_ = Compensation::Off;
    } else {
      refuse("unknown radius compensation '" + std::string(value) + "'");
    }
    return true;
  }
  if (name == util::nc_id::kMachiningType) {
    if (value != "milling") {
      refuse("machining type '" + std::string(value) + "' cannot be posted for a milling control");
    }
    return true;
  }
  refuse("unknown parameter '" + std::string(name) + "'");
}

bool NciTranslator::endSection() {
  expectStage(Stage::InSection, "end section");
  checkCompensation(motions_, toolRadius_, configuration_.settings().radiusCompensation);
  for (const Motion& motion : mergeHelixPieces(motions_)) {
    emitter_.emit(motion);
  }
  motions_.clear();
  stage_ = Stage::BetweenSections;
  return true;
}

bool NciTranslator::endStream() {
  expectStage(Stage::BetweenSections, "end stream");
  if (!loadedTool_) {
    refuse("the stream holds no section to post");
  }
  configuration_.programEnd(program_);
  stage_ = Stage::Ended;
  return true;
}

void NciTranslator::addStraight(MotionKind kind, const Point3& to, double feed,
                                std::int32_t flags) {
  Motion motion;
  motion.kind = kind;
  motion.startKnown = position_.has_value();
  if (position_) {
    motion.start = *position_;
  }
  motion.end = toMillimetres(to);
  if (kind == MotionKind::Linear) {
    if (!(std::isfinite(feed) && feed > 0.0)) {
      refuse("a feed move without a feed rate");
    }
    motion.feed = feed * sectionScale_;
  }
  motion.compensation = compensationOf(flags);
  motion.record = record_;
  motions_.push_back(motion);
  position_ = motion.end;
}

void NciTranslator::addArc(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed, std::int32_t flags, bool counterClockwise,
                           std::optional<double> sweep, bool wholeTurn) {
  if (!position_) {
    refuse("an arc cannot be the first move, its start is unknown");
  }
  if (!(std::isfinite(feed) && feed > 0.0)) {
    refuse("an arc without a feed rate");
  }
  if (!isFinite(normal) || (sweep && !std::isfinite(*sweep))) {
    refuse("an arc normal or sweep is not a number");
  }
  ArcRecord arc;
  arc.start = *position_;
  arc.end = toMillimetres(end);
  arc.centre = toMillimetres(centre);
  arc.normal = normal;
  arc.counterClockwise = counterClockwise;
  arc.givenSweep = sweep;
  arc.wholeTurn = wholeTurn;
  arc.feed = feed * sectionScale_;
  arc.compensation = compensationOf(flags);
  arc.continued = (flags & NCFlagContinued) != 0;
  arc.record = record_;
  motions_.push_back(makeArcMotion(arc, closeDistance()));
  position_ = arc.end;
}

void NciTranslator::checkToolAxis(const Point3& axis) const {
  const double size = length(axis);
  if (!(size > 0.0) || std::abs(axis.z / size - 1.0) > 1e-6) {
    refuse("the tool axis is not +Z; this post drives three axes only");
  }
}

bool NciTranslator::rapid(const Point3& to, std::int32_t flags) {
  expectMotion("rapid");
  addStraight(MotionKind::Rapid, to, 0.0, flags);
  return true;
}

bool NciTranslator::rapidWithAxis(const Point3& to, const Point3& axis, std::int32_t flags) {
  expectMotion("rapid with axis");
  checkToolAxis(axis);
  addStraight(MotionKind::Rapid, to, 0.0, flags);
  return true;
}

bool NciTranslator::linear(const Point3& to, double feed, std::int32_t flags) {
  expectMotion("linear");
  addStraight(MotionKind::Linear, to, feed, flags);
  return true;
}

bool NciTranslator::linearWithAxis(const Point3& to, const Point3& axis, double feed,
                                   std::int32_t flags) {
  expectMotion("linear with axis");
  checkToolAxis(axis);
  addStraight(MotionKind::Linear, to, feed, flags);
  return true;
}

bool NciTranslator::arcClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                 double feed, std::int32_t flags) {
  expectMotion("clockwise arc");
  addArc(centre, end, normal, feed, flags, false, std::nullopt, false);
  return true;
}

bool NciTranslator::arcCounterClockwise(const Point3& centre, const Point3& end,
                                        const Point3& normal, double feed, std::int32_t flags) {
  expectMotion("counter-clockwise arc");
  addArc(centre, end, normal, feed, flags, true, std::nullopt, false);
  return true;
}

bool NciTranslator::arcBySweep(const Point3& centre, const Point3& end, const Point3& normal,
                               double sweep, double feed, std::int32_t flags) {
  expectMotion("arc by sweep");
  addArc(centre, end, normal, feed, flags, sweep >= 0.0, sweep, false);
  return true;
}

bool NciTranslator::circleClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                    double feed, std::int32_t flags) {
  expectMotion("clockwise circle");
  addArc(centre, end, normal, feed, flags, false, std::nullopt, true);
  return true;
}

bool NciTranslator::circleCounterClockwise(const Point3& centre, const Point3& end,
                                           const Point3& normal, double feed, std::int32_t flags) {
  expectMotion("counter-clockwise circle");
  addArc(centre, end, normal, feed, flags, true, std::nullopt, true);
  return true;
}

// Records this post gives no meaning to. Writing nothing for them would drop whatever
// they stand for without a word, so they are refused.
bool NciTranslator::wideText201(std::u16string_view) {
  unsupported("wide text 201");
}
bool NciTranslator::text200(std::string_view) {
  unsupported("text 200");
}
bool NciTranslator::wideText17(std::u16string_view) {
  unsupported("wide text 17");
}
bool NciTranslator::text16(std::string_view) {
  unsupported("text 16");
}
bool NciTranslator::integer130(std::int32_t) {
  unsupported("integer 130");
}
bool NciTranslator::integer131(std::int32_t) {
  unsupported("integer 131");
}
bool NciTranslator::integerPair104(std::int32_t, std::int32_t) {
  unsupported("integer pair 104");
}
bool NciTranslator::setSpindleSpeed(double) {
  unsupported("spindle speed");
}
bool NciTranslator::setRealParameter(std::string_view, double) {
  unsupported("real parameter");
}
bool NciTranslator::setIntegerParameter(std::string_view, std::int32_t) {
  unsupported("integer parameter");
}
bool NciTranslator::pointPair14(const Point3&, const Point3&) {
  unsupported("point pair 14");
}
bool NciTranslator::text300(std::string_view) {
  unsupported("text 300");
}
bool NciTranslator::marker301() {
  unsupported("marker 301");
}
bool NciTranslator::dwell(double, std::int32_t) {
  unsupported("dwell");
}

}  // namespace post
