// The program folder rule: portable beside a writable executable with its content, else the
// preference folder; forced folders; the installed content found relative to the executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ProgramFolder.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

namespace {
// A tree like an unzipped release (game/ with its content) and an installed prefix
// (prefix/games/ with prefix/share/keshvale/), with a preference folder beside them.
struct TFolderTree {
  TTempFolder root;
  std::string portable = root.Path() + "game/";
  std::string installedExe = root.Path() + "prefix/games/";
  std::string installedData = root.Path() + "prefix/share/keshvale/";
  std::string preference = root.Path() + "xdg/keshvale/";
  TFolderTree() {
    std::filesystem::create_directories(portable + "grafix");
    std::filesystem::create_directories(installedExe);
    std::filesystem::create_directories(installedData + "grafix");
  }
  TFolderRequest Request(const std::string& exe) const {
    TFolderRequest r;
    r.executableFolder = exe;
    r.contentMarker = "grafix";
    r.installedData = "../share/keshvale";
    r.preferenceFolder = [p = preference] { return p; };
    return r;
  }
};
} // namespace

TEST(ProgramFolder, ChoosesByLayoutWritabilityAndTheCommandLine) {
  TFolderTree t;
  struct TCase {
    const char* name;
    std::string exe, forcedHome, forcedData;
    bool writable;
    std::string program, data, reasonPart;
  };
  const TCase cases[] = {
      {"portable", t.portable, "", "", true, t.portable, t.portable, "portable"},
      {"portable but read-only", t.portable, "", "", false, t.preference, t.portable, "not writable"},
      {"installed", t.installedExe, "", "", true, t.preference, t.installedData, "installed"},
      {"forced home", t.installedExe, t.root.Path() + "mine", "", true, t.root.Path() + "mine/",
       t.installedData, "command line"},
      {"forced data", t.portable, "", t.root.Path() + "assets", true, t.portable, t.root.Path() + "assets/",
       "portable"},
      {"no content anywhere", t.root.Path(), "", "", true, t.preference, t.root.Path(), "installed"},
  };
  for (const TCase& c : cases) {
    TFolderRequest r = t.Request(c.exe);
    r.forcedHome = c.forcedHome;
    r.forcedData = c.forcedData;
    r.writable = [&c](const std::string&) { return c.writable; };
    const TFolderChoice choice = ChooseProgramFolder(r);
    // As paths: Windows separates with either slash.
    EXPECT_EQ(std::filesystem::path(choice.programFolder), std::filesystem::path(c.program)) << c.name;
    EXPECT_EQ(std::filesystem::path(choice.dataFolder), std::filesystem::path(c.data)) << c.name;
    EXPECT_NE(choice.reason.find(c.reasonPart), std::string::npos) << c.name << ": " << choice.reason;
  }
}

TEST(ProgramFolder, ThePreferenceFolderIsAskedOnlyWhenNeeded) {
  TFolderTree t;
  int asked = 0;
  TFolderRequest r = t.Request(t.portable);
  r.preferenceFolder = [&asked] { ++asked; return std::string("/somewhere/"); };
  EXPECT_EQ(ChooseProgramFolder(r).programFolder, t.portable); // a real, writable temporary folder
  EXPECT_EQ(asked, 0);
  // Without a preference folder an installed game falls back to its executable's folder.
  r = t.Request(t.installedExe);
  r.preferenceFolder = [] { return std::string(); };
  EXPECT_EQ(ChooseProgramFolder(r).programFolder, t.installedExe);
}

TEST(ProgramFolder, AnInstalledGameLeavesItsProgramsFolderUntouched) {
  // Probing means creating a file there: a game installed as root must not write into /usr/games.
  TFolderTree t;
  std::vector<std::string> probed;
  TFolderRequest r = t.Request(t.installedExe);
  r.writable = [&probed](const std::string& folder) { probed.push_back(folder); return true; };
  EXPECT_EQ(ChooseProgramFolder(r).programFolder, t.preference);
  EXPECT_TRUE(probed.empty());
  r = t.Request(t.portable);
  r.writable = [&probed](const std::string& folder) { probed.push_back(folder); return true; };
  EXPECT_EQ(ChooseProgramFolder(r).programFolder, t.portable);
  EXPECT_EQ(probed, std::vector<std::string>{t.portable});
}

TEST(ProgramFolder, WritabilityIsTriedOnTheFolderItself) {
  TTempFolder folder;
  EXPECT_TRUE(FolderWritable(folder.Path()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())); // the probe is gone again
  EXPECT_FALSE(FolderWritable(folder.Path() + "missing/"));
  EXPECT_FALSE(FolderWritable("/proc/self/")); // not even root can create a file there
}

#ifdef _WIN32
TEST(ProgramFolder, ThePreferenceFolderIsKeshvaleUnderAppData) {
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  const std::string folder = PreferenceFolder("Keshvale");
  EXPECT_EQ(std::filesystem::path(folder), std::filesystem::path(appData) / "Keshvale\\");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}
#else
TEST(ProgramFolder, ThePreferenceFolderFollowsXdgDataHome) {
  TTempFolder xdg;
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", xdg.Path().c_str(), 1);
  const std::string folder = PreferenceFolder("Keshvale");
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(std::filesystem::path(folder), std::filesystem::path(xdg.Path()) / "keshvale/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}
#endif
