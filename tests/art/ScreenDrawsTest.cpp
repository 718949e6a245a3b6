// Every screen that exists, run headless on the generated art, draws only images and patterns the manifest
// has (screens that are still empty draw nothing and pass until they land).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "artgen/ArtManifest.h"
#include "support/KeshFixture.h"

namespace {

// (list, image) -> pattern count, from the manifest.
std::map<std::pair<std::string, int>, int> ManifestPatterns() {
  std::map<std::pair<std::string, int>, int> counts;
  for (const TArtImage& image : ArtManifest()) counts[{image.list, image.index}] = image.count;
  return counts;
}

// Draws that name a pattern past the last on purpose: the title's and the button frame's shadows ask
// for pattern 8 and get the last pattern, as the game intends.
bool ClampIntended(const TDrawCall& call) {
  return call.list == "Imagelistmenu" && (call.image == 7 || call.image == 8) && call.pattern == 8;
}

class ScreenDraws : public ::testing::Test {
protected:
  void SetUp() override { form = kesh_test::StartBuiltForm(home); }

  // Notes every image draw of the last frame that the manifest cannot serve.
  void ScanLastFrame() {
    for (const TDrawCall& call : form->KeshScreen.LastFrame().calls) {
      if (call.kind != TDrawCall::Kind::Image) continue;
      const auto it = patterns.find({call.list, call.image});
      const bool known =
          it != patterns.end() && call.pattern >= 0 && (call.pattern < it->second || ClampIntended(call));
      if (!known)
        bad.insert(call.list + " image " + std::to_string(call.image) + " pattern " + std::to_string(call.pattern) +
                   " (state " + std::to_string(form->S.GameState) + ")");
    }
  }

  // Runs frames; returns how many images they drew.
  long Run(int frames) {
    long drawn = 0;
    for (int i = 0; i < frames; ++i) {
      form->KeshTimerTimer();
      ScanLastFrame();
      for (const TDrawCall& call : form->KeshScreen.LastFrame().calls) drawn += call.kind == TDrawCall::Kind::Image;
    }
    return drawn;
  }

  std::string Report() const {
    std::string text;
    for (const std::string& line : bad) text += line + "\n";
    return text;
  }

  kesh_test::TTempFolder home;
  std::unique_ptr<TKeshForm> form;
  const std::map<std::pair<std::string, int>, int> patterns = ManifestPatterns();
  std::set<std::string> bad;
};

// The check itself: a missing image and a pattern past the last are caught, a listed one passes.
TEST_F(ScreenDraws, FlagMissingImagesAndPatterns) {
  form->KeshScreen.BeginScene();
  form->Imagelistmenu.Item(48).Draw(0, 0, 0);   // the menu has 48 images, 0..47
  form->Imagelistwall.Item(16).Draw(0, 0, 2);   // the switch has patterns 0 and 1
  form->Imagelistwall.Item(16).Draw(0, 0, 1);
  form->Imagelistmenu.Item(7).Draw(0, 0, 8);    // the title's shadow
  form->KeshScreen.EndScene();
  ScanLastFrame();
  EXPECT_EQ(bad, (std::set<std::string>{"Imagelistmenu image 48 pattern 0 (state 25)",
                                        "Imagelistwall image 16 pattern 2 (state 25)"}));
  EXPECT_EQ(form->KeshScreen.MissingDraws(), 1);
}

TEST_F(ScreenDraws, FromStartUpThroughTheIntroAndItsSequence) {
  Run(1500);
  EXPECT_EQ(form->KeshScreen.MissingDraws(), 0) << Report();
  EXPECT_TRUE(bad.empty()) << Report();
}

TEST_F(ScreenDraws, PlayScreensOnTheFirstStage) {
  form->S.NextEnvironment = 0;
  form->S.NextStageIndex = 0;
  form->StartStage();
  ASSERT_NE(form->S.Player, nullptr);
  // Straight into play, as the stage map hands over; then the in-game screens on the same stage.
  form->S.Environment = 0;
  form->S.StageIndex = 0;
  const std::pair<int, int> screens[] = {{1, 0}, {22, 0}, {23, 0}, {1, 0}, {2, 300}, {5, 500}};
  long drawn = 0;
  for (const auto& [state, timer] : screens) {
    form->S.GameState = static_cast<TGameState>(state);
    form->S.ScreenTimer = timer;
    drawn += Run(200);
  }
  EXPECT_GT(drawn, 10000); // the world, the player and the HUD, frame after frame
  EXPECT_EQ(form->KeshScreen.MissingDraws(), 0) << Report();
  EXPECT_TRUE(bad.empty()) << Report();
}

TEST_F(ScreenDraws, EveryScreenEnteredDirectly) {
  // Each screen as its entry leaves the timer; a screen that moves on draws the next one too.
  const std::pair<int, int> screens[] = {{0, 1000}, {9, 1000},  {17, 1000}, {21, 2000}, {11, 1000}, {8, 4000},
                                         {19, 2500}, {20, 4000}, {27, 3000}, {14, 120},  {12, 250},  {10, 120}};
  for (const auto& [state, timer] : screens) {
    form->S.GameState = static_cast<TGameState>(state);
    form->S.ScreenTimer = timer;
    Run(300);
  }
  EXPECT_EQ(form->KeshScreen.MissingDraws(), 0) << Report();
  EXPECT_TRUE(bad.empty()) << Report();
}

} // namespace
