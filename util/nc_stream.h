#pragma once

#include <cstdint>
#include <string_view>

#include "util/nc_flags.h"
#include "util/nc_section.h"
#include "util/nc_tool.h"
#include "util/point3.h"

namespace util {

// The one interface a toolpath's records travel through. Every operation returns true when the
// sink accepted the record; false means the sink refuses and the caller must stop emitting.
// A sink that cannot write throws instead. Coordinates and feeds are in the unit of the section
// being emitted; angles are radians, positive counter-clockwise about the arc normal.
class NCStream {
 public:
  virtual ~NCStream() = default;

  // Text and number records named by the record code the compact NCI file
  // stores them under (201, 200, 17, 16, 130, 131, 104): the format gives them
  // no other meaning, and the reader and writer must agree on the code.
  virtual bool wideText201(std::u16string_view text) = 0;
  virtual bool text200(std::string_view text) = 0;
  virtual bool wideText17(std::u16string_view text) = 0;
  virtual bool text16(std::string_view text) = 0;
  virtual bool integer130(std::int32_t value) = 0;
  virtual bool integer131(std::int32_t value) = 0;
  virtual bool integerPair104(std::int32_t first, std::int32_t second) = 0;
  virtual bool setSpindleSpeed(double rpm) = 0;
  virtual bool beginStream() = 0;
  virtual bool setRealParameter(std::string_view name, double value) = 0;
  virtual bool setIntegerParameter(std::string_view name, std::int32_t value) = 0;
  virtual bool setWideTextParameter(std::string_view name, std::u16string_view value) = 0;
  virtual bool setTextParameter(std::string_view name, std::string_view value) = 0;
  virtual bool pointPair14(const Point3& first, const Point3& second) = 0;
  virtual bool defineSection(const NCSection& section) = 0;
  virtual bool defineTool(const NCTool& tool) = 0;
  virtual bool toolChange() = 0;
  virtual bool beginSection() = 0;
  virtual bool text300(std::string_view text) = 0;
  virtual bool marker301() = 0;
  virtual bool endSection() = 0;
  // Seconds, or spindle revolutions with NCFlagDwellRevolutions.
  virtual bool dwell(double value, std::int32_t flags) = 0;
  virtual bool rapid(const Point3& to, std::int32_t flags) = 0;
  virtual bool rapidWithAxis(const Point3& to, const Point3& axis, std::int32_t flags) = 0;
  virtual bool linear(const Point3& to, double feed, std::int32_t flags) = 0;
  virtual bool linearWithAxis(const Point3& to, const Point3& axis, double feed,
                              std::int32_t flags) = 0;
  // Arcs and helices turn about the line through the centre along the unit normal; a helix
  // advances by the component of (end - start) along the normal.
  virtual bool arcClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                            double feed, std::int32_t flags) = 0;
  virtual bool arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                   double feed, std::int32_t flags) = 0;
  // Negative sweep = clockwise.
  virtual bool arcBySweep(const Point3& centre, const Point3& end, const Point3& normal,
                          double sweep, double feed, std::int32_t flags) = 0;
  virtual bool circleClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                               double feed, std::int32_t flags) = 0;
  virtual bool circleCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                      double feed, std::int32_t flags) = 0;
  virtual bool endStream() = 0;
};

}  // namespace util

// Accepts every record and does nothing with it, so a sink overrides only what it handles.
class NCStreamDefaultImpl : public util::NCStream {
 public:
  bool wideText201(std::u16string_view) override { return defaultResult; }
  bool text200(std::string_view) override { return defaultResult; }
  bool wideText17(std::u16string_view) override { return defaultResult; }
  bool text16(std::string_view) override { return defaultResult; }
  bool integer130(std::int32_t) override { return defaultResult; }
  bool integer131(std::int32_t) override { return defaultResult; }
  bool integerPair104(std::int32_t, std::int32_t) override { return defaultResult; }
  bool setSpindleSpeed(double) override { return defaultResult; }
  bool beginStream() override { return defaultResult; }
  bool setRealParameter(std::string_view, double) override { return defaultResult; }
  bool setIntegerParameter(std::string_view, std::int32_t) override { return defaultResult; }
  bool setWideTextParameter(std::string_view, std::u16string_view) override {
    return defaultResult;
  }
  bool setTextParameter(std::string_view, std::string_view) override { return defaultResult; }
  bool pointPair14(const Point3&, const Point3&) override { return defaultResult; }
  bool defineSection(const NCSection&) override { return defaultResult; }
  bool defineTool(const NCTool&) override { return defaultResult; }
  bool toolChange() override { return defaultResult; }
  bool beginSection() override { return defaultResult; }
  bool text300(std::string_view) override { return defaultResult; }
  bool marker301() override { return defaultResult; }
  bool endSection() override { return defaultResult; }
  bool dwell(double, std::int32_t) override { return defaultResult; }
  bool rapid(const Point3&, std::int32_t) override { return defaultResult; }
  bool rapidWithAxis(const Point3&, const Point3&, std::int32_t) override { return defaultResult; }
  bool linear(const Point3&, double, std::int32_t) override { return defaultResult; }
  bool linearWithAxis(const Point3&, const Point3&, double, std::int32_t) override {
    return defaultResult;
  }
  bool arcClockwise(const Point3&, const Point3&, const Point3&, double, std::int32_t) override {
    return defaultResult;
  }
  bool arcCounterClockwise(const Point3&, const Point3&, const Point3&, double,
                           std::int32_t) override {
    return defaultResult;
  }
  bool arcBySweep(const Point3&, const Point3&, const Point3&, double, double,
                  std::int32_t) override {
    return defaultResult;
  }
  bool circleClockwise(const Point3&, const Point3&, const Point3&, double, std::int32_t) override {
    return defaultResult;
  }
  bool circleCounterClockwise(const Point3&, const Point3&, const Point3&, double,
                              std::int32_t) override {
    return defaultResult;
  }
  bool endStream() override { return defaultResult; }

 protected:
  bool defaultResult = true;
};
