// The trace printer: one line per record that a person can read back, and the same lines
// whether a program is printed as it is emitted or decoded from its NCI file.

#include "util/nc_trace_printer.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fake_streams.h"
#include "nci_test_program.h"
#include "util/compact_nci_reader.h"
#include "util/compact_nci_writer.h"
#include "util/nc_flags.h"

namespace {

TEST(NCTracePrinter, PrintsCodeMovePointsFeedAndFlagNames) {
  std::ostringstream text;
  util::NCTracePrinter printer(text);
  printer.rapid({1.0, -2.5, 3.0}, NCFlagCompensationLeft);
  printer.linear({0.0, 0.0, -1.25}, 500.0, 0);
  printer.arcCounterClockwise({0.0, 0.0, 0.0}, {2.0, 0.0, -1.0}, {0.0, 0.0, 1.0}, 164.6,
                              NCFlagCycleArc | NCFlagContinued | 0x40000000);
  printer.setTextParameter("radius-compensation", "left");
  EXPECT_EQ(text.str(),
            "101 rapid to (1.0000, -2.5000, 3.0000) flags=comp-left\n"
            "100 line to (0.0000, 0.0000, -1.2500) F500.0000\n"
            "110 arc ccw to (2.0000, 0.0000, -1.0000) centre (0.0000, 0.0000, 0.0000) normal "
            "(0.0000, 0.0000, 1.0000) F164.6000 flags=continued|cycle-arc|0x40000000\n"
            "10 parameter radius-compensation = \"left\"\n");
}

TEST(NCTracePrinter, DecodedFileReadsLikeTheProgramAsEmitted) {
  std::ostringstream emitted;
  util::NCTracePrinter direct(emitted);
  RecordingOutputStream file;
  util::CompactNCIWriter writer(&file);
  for (const NCITestStep& step : everyRecordProgram()) {
    step.emit(direct);
    step.emit(writer);
  }

  std::ostringstream decoded;
  util::NCTracePrinter printer(decoded);
  util::CompactNCIReader reader(file.bytes);
  ASSERT_TRUE(reader.replay(printer));
  EXPECT_EQ(decoded.str(), emitted.str());
  EXPECT_NE(decoded.str().find("1033 tool T"), std::string::npos);
  // Control characters of a text are shown, not sent to the terminal.
  EXPECT_NE(decoded.str().find("\"two\\x00hundred\""), std::string::npos);
}

}  // namespace
