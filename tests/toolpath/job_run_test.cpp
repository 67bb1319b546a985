// A job run reports a sink's refusal of any of the stream's own records, not only of
// the toolpath's moves: a stream with a record missing is no NCI file.

#include "toolpath/job_run.h"

#include <string>

#include <gtest/gtest.h>

#include "util/nc_section.h"
#include "util/nc_tool.h"

namespace {

enum class Record { BeginStream, DefineSection, DefineTool, BeginSection, EndSection, EndStream };

class RefusingSink : public NCStreamDefaultImpl {
 public:
  explicit RefusingSink(Record refused) : refused_(refused) {}

  bool beginStream() override { return accept(Record::BeginStream); }
  bool defineSection(const NCSection&) override { return accept(Record::DefineSection); }
  bool defineTool(const NCTool&) override { return accept(Record::DefineTool); }
  bool beginSection() override { return accept(Record::BeginSection); }
  bool endSection() override { return accept(Record::EndSection); }
  bool endStream() override { return accept(Record::EndStream); }

  int accepted = 0;

 private:
  bool accept(Record record) {
    if (record == refused_) {
      return false;
    }
    ++accepted;
    return true;
  }
  Record refused_;
};

class RefusedRecord : public ::testing::TestWithParam<Record> {};

TEST_P(RefusedRecord, EndsTheRunAsAFailure) {
  RefusingSink sink(GetParam());
  bool toolpathRan = false;
  const bool whole =
      runJobInto(sink, ToolpathParameters{}, [&](const ToolpathParameters&, util::NCStream&) {
        toolpathRan = true;
        return true;
      });
  EXPECT_FALSE(whole);
  // Nothing is asked of the sink after the record it refused.
  EXPECT_EQ(sink.accepted, static_cast<int>(GetParam()));
  EXPECT_EQ(toolpathRan, GetParam() > Record::BeginSection);
}

INSTANTIATE_TEST_SUITE_P(EachStreamRecord, RefusedRecord,
                         ::testing::Values(Record::BeginStream, Record::DefineSection,
                                           Record::DefineTool, Record::BeginSection,
                                           Record::EndSection, Record::EndStream));

}  // namespace
