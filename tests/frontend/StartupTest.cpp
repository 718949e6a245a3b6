// Start-up from a data folder: the path of a game asset, the screen set-up, the image lists, and a missing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "frontend/IniFile.h"
#include "support/KeshFixture.h"

using kesh_test::MakeHeadlessForm;
using kesh_test::StartFixtureForm;
using kesh_test::TTempFolder;
using kesh_test::WriteFixtureData;

// Covers a complete start and stop: the form must end up in the intro with its settings at their
// defaults, and closing it must stop the timer again.
TEST(Startup, ReachesTheIntroWithTheTimerRunning) {
  TTempFolder data, home;
  auto form = StartFixtureForm(data, home);
  EXPECT_EQ(form->S.GameState, gsIntro);
  EXPECT_EQ(form->S.ScreenTimer, 1000);
  EXPECT_TRUE(form->KeshTimer.Enabled);
  EXPECT_EQ(form->KeshTimer.TargetFPS, 55);
  EXPECT_EQ(form->KeshTimer.MinFPS, 50);
  EXPECT_EQ(form->KeshTimer.MaxFPS, 60);
  // The program folder is the home folder, not the data folder. The other tests look there for
  // Keshvale.ini and Errorlog.txt.
  EXPECT_EQ(form->S.ProgramFolder, home.Path());
  EXPECT_EQ(form->S.SoundVolume, 100);
  EXPECT_EQ(form->S.MusicVolume, 75);
  EXPECT_EQ(form->S.Brightness, 100);
  EXPECT_EQ(form->KeshFader1.FadeSpeed, 2);
  EXPECT_EQ(form->KeshFader2.FadeSpeed, 1);
  // A count of 1 shows that the list's file was found and read. A file that cannot be parsed
  // leaves its list at 0 without ending start-up, so the state checks above would not notice it.
  for (TOmegaImageList* list : {&form->Imagelistmenu, &form->ImagelistDemo, &form->ImageListFont,
                                &form->Imagelistwall, &form->ImageListMan, &form->Imagelistmonster,
                                &form->Imagelistkarten, &form->Imagelistvorder, &form->ImageListInterface})
    EXPECT_EQ(list->Count(), 1) << list->Name();
  EXPECT_EQ(form->KeshBMPfont.Characters().size(), 52u);
  EXPECT_EQ(form->S.ErrorCount, 0);
  EXPECT_TRUE(form->KeshScreen.IsReady());
  form->FormClose();
  EXPECT_FALSE(form->KeshTimer.Enabled);
}

// Asset names are written with backslashes. AssetPath turns them into slashes, adds the separator
// this data folder lacks, and keeps the case of the name, so "Level\\Kesh_11.lab" becomes
// "/games/kesh/Level/Kesh_11.lab".
TEST(Startup, GameAssetPathsResolveUnderTheDataFolder) {
  auto form = MakeHeadlessForm();
  form->DataFolder = "/games/kesh";
  EXPECT_EQ(form->AssetPath("grafix\\imagelistmenu.oil"), "/games/kesh/grafix/imagelistmenu.oil");
  EXPECT_EQ(form->AssetPath("Level\\Kesh_11.lab"), "/games/kesh/Level/Kesh_11.lab");
  EXPECT_EQ(form->AssetPath("wav\\KV_hit.wav"), "/games/kesh/wav/KV_hit.wav");
}

// Neither DataFolder nor HomeFolder is set here, so FormCreate has to fill in both.
TEST(Startup, WithoutFoldersBothAreTheExecutablesFolder) {
  auto form = MakeHeadlessForm();
  form->ConfigurationFile = "/nonexistent/Keshvale.ini"; // keep the build folder's own out of it
  form->FormCreate();
  // As paths: Windows separates with either slash.
  const std::filesystem::path exeFolder = std::filesystem::canonical(KESH_BIN_DIR) / "";
  // Path equality tells "a/" from "a". The empty component appended to exeFolder gives it a
  // trailing separator, so these checks also require both folders to end in one.
  EXPECT_EQ(std::filesystem::path(form->S.ProgramFolder), exeFolder);
  EXPECT_EQ(std::filesystem::path(form->DataFolder), exeFolder);
}

// A missing file is fatal, unlike the corrupt one in the next test: StartForm returns false and
// the error goes both to the stream and to the log.
TEST(Startup, AMissingImageListEndsStartUpNamingTheFile) {
  TTempFolder data, home;
  WriteFixtureData(data.Path());
  // Removed after the whole fixture is written, so this is the one file that start-up can stumble
  // over.
  std::filesystem::remove(data.Path() + "grafix/imagelistwall.oil");
  auto form = MakeHeadlessForm();
  form->DataFolder = data.Path();
  form->HomeFolder = home.Path();
  std::ostringstream err;
  EXPECT_FALSE(form->StartForm(err));
  const std::string message = err.str();
  EXPECT_NE(message.find(data.Path() + "grafix/imagelistwall.oil"), std::string::npos) << message;
  // One newline means one message: start-up stops at the first failure instead of reporting what
  // follows from it.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  // The later steps did not run.
  EXPECT_FALSE(form->KeshTimer.Enabled);
  EXPECT_NE(form->S.GameState, gsIntro);
  // The log has the form of an ini file, with numbered keys under the program's section, so the
  // first error is read back as Error1.
  const auto logged = TIniFile::FromFile(home.Path() + "Errorlog.txt").Read("Keshvale", "Error1");
  ASSERT_TRUE(logged.has_value());
  EXPECT_NE(logged->find("imagelistwall.oil"), std::string::npos);
}

// Content that cannot be read as an image list costs that list alone: StartForm still returns
// true, and the error is counted and logged.
TEST(Startup, ACorruptImageListIsLoggedAndStartUpGoesOn) {
  TTempFolder data, home;
  WriteFixtureData(data.Path());
  data.WriteFile("grafix/imagelistdemo.oil", "this is no image list");
  auto form = MakeHeadlessForm();
  form->DataFolder = data.Path();
  form->HomeFolder = home.Path();
  std::ostringstream err;
  EXPECT_TRUE(form->StartForm(err)) << err.str();
  // The broken list stays empty while its neighbour loads as usual, so one bad file does not stop
  // the loading of others.
  EXPECT_EQ(form->ImagelistDemo.Count(), 0);
  EXPECT_EQ(form->Imagelistmenu.Count(), 1);
  EXPECT_EQ(form->S.ErrorCount, 1);
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("imagelistdemo.oil"), std::string::npos);
}

// Each row gives an ini text and the screen it must lead to. The empty text pins the defaults:
// full screen, 32 bits, render mode 0 and no whole multiples.
TEST(Startup, TheConfigurationSetsUpTheScreen) {
  struct TCase {
    const char* ini;
    bool fullScreen;
    int bpp, renderMode;
    // The default lets rows that say nothing about scaling leave this out and still check that it
    // is off.
    bool wholeMultiples = false;
  } cases[] = {
      {"", true, 32, 0},
      {"[Keshvale]\nFullscreen=0\nResolution=0\n", false, 16, 0},
      {"[Keshvale]\nResolution=7\nRendermode=1\n", true, 32, 1},
      {"[Keshvale]\nRendermode=2\n", true, 32, 2},
      {"[Keshvale]\nRendermode=5\n", true, 32, 0},
      {"[Keshvale]\nScaling=1\n", true, 32, 0, true},
      {"[Keshvale]\nScaling=2\n", true, 32, 0, false},
      {"[Keshvale]\nScaling=0x1\n", true, 32, 0, true},
  };
  // Values outside the known ones fall back: Rendermode=5 gives 0, Resolution=7 gives 32 bits as
  // if it were absent, and Scaling=2 leaves whole multiples off. Scaling=0x1 counts as 1, so
  // hexadecimal numbers are accepted.
  for (const TCase& c : cases) {
    TTempFolder data, home;
    // Written before the form starts, because the settings are read during start-up.
    home.WriteFile("Keshvale.ini", c.ini);
    auto form = StartFixtureForm(data, home);
    EXPECT_EQ(form->KeshScreen.FullScreen, c.fullScreen) << c.ini;
    EXPECT_EQ(form->KeshScreen.Bpp, c.bpp) << c.ini;
    EXPECT_EQ(form->KeshScreen.RenderMode, c.renderMode) << c.ini;
    EXPECT_EQ(form->KeshScreen.WholeMultiples, c.wholeMultiples) << c.ini;
    // The size is the same for every row: even the Resolution key changes the colour depth and not
    // these two.
    EXPECT_EQ(form->KeshScreen.Width, 800);
    EXPECT_EQ(form->KeshScreen.Height, 600);
  }
}

TEST(Startup, TheQuitButtonAsksTheProgramToClose) {
  TTempFolder data, home;
  auto form = StartFixtureForm(data, home);
  EXPECT_FALSE(form->CloseRequested);
  form->ButtonQuitClick();
  EXPECT_TRUE(form->CloseRequested);
}

TEST(Startup, TheMinimiseButtonRestoresTheDeviceWhenTheWindowComesBack) {
  TTempFolder data, home;
  auto form = StartFixtureForm(data, home);
  THeadlessBackend& window = kesh_test::Headless(*form);
  // One frame runs first, so the count taken next comes from a form known to be drawing.
  form->KeshTimerTimer();
  const int frames = form->S.FrameCounter;

  // The click is followed by the window events and a timer call, as in a running program. That
  // timer call must leave the frame counter alone.
  form->ButtonMiniClick();
  form->HandleWindowEvents();
  form->KeshTimerTimer();
  EXPECT_FALSE(form->KeshScreen.IsReady());
  EXPECT_EQ(form->S.FrameCounter, frames) << "nothing runs while minimised";

  // Restoring the window is not enough by itself: the device is expected back once
  // HandleWindowEvents has dealt with it.
  window.RestoreWindow();
  form->HandleWindowEvents();
  EXPECT_TRUE(form->KeshScreen.IsReady());
  form->KeshTimerTimer();
  // One more frame, not two: the timer call skipped while minimised is not made up for.
  EXPECT_EQ(form->S.FrameCounter, frames + 1);
}
