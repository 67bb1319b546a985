#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/util/temp_folder.h"
#include "util/allocator.h"
#include "util/byte_buffer.h"
#include "util/exception.h"
#include "util/format_message.h"
#include "util/handle.h"
#include "util/handle_input_stream.h"
#include "util/handle_output_stream.h"
#include "util/input_stream.h"
#include "util/output_stream.h"

namespace {

void writeFile(const std::filesystem::path& path, std::size_t size) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

bool descriptorIsOpen(int descriptor) {
  return ::fcntl(descriptor, F_GETFD) != -1;
}

TEST(OutputStreamBase, RefusesEveryOperationWithItsOwnMessage) {
  util::OutputStream stream;
  const char byte = 0;
  const auto messageOf = [](auto&& operation) -> std::string {
    try {
      operation();
    } catch (const util::IOException& error) {
      return error.message();
    }
    return "no exception";
  };
  EXPECT_EQ(messageOf([&] { stream.close(); }), "Stream cannot be closed.");
  EXPECT_EQ(messageOf([&] { stream.seek(0, util::SeekOrigin::Start); }),
            "Seek not supported by stream.");
  EXPECT_EQ(messageOf([&] { stream.write(&byte, 1); }), "Write to stream is not supported.");
  EXPECT_FALSE(stream.isOpen());
  EXPECT_FALSE(stream.canSeek());
}

TEST(MemoryInputStream, SeeksClampToTheBlockAndReadsEndInZero) {
  const std::vector<std::uint8_t> block(100, 7);
  util::MemoryInputStream stream(block.data(), block.size());

  EXPECT_EQ(stream.seek(150, util::SeekOrigin::Start), 100);
  std::uint8_t byte = 0;
  EXPECT_EQ(stream.read(&byte, 1), 0u);
  EXPECT_EQ(stream.seek(-150, util::SeekOrigin::End), 0);
  EXPECT_EQ(stream.seek(40, util::SeekOrigin::Current), 40);
  EXPECT_EQ(stream.seek(10, util::SeekOrigin::End), 40) << "a positive offset from the end";
  EXPECT_EQ(stream.seek(-50, util::SeekOrigin::Current), 40) << "before the start";
  std::vector<std::uint8_t> rest(100);
  EXPECT_EQ(stream.read(rest.data(), rest.size()), 60u);
  EXPECT_EQ(stream.size(), 100);
}

TEST(MemoryInputStream, SkipPastTheEndCannotBeSkipped) {
  const std::vector<std::uint8_t> block(3000);
  util::MemoryInputStream stream(block.data(), block.size());
  try {
    stream.skip(5000);
    FAIL() << "skip succeeded";
  } catch (const util::IOException& error) {
    EXPECT_EQ(error.message(), "Stream cannot be skipped.");
  }
  util::MemoryInputStream again(block.data(), block.size());
  again.skip(2500);
  EXPECT_EQ(again.seek(0, util::SeekOrigin::Current), 2500);
}

TEST(MemoryInputStream, SeekIsNotSupportedByTheBase) {
  class Endless : public util::InputStream {
   public:
    void close() override {}
    bool isOpen() const override { return true; }
    std::size_t read(void*, std::size_t count) override { return count; }
  } stream;
  EXPECT_THROW(stream.seek(0, util::SeekOrigin::Start), util::IOException);
  EXPECT_EQ(stream.size(), 0);
}

TEST(FormatMessage, ReplacesNumberedPlaceholders) {
  EXPECT_EQ(util::formatMessage("Unable to open the file '%1'.", {"job.nc"}),
            "Unable to open the file 'job.nc'.");
  EXPECT_EQ(util::formatMessage("100%% %2", {"only"}), "100% ");
  EXPECT_EQ(util::formatMessage("%0|%1|%x|%", {"a"}), "|a|%x|%");
  EXPECT_EQ(util::formatMessage("%1 %2 %3 %4", {-12, true, 2.5, std::u16string_view(u"w")}),
            "-12 true 2.5 w");
  EXPECT_EQ(util::formatMessage("%1%2", {static_cast<const char*>(nullptr), {}}),
            "<NULL><UNSPECIFIED>");
  EXPECT_EQ(util::formatMessage("%0011", {"a"}), "a1") << "at most three digits";
}

// Values kept as texts fill a pattern by the same rules.
TEST(FormatMessage, FillsFromTextsAsFromArguments) {
  const std::vector<std::string> texts = {"G18", "3"};
  EXPECT_EQ(util::formatMessage("line %2: %1 is not read", texts), "line 3: G18 is not read");
  EXPECT_EQ(util::formatMessage("100%% %0|%3|%x|%", texts), "100% ||%x|%");
  EXPECT_EQ(util::formatMessage("%0012", texts), "G182") << "at most three digits";
}

TEST(Exceptions, CarryTheirQualifiedTypeNameAndFamily) {
  try {
    throw util::EndOfStreamException();
  } catch (const util::IOException& error) {
    EXPECT_EQ(error.typeName(), "util::EndOfStreamException");
  }
  try {
    throw util::NullPointerException();
  } catch (const util::MemoryException& error) {
    EXPECT_EQ(error.typeName(), "util::NullPointerException");
    EXPECT_TRUE(error.message().empty());
  }
}

class FileStreams : public testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(FileStreams, OutputCreatesTruncatesAndWrites) {
  const auto path = folder.file("out.bin");
  writeFile(path, 500);
  {
    util::FileOutputStream out(path);
    EXPECT_TRUE(out.isOpen());
    EXPECT_EQ(out.write("abc", 3), 3u);
    EXPECT_EQ(out.seek(1, util::SeekOrigin::Start), 1);
    out.write("X", 1);
    out.flush();
    out.close();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.seek(0, util::SeekOrigin::Start), 0);
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "aXc");
}

TEST_F(FileStreams, OutputThatCannotOpenNamesTheFile) {
  const auto path = folder.file("missing-folder") / "out.bin";
  try {
    util::FileOutputStream out(path);
    FAIL() << "opened";
  } catch (const util::IOException& error) {
    EXPECT_EQ(error.message(), "Unable to open the file '" + path.string() + "'.");
    EXPECT_EQ(error.errorCode(), ENOENT);
  }
}

TEST_F(FileStreams, InputReadsToTheEndThenSignalsEndOfStream) {
  const auto path = folder.file("in.bin");
  writeFile(path, 20);
  util::FileInputStream in(path);
  EXPECT_EQ(in.size(), 20);
  std::vector<std::uint8_t> bytes(64);
  EXPECT_EQ(in.read(bytes.data(), bytes.size()), 20u);
  EXPECT_THROW(in.read(bytes.data(), bytes.size()), util::EndOfStreamException);
  in.close();
  EXPECT_EQ(in.size(), 0);
}

TEST_F(FileStreams, InputOfAMissingFileCarriesTheOsError) {
  try {
    util::FileInputStream in(folder.file("absent"));
    FAIL() << "opened";
  } catch (const util::IOException& error) {
    EXPECT_EQ(error.errorCode(), ENOENT);
    EXPECT_TRUE(error.message().empty());
  }
}

TEST_F(FileStreams, ReadAllTakesAWholeFileUpToTheMaximum) {
  const auto small = folder.file("small.bin");
  const auto big = folder.file("big.bin");
  writeFile(small, 20);
  writeFile(big, 100000);

  util::FileInputStream smallIn(small);
  util::ByteBuffer whole(1 << 20);
  EXPECT_TRUE(whole.readAll(&smallIn));
  EXPECT_EQ(whole.size(), 20u);

  util::FileInputStream bigIn(big);
  util::ByteBuffer limited(40000);
  EXPECT_FALSE(limited.readAll(&bigIn));
  EXPECT_EQ(limited.size(), 40000u);

  util::ByteBuffer none(10);
  EXPECT_FALSE(none.readAll(nullptr));
}

TEST(ByteBuffer, StreamEndingExactlyAtTheMaximumIsComplete) {
  const std::vector<std::uint8_t> block(32768, 1);
  util::MemoryInputStream stream(block.data(), block.size());
  util::ByteBuffer buffer(32768);
  EXPECT_TRUE(buffer.readAll(&stream));
  EXPECT_EQ(buffer.size(), 32768u);
}

TEST(Allocator, GrowingKeepsTheContentAndSizeZeroFrees) {
  auto* block = static_cast<char*>(util::reallocate(nullptr, 4));
  std::memcpy(block, "abc", 4);
  block = static_cast<char*>(util::reallocate(block, 1 << 20));
  EXPECT_STREQ(block, "abc");
  EXPECT_EQ(util::reallocate(block, 0), nullptr);
}

class Pipe : public testing::Test {
 protected:
  void SetUp() override {
    // A write to a pipe without reader must fail with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(::pipe(ends), 0);
  }
  void TearDown() override {
    for (int end : ends) {
      if (end >= 0) {
        ::close(end);
      }
    }
  }
  util::Handle adopt(int& end) {
    const int descriptor = end;
    end = -1;
    return util::Handle(new util::Handle::HandleImpl(descriptor));
  }
  int ends[2] = {-1, -1};
};

TEST_F(Pipe, WriteWithoutReaderIsEndOfStream) {
  util::HandleOutputStream out(adopt(ends[1]));
  ::close(ends[0]);
  ends[0] = -1;
  EXPECT_THROW(out.write("x", 1), util::EndOfStreamException);
}

TEST_F(Pipe, HandleStreamsCarryBytesAndReadZeroAtTheEnd) {
  util::HandleOutputStream out(adopt(ends[1]));
  util::HandleInputStream in(adopt(ends[0]));
  EXPECT_EQ(out.write("hello", 5), 5u);
  out.close();
  char text[8] = {};
  EXPECT_EQ(in.read(text, sizeof text), 5u);
  EXPECT_EQ(std::string(text), "hello");
  EXPECT_EQ(in.read(text, sizeof text), 0u);
  EXPECT_FALSE(out.canSeek());
}

TEST_F(Pipe, LastHandleClosesTheDescriptorUnlessBorrowed) {
  const int readEnd = ends[0];
  util::Handle first = adopt(ends[0]);
  {
    util::Handle copy = first;
    EXPECT_EQ(first->referenceCount(), 2);
  }
  EXPECT_TRUE(descriptorIsOpen(readEnd));
  first.reset();
  EXPECT_FALSE(descriptorIsOpen(readEnd));

  const int writeEnd = ends[1];
  { util::Handle borrowed(new util::Handle::HandleImpl(writeEnd, true)); }
  EXPECT_TRUE(descriptorIsOpen(writeEnd));
}

TEST_F(Pipe, DuplicateIsAnIndependentDescriptor) {
  const int writeEnd = ends[1];
  util::Handle original = adopt(ends[1]);
  auto copy = original->duplicate(false);
  ASSERT_TRUE(copy.handle);
  EXPECT_NE(copy.handle->osHandle(), writeEnd);
  original.reset();
  util::HandleOutputStream out(copy.handle);
  EXPECT_EQ(out.write("y", 1), 1u);

  util::Handle borrowed(new util::Handle::HandleImpl(ends[0], true));
  EXPECT_FALSE(borrowed->duplicate(false).handle);
}

}  // namespace
