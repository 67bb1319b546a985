#include "gui/nc_code_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/control_ids.h"
#include "app/language.h"
#include "app/recording_ui.h"
#include "gui/window_wizard.h"
#include "scratch_folder.h"

namespace {

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SaveDialogProposals, ExtensionOfTheLastSavedFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"1001.TXT", "TXT"},
      {"/home/m/jobs/part.nc", "NC"},
      {"/home/m/jobs/part", "TXT"},
      {"/home/m/jobs.d/part", "TXT"},  // a dot in a folder name is no extension
      {"/home/m/.profile", "TXT"},     // a leading dot starts the name
      {"part.", "TXT"},
      {"part.tap.h", "H"},
  };
  for (const auto& [lastFile, extension] : cases) {
    EXPECT_EQ(defaultSaveExtension(lastFile), extension) << lastFile;
  }
}

TEST(SaveDialogProposals, FolderOfTheLastSavedFile) {
  EXPECT_EQ(lastSaveFolder("1001.TXT"), "");
  EXPECT_EQ(lastSaveFolder("/1001.TXT"), "");
  EXPECT_EQ(lastSaveFolder("/home/m/jobs/1001.TXT"), "/home/m/jobs");
}

TEST(SaveDialogProposals, TrimmedProgramNameInTheLastFolder) {
  const UiServices::SaveDialog inFolder = ncSaveDialog("/home/m/jobs/old.nc", "  O2002 \t");
  EXPECT_EQ(inFolder.initialPath, "/home/m/jobs/O2002");
  EXPECT_EQ(inFolder.defaultExtension, "NC");
  const UiServices::SaveDialog first = ncSaveDialog(std::string(kDefaultLastFile), "1001");
  EXPECT_EQ(first.initialPath, "1001");
  EXPECT_EQ(first.defaultExtension, "TXT");
  ASSERT_EQ(first.filters.size(), 1u);
  EXPECT_EQ(first.filters[0].second, "*.*");
}

TEST(WriteNcFiles, WritesTheProgramAndTheSheetBesideIt) {
  const ScratchFolder folder;
  const auto program = folder.path() / "1001.TXT";
  const std::string code =
      "%\r\nO1001\r\n(\xC3\xA9"
      "crou)\nM30\n%";
  const SavedNcFiles saved = writeNcFiles(program, code, "<html>sheet</html>");
  EXPECT_TRUE(saved.programWritten);
  EXPECT_TRUE(saved.sheetWritten);
  EXPECT_EQ(contentOf(program), code) << "line ends and every character stay as shown";
  EXPECT_EQ(setupSheetPath(program), folder.path() / "1001.TXT.html");
  EXPECT_EQ(contentOf(folder.path() / "1001.TXT.html"), "<html>sheet</html>");
}

TEST(WriteNcFiles, ReplacesAnExistingFileWhole) {
  const ScratchFolder folder;
  const auto program = folder.path() / "part.nc";
  writeFile(program, std::string(5000, 'x'));
  EXPECT_TRUE(writeNcFiles(program, "short", "sheet").programWritten);
  EXPECT_EQ(contentOf(program), "short");
}

TEST(WriteNcFiles, NewFilesFollowTheUmaskReplacedFilesKeepTheirPermissions) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  const mode_t previous = ::umask(022);
  const auto fresh = folder.path() / "fresh.nc";
  EXPECT_TRUE(writeNcFiles(fresh, "G0", "sheet").programWritten);
  EXPECT_EQ(fs::status(fresh).permissions(), static_cast<fs::perms>(0644));
  EXPECT_EQ(fs::status(setupSheetPath(fresh)).permissions(), static_cast<fs::perms>(0644));

  const auto shared = folder.path() / "shared.nc";
  writeFile(shared, "old");
  fs::permissions(shared, static_cast<fs::perms>(0664));
  EXPECT_TRUE(writeNcFiles(shared, "new", "sheet").programWritten);
  EXPECT_EQ(fs::status(shared).permissions(), static_cast<fs::perms>(0664));
  ::umask(previous);
}

TEST(WriteNcFiles, AFailedWriteLeavesTheExistingFileIntact) {
  const ScratchFolder folder;
  // The longest name the file system takes: the temporary name beside it
  // cannot be made, so the new content never reaches the disk.
  const auto program = folder.path() / (std::string(250, 'p') + ".TXT");
  writeFile(program, "the program saved last week");
  const SavedNcFiles saved = writeNcFiles(program, "new program", "sheet");
  EXPECT_FALSE(saved.programWritten);
  EXPECT_EQ(contentOf(program), "the program saved last week");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path(), program) << "no temporary file is left behind";
  }
}

TEST(WriteNcFiles, ASheetThatCannotBeWrittenLeavesWhatIsThere) {
  const ScratchFolder folder;
  const auto program = folder.path() / "1001.TXT";
  std::filesystem::create_directory(setupSheetPath(program));
  writeFile(setupSheetPath(program) / "kept", "kept");
  const SavedNcFiles saved = writeNcFiles(program, "G0 X0", "sheet");
  EXPECT_TRUE(saved.programWritten);
  EXPECT_FALSE(saved.sheetWritten);
  EXPECT_EQ(contentOf(setupSheetPath(program) / "kept"), "kept");
}

// The wizard as the window assembles it, on a recording platform.
class NcCodePage : public ::testing::Test {
 protected:
  NcCodePage() : wizard_(ui_, store_, VH_DIST_DIR) {
    wizard_.controller().startUp({"/us"}, "C");
    wizard_.form().setText(ctl::kNcCode, "%\nO1001\nG0 X0.\nM30\n%\n");
    startUpMessages_ = ui_.messages().size();
  }
  ~NcCodePage() override { setCurrentLanguage(0); }

  // The boxes shown since start-up.
  std::vector<RecordingUi::Message> messages() const {
    return {ui_.messages().begin() + static_cast<std::ptrdiff_t>(startUpMessages_),
            ui_.messages().end()};
  }

  RecordingUi ui_;
  MemorySettingsStore store_;
  WindowWizard wizard_;
  std::size_t startUpMessages_ = 0;
};

TEST_F(NcCodePage, CopyPutsTheProgramOnTheClipboardAndSaysSo) {
  EXPECT_TRUE(copyNcCode(wizard_.form(), ui_));
  EXPECT_EQ(ui_.clipboardText(), "%\nO1001\nG0 X0.\nM30\n%\n");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].kind, RecordingUi::MessageKind::Information);
  EXPECT_EQ(messages()[0].title, "Info");
  EXPECT_EQ(messages()[0].text, "The NC program was copied to the clipboard!");
}

TEST_F(NcCodePage, CopyOfAnEmptyPageStillSaysSo) {
  wizard_.form().setText(ctl::kNcCode, "");
  ui_.setClipboardText("old");
  copyNcCode(wizard_.form(), ui_);
  EXPECT_EQ(ui_.clipboardText(), "");
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(NcCodePage, ACopyTheClipboardRefusedDoesNotCountAsKept) {
  ui_.setClipboardWorks(false);
  EXPECT_FALSE(copyNcCode(wizard_.form(), ui_));
}

TEST_F(NcCodePage, CancelledSaveChangesNothing) {
  EXPECT_FALSE(saveNcCode(wizard_.form(), ui_, store_, wizard_.generation()));
  ASSERT_EQ(ui_.saveDialogs().size(), 1u);
  EXPECT_EQ(ui_.saveDialogs()[0].initialPath, "1001");
  EXPECT_EQ(ui_.saveDialogs()[0].defaultExtension, "TXT");
  EXPECT_EQ(store_.getText("last_file", "none"), "none");
  EXPECT_TRUE(ui_.openedDocuments().empty());
}

TEST_F(NcCodePage, SaveWritesBothFilesRemembersAndOpensThem) {
  const ScratchFolder folder;
  const std::string program = (folder.path() / "1001.TXT").string();
  ui_.queueSaveFileName(program);
  EXPECT_TRUE(saveNcCode(wizard_.form(), ui_, store_, wizard_.generation()));

  EXPECT_EQ(store_.getText("last_file", ""), program);
  EXPECT_EQ(contentOf(program), "%\nO1001\nG0 X0.\nM30\n%\n");
  const std::string sheet = contentOf(program + ".html");
  // The sheet names the program as the program names itself.
  EXPECT_NE(sheet.find("<title>O1001</title>"), std::string::npos);
  EXPECT_NE(sheet.find("G0 X0."), std::string::npos);
  EXPECT_EQ(ui_.openedDocuments(), (std::vector<std::string>{program + ".html", program}));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].kind, RecordingUi::MessageKind::Information);
  EXPECT_EQ(messages()[0].text, "The NC program and its setup sheet were saved:\n" + program +
                                    "\n" + program + ".html");

  // The next save proposes the folder and extension of this one.
  saveNcCode(wizard_.form(), ui_, store_, wizard_.generation());
  ASSERT_EQ(ui_.saveDialogs().size(), 2u);
  EXPECT_EQ(ui_.saveDialogs()[1].initialPath, (folder.path() / "1001").string());
}

TEST_F(NcCodePage, SaveConfirmsInTheLanguageOfTheWindow) {
  setCurrentLanguage(languageIndexOfCode("de"));
  const ScratchFolder folder;
  const std::string program = (folder.path() / "1001.nc").string();
  ui_.queueSaveFileName(program);
  EXPECT_TRUE(saveNcCode(wizard_.form(), ui_, store_, wizard_.generation()));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "Das NC-Programm und sein Einrichteblatt wurden gespeichert:\n" +
                                    program + "\n" + program + ".html");
}

// Only a save that wrote both files says so: a sheet that could not be
// written is reported instead.
TEST_F(NcCodePage, ASheetThatCannotBeWrittenIsReportedNotConfirmed) {
  const ScratchFolder folder;
  const auto program = folder.path() / "1001.TXT";
  std::filesystem::create_directory(setupSheetPath(program));
  writeFile(setupSheetPath(program) / "kept", "kept");
  ui_.queueSaveFileName(program.string());
  EXPECT_TRUE(saveNcCode(wizard_.form(), ui_, store_, wizard_.generation()));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].kind, RecordingUi::MessageKind::Error);
  EXPECT_NE(messages()[0].text.find(setupSheetPath(program).string()), std::string::npos);
  EXPECT_EQ(ui_.openedDocuments(), (std::vector<std::string>{program.string()}));
}

TEST_F(NcCodePage, AFailedSaveIsReportedKeepsTheOldFileAndOpensNothingStale) {
  const ScratchFolder folder;
  const auto program = folder.path() / (std::string(250, 'p') + ".TXT");
  writeFile(program, "old program");
  ui_.queueSaveFileName(program.string());
  EXPECT_FALSE(saveNcCode(wizard_.form(), ui_, store_, wizard_.generation()));

  EXPECT_EQ(contentOf(program), "old program");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].kind, RecordingUi::MessageKind::Error);
  EXPECT_NE(messages()[0].text.find(program.string()), std::string::npos);
  for (const std::string& opened : ui_.openedDocuments()) {
    EXPECT_NE(opened, program.string());
  }
}

}  // namespace
