// The layers of the program hold on every #include of the tree, and the check itself
// finds a forbidden include where there is one.

#include "include_rules.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string describe(const std::vector<IncludeViolation>& violations) {
  std::string text;
  for (const IncludeViolation& v : violations) {
    text += v.file + ":" + std::to_string(v.line) + ": " + v.include + " (" + v.why + ")\n";
  }
  return text;
}

TEST(IncludeRules, TheTreeKeepsItsLayers) {
  const std::vector<IncludeViolation> violations = includeViolations(VH_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << describe(violations);
}

class ScratchTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        std::filesystem::temp_directory_path() /
        ("vh-include-rules-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path root_;
};

TEST_F(ScratchTree, FindsAnIncludeAgainstTheLayers) {
  write("util/point.h", "#pragma once\n");
  write("toolpath/path.cpp", "#include \"util/point.h\"\n");
  write("thread/spec.cpp", "#include \"util/point.h\"\n  #include \"tools/list.h\"\n");
  write("post/main.cpp", "#include \"app/language.h\"\n");
  write("app/model.cpp", "#include <QWidget>\n");
  write("gui/view.cpp", "#include <QWidget>\n#include \"wizard/assembly.h\"\n");
  write("build-asan/generated/x.cpp", "#include \"gui/view.h\"\n");
  const std::vector<IncludeViolation> violations = includeViolations(root_);
  ASSERT_EQ(violations.size(), 3u) << describe(violations);
  const std::string text = describe(violations);
  EXPECT_NE(text.find("thread/spec.cpp:2: tools/"), std::string::npos) << text;
  EXPECT_NE(text.find("post/main.cpp:1: app/"), std::string::npos) << text;
  EXPECT_NE(text.find("app/model.cpp:1: QWidget (Qt outside the window)"), std::string::npos)
      << text;
}

}  // namespace
