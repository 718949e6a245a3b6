// The error log: one INI key per error of a run, numbered from 1, capped at 999, other keys kept.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

#include "frontend/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/KeshFixture.h"

using kesh_test::MakeHeadlessForm;
using kesh_test::TTempFolder;

namespace {
// Logs errors through the form into a temporary program folder and reads the result back, parsed
// as an INI file for single values or as raw text where layout and leftovers matter. ProgramFolder
// has to be set before the first LogException, since the log is written there. The form's
// ErrorCount supplies the key numbers, so a new form starts again at Error1 and overwrites what an
// earlier run left. A log that cannot be written throws nothing and leaves the disk as it was.
TIniFile ReadLog(const TTempFolder& home) { return TIniFile::FromFile(home.Path() + "Errorlog.txt"); }
} // namespace

TEST(ErrorLog, NumbersTheErrorsOfARunFromOne) {
  TTempFolder home;
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  form->LogException("first");
  form->LogException("second");
  form->LogException("third");
  const TIniFile log = ReadLog(home);
  // Tests run in the C locale: month/day/year and a 24-hour time.
  const std::regex stamp(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d )");
  const char* messages[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    const auto value = log.Read("Keshvale", "Error" + std::to_string(i + 1));
    // Must stop here on a missing key, because the value is dereferenced next.
    ASSERT_TRUE(value.has_value()) << i;
    EXPECT_TRUE(std::regex_search(*value, stamp)) << *value;
    // Cuts off as many characters at the end as the message has, so nothing may follow it.
    EXPECT_EQ(value->substr(value->size() - std::strlen(messages[i])), messages[i]);
  }
  EXPECT_FALSE(log.Read("Keshvale", "Error4").has_value());
}

TEST(ErrorLog, OverwritesEarlierRunsKeyByKeyAndKeepsEverythingElse) {
  TTempFolder home;
  // Error1 stands in two sections to show that the section is respected, and Error5 lies beyond
  // the three keys this run writes.
  home.WriteFile("Errorlog.txt",
                 "[Other]\nError1=not ours\n[Keshvale]\nError1=old one\nError2=old two\nError5=old five\nNote=kept\n");
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  form->LogException("new one");
  form->LogException("new two");
  form->LogException("new three");
  const TIniFile log = ReadLog(home);
  EXPECT_EQ(log.ReadString("Other", "Error1", ""), "not ours");
  EXPECT_NE(log.ReadString("Keshvale", "Error1", "").find("new one"), std::string::npos);
  EXPECT_NE(log.ReadString("Keshvale", "Error2", "").find("new two"), std::string::npos);
  EXPECT_NE(log.ReadString("Keshvale", "Error3", "").find("new three"), std::string::npos);
  // A run that logs three errors leaves higher numbers of an earlier run standing.
  EXPECT_EQ(log.ReadString("Keshvale", "Error5", ""), "old five");
  EXPECT_EQ(log.ReadString("Keshvale", "Note", ""), "kept");
  // Looks at the raw text, as an old line left beside the new one could go unseen through the
  // parsed file.
  EXPECT_EQ(home.ReadFile("Errorlog.txt").find("old one"), std::string::npos);
}

TEST(ErrorLog, KeepsTheFirst999ErrorsOfARun) {
  TTempFolder home;
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  // Four more than the cap of 999.
  for (int i = 1; i <= 1003; ++i) form->LogException("error " + std::to_string(i));
  // The count goes on past the cap although nothing more is written.
  EXPECT_EQ(form->S.ErrorCount, 1003);
  const TIniFile log = ReadLog(home);
  const auto last = log.Read("Keshvale", "Error999");
  ASSERT_TRUE(last.has_value());
  // Error999 keeps its own message, so later errors are dropped and do not overwrite the last key.
  EXPECT_NE(last->find("error 999"), std::string::npos);
  EXPECT_FALSE(log.Read("Keshvale", "Error1000").has_value());
  EXPECT_FALSE(log.Read("Keshvale", "Error1001").has_value());
}

TEST(ErrorLog, AMessageIsAlwaysOneLine) {
  TTempFolder home;
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  // Holds all three line endings; the pair \r\n must become one blank, not two.
  form->LogException("line one\nline two\r\nline three\rend");
  const std::string text = home.ReadFile("Errorlog.txt");
  // The newline in the searched text shows that the message runs unbroken to the end of its line.
  EXPECT_NE(text.find("line one line two line three end\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3); // the section line, the folder and the key
}

TEST(ErrorLog, NamesTheProgramFolderAndTellsTheErrorStream) {
  TTempFolder home;
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  form->ProgramFolderReason = "portable: the content sits beside the executable";
  std::ostringstream echo;
  form->ErrorEcho = &echo;
  form->LogException("first\nof two lines");
  form->LogException("second");
  // The folder entry carries the reason in brackets after the path.
  EXPECT_EQ(ReadLog(home).ReadString("Keshvale", "ProgramFolder", ""),
            home.Path() + " (portable: the content sits beside the executable)");
  // The echo gets the same single-line message, but without key number or time.
  EXPECT_EQ(echo.str(), "keshvale: first of two lines\nkeshvale: second\n");
}

TEST(ErrorLog, AnUnwritableLogIsSwallowed) {
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = "/nonexistent-folder-for-keshvale/";
  EXPECT_NO_THROW(form->LogException("nowhere to go"));
  // The error is counted even though it could not be written.
  EXPECT_EQ(form->S.ErrorCount, 1);
}

TEST(ErrorLog, AFullDiskKeepsTheLogAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << KESH_NO_FILE_SIZE_LIMIT;
#else
  TTempFolder home;
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  std::string old = "[Keshvale]\n";
  // Adds entries of 34 to 36 bytes until at least 8100 are reached; it stops after Error228 with
  // 8111 bytes.
  for (int i = 1; old.size() < 8140 - 40; ++i) old += "Error" + std::to_string(i) + "=an error of an earlier run\n";
  home.WriteFile("Errorlog.txt", old);
  {
    // The limit is the old size plus 10 bytes, less than the message alone needs. The block ends
    // before the file is compared, so the limit covers the logging and nothing else.
    kesh_test::TFileSizeLimit full(old.size() + 10); // too little room for one more whole entry
    form->LogException("an error that does not fit on the disk");
  }
  // Compared byte for byte, so a half-written entry or a shortened file would show.
  EXPECT_EQ(home.ReadFile("Errorlog.txt"), old) << "the last entry is not left broken";

  TTempFolder empty;
  // The same form now points at a folder without a log, which tests creating the file instead of
  // extending it.
  form->S.ProgramFolder = empty.Path();
  {
    kesh_test::TFileSizeLimit full(0);
    form->LogException("no room at all");
  }
  EXPECT_FALSE(std::filesystem::exists(empty.Path() + "Errorlog.txt")) << "no empty log where there was none";
#endif
}
