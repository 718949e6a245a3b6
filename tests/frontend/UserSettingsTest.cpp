// The settings written back into "Keshvale.ini": what the game writes reads back as it was, the
// lines it does not change stay as they were; key names the menu font can draw; swaps by key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/IniFile.h"
#include "frontend/UserSettings.h"
#include "frontend/VirtualKeys.h"
#include "support/KeshFixture.h"

namespace {
struct TWriteCase {
  const char* name;
  const char* before;
  std::function<void(TUserSettings&)> change;
  const char* after; // the whole file the game writes
};

const TWriteCase kCases[] = {
    {"NothingChangedNothingWritten", "; mine\n[Keshvale]\nDetail=$2\nFullscreen=2\nSoundVolume=300\n",
     [](TUserSettings&) {}, "; mine\n[Keshvale]\nDetail=$2\nFullscreen=2\nSoundVolume=300\n"},
    {"ANewFile", "", [](TUserSettings& s) { s[setMusicVolume] = 12; },
     "[Keshvale]\nMusicVolume=12\n"},
    {"ValuesReplacedInPlaceWithCrLf", "[Keshvale]\r\nDetail=$2\r\nOther=1\r\n[USER INPUT]\r\nup1 = 38\r\n",
     [](TUserSettings& s) {
       s[setDetail] = 1;
       s[setFirstKey] = 87;
     },
     "[Keshvale]\r\nDetail=1\r\nOther=1\r\n[USER INPUT]\r\nUP1=87\r\n"},
    {"ANegativePlaceOnALeftScreen", "[ONLINE]\nHost=a\n",
     [](TUserSettings& s) {
       s[setWindowLeft] = -1280;
       s[setWindowTop] = 10;
       s[setWindowWidth] = 1600;
       s[setWindowHeight] = 1200;
     },
     "[ONLINE]\nHost=a\n[Keshvale]\nWindowLeft=-1280\nWindowTop=10\nWindowWidth=1600\nWindowHeight=1200\n"},
    {"AValueOutOfItsRangeReplaced", "[Keshvale]\nBrightness=101\n", [](TUserSettings& s) { s[setBrightness] = 100 - 1; },
     "[Keshvale]\nBrightness=99\n"},
    {"PadButtonsByTheirMappingNames", "[USER INPUT]\nUP1=38\nPADQUIT=dpup\n",
     [](TUserSettings& s) {
       s[setFirstPadButton] = pbX;
       s[setFirstPadButton + 2] = pbRightShoulder;
     },
     // The d-pad moves: its name reads as the default and, unchanged, keeps its line.
     "[USER INPUT]\nUP1=38\nPADQUIT=dpup\nPADFIRE1=x\nPADPAUSE=rightshoulder\n"},
};

class UserSettingsWrite : public testing::TestWithParam<TWriteCase> {};

TEST_P(UserSettingsWrite, WritesOnlyWhatChangedAndReadsBackAsWritten) {
  const TWriteCase& c = GetParam();
  TIniFile ini = TIniFile::FromText(c.before);
  TUserSettings now = ReadUserSettings(ini);
  c.change(now);
  WriteUserSettings(ini, now);
  EXPECT_EQ(ini.Text(), c.after);
  EXPECT_EQ(ReadUserSettings(TIniFile::FromText(ini.Text())), now);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsWrite, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TWriteCase>& info) { return info.param.name; });
} // namespace

TEST(UserSettings, DefaultsAreTheGamesOwn) {
  const TUserSettings d = DefaultUserSettings();
  EXPECT_EQ(d[setDetail], 2);
  EXPECT_EQ(d[setSoundVolume], 100);
  EXPECT_EQ(d[setMusicVolume], 75);
  EXPECT_EQ(d[setBrightness], 100);
  EXPECT_EQ(d[setJoystick], 0);
  EXPECT_EQ(d[setFullscreen], 1);
  EXPECT_EQ(d[setWindowWidth], 0);
  for (std::size_t i = 0; i < kKeyActions.size(); ++i) EXPECT_EQ(d[setFirstKey + i], kKeyActions[i].defaultVirtualKey);
  // The pad's buttons as they were before they could be bound: A, B, Start, Back.
  EXPECT_EQ(d[setFirstPadButton], pbA);
  EXPECT_EQ(d[setFirstPadButton + 1], pbB);
  EXPECT_EQ(d[setFirstPadButton + 2], pbStart);
  EXPECT_EQ(d[setFirstPadButton + 3], pbBack);
}

TEST(KeyNames, EveryKeyTheConfigurationNamesHasANameTheMenuFontDraws) {
  const std::string glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ/0123456789+\"*!?:@.,-&_ ";
  int named = 0;
  for (int vk = 0; vk < 256; ++vk) {
    if (!VirtualKeyToKeyboardCode(vk)) {
      EXPECT_EQ(VirtualKeyName(vk), nullptr) << vk;
      continue;
    }
    const char* name = VirtualKeyName(vk);
    ASSERT_NE(name, nullptr) << vk;
    EXPECT_EQ(std::string(name).find_first_not_of(glyphs), std::string::npos) << vk << " " << name;
    ++named;
    // The key a player presses comes back as a virtual key that drives the same keyboard code.
    const std::optional<int> back = KeyboardCodeToVirtualKey(*VirtualKeyToKeyboardCode(vk));
    ASSERT_TRUE(back);
    EXPECT_EQ(VirtualKeyToKeyboardCode(*back), VirtualKeyToKeyboardCode(vk)) << vk;
  }
  EXPECT_EQ(named, 105);
  EXPECT_FALSE(KeyboardCodeToVirtualKey(156)); // the pad's Enter: no virtual key names it apart
}

TEST(KeyBinding, TwoNamesOfOneKeySwapAsOneKey) {
  auto form = kesh_test::MakeHeadlessForm();
  TKeshForm& f = *form;
  f.KeyBindings = {160, 40, 37, 39, 49, 32, 80, 27}; // Up on left Shift, as a file may name it
  f.ApplyKeyBindings();
  f.BindKey(1, 16); // Down onto Shift, the name a pressed key comes back as
  EXPECT_EQ(f.KeyBindings[0], 40);
  EXPECT_EQ(f.KeyBindings[1], 16);
  EXPECT_EQ(f.KeshInput.Assigns[0], 208);
  EXPECT_EQ(f.KeshInput.Assigns[1], 42);
}
