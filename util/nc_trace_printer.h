#pragma once
// A sink that writes every record as one line of text: its NCI record code, what it is,
// and its values (points, feeds, flags by name). For reading a toolpath or an NCI file
// as a person: `velk-helicor-cli trace`, and the failure output of the toolpath tests.

#include <ostream>
#include <string>

#include "util/nc_stream.h"

namespace util {

class NCTracePrinter : public NCStream {
 public:
  explicit NCTracePrinter(std::ostream& out) : out_(out) {}

  bool wideText201(std::u16string_view text) override;
  bool text200(std::string_view text) override;
  bool wideText17(std::u16string_view text) override;
  bool text16(std::string_view text) override;
  bool integer130(std::int32_t value) override;
  bool integer131(std::int32_t value) override;
  bool integerPair104(std::int32_t first, std::int32_t second) override;
  bool setSpindleSpeed(double rpm) override;
  bool beginStream() override;
  bool setRealParameter(std::string_view name, double value) override;
  bool setIntegerParameter(std::string_view name, std::int32_t value) override;
  bool setWideTextParameter(std::string_view name, std::u16string_view value) override;
  bool setTextParameter(std::string_view name, std::string_view value) override;
  bool pointPair14(const Point3& first, const Point3& second) override;
  bool defineSection(const NCSection& section) override;
  bool defineTool(const NCTool& tool) override;
  bool toolChange() override;
  bool beginSection() override;
  bool text300(std::string_view text) override;
  bool marker301() override;
  bool endSection() override;
  bool dwell(double value, std::int32_t flags) override;
  bool rapid(const Point3& to, std::int32_t flags) override;
  bool rapidWithAxis(const Point3& to, const Point3& axis, std::int32_t flags) override;
  bool linear(const Point3& to, double feed, std::int32_t flags) override;
  bool linearWithAxis(const Point3& to, const Point3& axis, double feed,
                      std::int32_t flags) override;
  bool arcClockwise(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                    std::int32_t flags) override;
  bool arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed, std::int32_t flags) override;
  bool arcBySweep(const Point3& centre, const Point3& end, const Point3& normal, double sweep,
                  double feed, std::int32_t flags) override;
  bool circleClockwise(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                       std::int32_t flags) override;
  bool circleCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                              double feed, std::int32_t flags) override;
  bool endStream() override;

 private:
  bool line(std::int32_t code, const std::string& text);

  std::ostream& out_;
};

// The names of the flag bits set in `flags`, "|"-joined; unnamed bits in hexadecimal.
std::string flagNames(std::int32_t flags);

}  // namespace util
