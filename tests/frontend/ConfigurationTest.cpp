// ReadConfiguration over a table of "Keshvale.ini" files: formats, defaults, truncation, key assignments.
#include <gtest/gtest.h>

#include <functional>

#include "support/KeshFixture.h"

using kesh_test::MakeHeadlessForm;
using kesh_test::TTempFolder;

namespace {
// Runs ReadConfiguration over a table of ini texts and checks the settings and key assignments it
// leaves in a headless form. Each row pairs a text with a check function; the parameterised test
// writes the text into a temporary folder, names that folder as ProgramFolder, reads, and passes
// the form to the check. The folder must be set before the read, because the file is looked up
// there. The tests after the table cover the error log, an explicit file, the frame rates a stage
// start sets, and options changed during a run.
struct TConfigCase {
  const char* name;
  const char* ini; // null: no file at all
  std::function<void(const TKeshForm&)> check;
};

// Shared by the rows with no file, an empty file and only foreign sections, so all three must end
// in the same state. The error count of 0 shows that a missing file is not treated as an error.
void ExpectDefaults(const TKeshForm& f) {
  EXPECT_EQ(f.S.DetailLevel, 2);
  EXPECT_EQ(f.S.MusicSetting, 0);
  EXPECT_EQ(f.S.GameSpeed, 0);
  EXPECT_EQ(f.S.ColourDepthSetting, 3);
  EXPECT_TRUE(f.S.FullScreenSetting);
  EXPECT_FALSE(f.S.VSyncSetting);
  EXPECT_TRUE(f.S.ZBufferSetting);
  EXPECT_TRUE(f.S.OnlineSetting);
  EXPECT_EQ(f.S.RenderModeSetting, 0);
  EXPECT_EQ(f.S.ScalingSetting, 0);
  EXPECT_TRUE(f.S.PauseOnFocusLoss);
  EXPECT_EQ(f.S.InterfaceImage, 0);
  EXPECT_EQ(f.S.DriverSetting, 0);
  // Arrows, digit 1, space, Escape, P; the fixed Escape and left Alt; no other key.
  std::array<int, 32> expected{};
  expected[0] = 200;
  expected[1] = 208;
  expected[2] = 203;
  expected[3] = 205;
  expected[4] = 2;
  expected[5] = 57;
  // Entry 6 is the configurable Quit key and entry 30 the fixed Escape; both hold code 1 until
  // QUIT is changed.
  expected[6] = 1;
  expected[10] = 25;
  expected[30] = 1;
  expected[31] = 56;
  // Comparing the whole array also proves that the 22 entries not listed above stay 0.
  EXPECT_EQ(f.KeshInput.Assigns, expected);
  EXPECT_EQ(f.S.ErrorCount, 0);
}

const std::string kLongOne = "Detail=" + std::string(2046, '0') + "1\n";  // 2047 characters
// Cut to 2047 characters, the value is all zeros and reads as 0. The default is 2, so the check
// can tell a cut value from a rejected one.
const std::string kTooLong = "Detail=" + std::string(2047, '0') + "1\n";  // the 1 is cut off
// The table keeps bare c_str() pointers, so these strings need static lifetime and must be defined
// before kCases, which is initialised after them in the same file.
const std::string kLongOneIni = "[Keshvale]\n" + kLongOne;
const std::string kTooLongIni = "[Keshvale]\n" + kTooLong;

const TConfigCase kCases[] = {
    {"NoFile", nullptr, ExpectDefaults},
    {"EmptyFile", "", ExpectDefaults},
    {"OtherSectionsOnly", "[Other]\nDetail=0\nSpeed=1\n", ExpectDefaults},
    {"CrLfLineEnds", "[Keshvale]\r\nDetail=1\r\nSpeed=2\r\n[USER INPUT]\r\nFIRE11=13\r\n",
     [](const TKeshForm& f) {
       // The default is 2, so a carriage return that spoiled the number would show here.
       EXPECT_EQ(f.S.DetailLevel, 1);
       EXPECT_EQ(f.S.GameSpeed, 2);
       // 13 is the virtual key for Enter; it is stored converted, as keyboard code 28.
       EXPECT_EQ(f.KeshInput.Assigns[4], 28);
     }},
    {"HexValues", "[Keshvale]\nDetail=0x1\nSpeed=$2\nInterface=0X2\nRendermode=$A\n[USER INPUT]\nUP1=$57\nQUIT=0x7B\n",
     [](const TKeshForm& f) {
       EXPECT_EQ(f.S.DetailLevel, 1);
       EXPECT_EQ(f.S.GameSpeed, 2);
       // Interface is mapped, not stored as read: 2 becomes image 8, while a missing key leaves 0.
       EXPECT_EQ(f.S.InterfaceImage, 8);
       EXPECT_EQ(f.S.RenderModeSetting, 10);
       EXPECT_EQ(f.KeshInput.Assigns[0], 17); // 0x57 is the letter W
       EXPECT_EQ(f.KeshInput.Assigns[6], 88); // 0x7B is F12
     }},
    {"PauseOnFocusLossOff", "[Keshvale]\nPauseOnFocusLoss=0\n",
     [](const TKeshForm& f) { EXPECT_FALSE(f.S.PauseOnFocusLoss); }},
    {"FullscreenTwoIsTrue", "[Keshvale]\nFullscreen=2\n",
     [](const TKeshForm& f) { EXPECT_TRUE(f.S.FullScreenSetting); }},
    {"FullscreenZero", "[Keshvale]\nFullscreen=0\nVSync=1\nZBuffer=0\nOnline=0\n",
     [](const TKeshForm& f) {
       // Each of these four values is the opposite of its default, so a key that was not read
       // would fail its check.
       EXPECT_FALSE(f.S.FullScreenSetting);
       EXPECT_TRUE(f.S.VSyncSetting);
       EXPECT_FALSE(f.S.ZBufferSetting);
       EXPECT_FALSE(f.S.OnlineSetting);
     }},
    {"InterfaceOne", "[Keshvale]\nInterface=1\n", [](const TKeshForm& f) { EXPECT_EQ(f.S.InterfaceImage, 7); }},
    {"InterfaceTwo", "[Keshvale]\nInterface=2\n", [](const TKeshForm& f) { EXPECT_EQ(f.S.InterfaceImage, 8); }},
    {"InterfaceSeven", "[Keshvale]\nInterface=7\n", [](const TKeshForm& f) { EXPECT_EQ(f.S.InterfaceImage, 7); }},
    {"SpeedIsTruncatedToEightBits", "[Keshvale]\nSpeed=258\nDetail=-255\nMusic=257\nResolution=256\n",
     [](const TKeshForm& f) {
       // Only the low eight bits count: 258 - 256 = 2, -255 + 256 = 1, 257 - 256 = 1 and 256 - 256
       // = 0. The last differs from the default 3, so a wrapped zero is still a value that was
       // read.
       EXPECT_EQ(f.S.GameSpeed, 2);
       EXPECT_EQ(f.S.DetailLevel, 1);
       EXPECT_EQ(f.S.MusicSetting, 1);
       EXPECT_EQ(f.S.ColourDepthSetting, 0);
     }},
    {"BadIntegersCountAsMissing",
     "[Keshvale]\nDetail=abc\nSpeed=12x\nMusic=\nResolution=0x\nFullscreen=yes\nInterface=1 2\n"
     "Rendermode=99999999999\n[USER INPUT]\nUP1=up\n",
     [](const TKeshForm& f) {
       // Trailing characters, an empty value, a bare 0x and two numbers in one value all void the
       // entry; no leading digits are salvaged, so Speed=12x gives 0 and not 12.
       EXPECT_EQ(f.S.DetailLevel, 2);
       EXPECT_EQ(f.S.GameSpeed, 0);
       EXPECT_EQ(f.S.MusicSetting, 0);
       EXPECT_EQ(f.S.ColourDepthSetting, 3);
       EXPECT_TRUE(f.S.FullScreenSetting);
       EXPECT_EQ(f.S.InterfaceImage, 0);
       // 99999999999 does not fit in 32 bits. Wrapping would leave 1215752191, so 0 shows the
       // value was rejected.
       EXPECT_EQ(f.S.RenderModeSetting, 0);
       EXPECT_EQ(f.KeshInput.Assigns[0], 200);
     }},
    {"KeysAndSectionsInOtherCase", "[keshVALE]\ndEtAiL = 1\n  SPEED\t=\t2  \n[user input]\nfire12=13\n",
     [](const TKeshForm& f) {
       // Names match in any case, and blanks or tabs around the key and the value are dropped.
       EXPECT_EQ(f.S.DetailLevel, 1);
       EXPECT_EQ(f.S.GameSpeed, 2);
       EXPECT_EQ(f.KeshInput.Assigns[5], 28);
     }},
    {"CommentsAndBlankLines", "; Detail=0\n\n[Keshvale]\n# Speed=1\n   ; Music=1\n\nDetail=1\n",
     [](const TKeshForm& f) {
       EXPECT_EQ(f.S.DetailLevel, 1);
       EXPECT_EQ(f.S.GameSpeed, 0);
       EXPECT_EQ(f.S.MusicSetting, 0);
     }},
    {"FirstOfTwoKeysCounts", "[Keshvale]\nDetail=1\nDetail=0\n",
     [](const TKeshForm& f) { EXPECT_EQ(f.S.DetailLevel, 1); }},
    {"Fire11Enter", "[USER INPUT]\nFIRE11=13\n",
     [](const TKeshForm& f) {
       EXPECT_EQ(f.KeshInput.Assigns[4], 28);
       // Code 2 is the digit 1, the default for Fire 1; the new key replaces it and leaves it in
       // no other entry.
       for (int entry = 0; entry < 32; ++entry) EXPECT_NE(f.KeshInput.Assigns[entry], 2) << entry;
     }},
    {"AllEightKeys", "[USER INPUT]\nUP1=87\nDOWN1=83\nLEFT1=65\nRIGHT1=68\nFIRE11=17\nFIRE12=16\nPAUSE=19\nQUIT=8\n",
     [](const TKeshForm& f) {
       EXPECT_EQ(f.KeshInput.Assigns[0], 17); // W
       EXPECT_EQ(f.KeshInput.Assigns[1], 31); // S
       EXPECT_EQ(f.KeshInput.Assigns[2], 30); // A
       EXPECT_EQ(f.KeshInput.Assigns[3], 32); // D
       EXPECT_EQ(f.KeshInput.Assigns[4], 29); // Ctrl
       EXPECT_EQ(f.KeshInput.Assigns[5], 42); // Shift
       EXPECT_EQ(f.KeshInput.Assigns[10], 0); // 19 (Pause) has no keyboard code
       EXPECT_EQ(f.KeshInput.Assigns[6], 14); // Backspace
     }},
    {"UnknownVirtualKeyAssignsNothingAndIsLogged", "[USER INPUT]\nFIRE12=300\n",
     [](const TKeshForm& f) {
       // Text that is no number keeps the default key, but a number without a key clears the
       // entry: 0 here, not the default 57.
       EXPECT_EQ(f.KeshInput.Assigns[5], 0);
       EXPECT_EQ(f.S.ErrorCount, 1);
     }},
    {"LongestValueIsRead", kLongOneIni.c_str(), [](const TKeshForm& f) { EXPECT_EQ(f.S.DetailLevel, 1); }},
    {"LongerValueIsCut", kTooLongIni.c_str(), [](const TKeshForm& f) { EXPECT_EQ(f.S.DetailLevel, 0); }},
};

// Makes every row a test of its own, so one failing row does not hide the rest.
class Configuration : public testing::TestWithParam<TConfigCase> {};
} // namespace

TEST_P(Configuration, Reads) {
  const TConfigCase& c = GetParam();
  TTempFolder home;
  // Null and an empty text differ: null writes no file, while "" creates an empty one.
  if (c.ini != nullptr) home.WriteFile("Keshvale.ini", c.ini);
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  form->ReadConfiguration();
  c.check(*form);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Configuration, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TConfigCase>& info) { return info.param.name; });

TEST(ConfigurationFile, AnUnknownKeyCodeIsLoggedUnderTheHomeFolder) {
  TTempFolder home;
  home.WriteFile("Keshvale.ini", "[USER INPUT]\nQUIT=255\n");
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  form->ReadConfiguration();
  const std::string log = home.ReadFile("Errorlog.txt");
  // The log has to name both the key and its value; 255 is a number but stands for no key in the
  // conversion table.
  EXPECT_NE(log.find("QUIT=255"), std::string::npos) << log;
}

TEST(ConfigurationFile, AnExplicitFileReplacesTheOneInTheHomeFolder) {
  TTempFolder home, other;
  home.WriteFile("Keshvale.ini", "[Keshvale]\nDetail=1\n");
  other.WriteFile("custom.ini", "[Keshvale]\nDetail=0\n");
  auto form = MakeHeadlessForm();
  form->S.ProgramFolder = home.Path();
  // Path() already ends in a separator, so the file name is appended directly. The home file says
  // 1, this one 0 and the default is 2, so the result tells which source was used.
  form->ConfigurationFile = other.Path() + "custom.ini";
  form->ReadConfiguration();
  EXPECT_EQ(form->S.DetailLevel, 0);
}

TEST(ConfigurationFile, SpeedRaisesTheStageFrameRatesOnlyOnceAStageIsLoaded) {
  const struct {
    const char* speed;
    // Each speed step adds 15 to the target, and the limits lie 5 to either side: Speed 2 gives 55
    // + 30 = 85, with 80 and 90. Speed 258 is cut to 2 and gives the same.
    int target, min, max;
  } cases[] = {{"0", 55, 50, 60}, {"1", 70, 65, 75}, {"2", 85, 80, 90}, {"258", 85, 80, 90}};
  for (const auto& c : cases) {
    kesh_test::TTempFolder data, home;
    home.WriteFile("Keshvale.ini", std::string("[Keshvale]\nSpeed=") + c.speed + "\n");
    auto form = kesh_test::StartFixtureForm(data, home);
    EXPECT_EQ(form->KeshTimer.TargetFPS, 55) << "the intro, Speed " << c.speed;
    EXPECT_EQ(form->KeshTimer.MinFPS, 50);
    EXPECT_EQ(form->KeshTimer.MaxFPS, 60);
    form->NewGame();
    form->RunGuarded([&] { form->StartStage(); }); // the fixture has no stage files: the rates come first
    EXPECT_EQ(form->KeshTimer.TargetFPS, c.target) << "Speed " << c.speed;
    EXPECT_EQ(form->KeshTimer.MinFPS, c.min) << "Speed " << c.speed;
    EXPECT_EQ(form->KeshTimer.MaxFPS, c.max) << "Speed " << c.speed;
  }
}

TEST(ConfigurationFile, OptionsChangedInARunAreGoneAtTheNextStart) {
  kesh_test::TTempFolder data, home;
  const std::string ini = "[Keshvale]\nDetail=1\n";
  home.WriteFile("Keshvale.ini", ini);
  {
    // The inner block destroys the first form before the second one starts, so nothing can carry
    // over in memory.
    auto form = kesh_test::StartFixtureForm(data, home);
    form->ButtonDetailClick();
    form->ButtonInputClick();
    form->S.SoundVolume = 10;
    form->S.MusicVolume = 20;
    ASSERT_EQ(form->S.DetailLevel, 2);
    form->FormClose();
  }
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), ini) << "the game never writes its configuration";
  auto next = kesh_test::StartFixtureForm(data, home);
  // The default and the clicked value are both 2, so 1 can only come from the file.
  EXPECT_EQ(next->S.DetailLevel, 1);
  EXPECT_FALSE(next->S.JoystickMode);
  // The file names no volumes, so both return to their starting values instead of the 10 and 20
  // set above.
  EXPECT_EQ(next->S.SoundVolume, 100);
  EXPECT_EQ(next->S.MusicVolume, 75);
}
