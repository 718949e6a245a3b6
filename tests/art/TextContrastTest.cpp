// Every screen that writes text, rendered headless on the generated art: the letters stand out from the pixels
// right around them, over every world's floors and walls, whatever blend the text is drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ImageListFile.h"
#include "support/KeshFixture.h"

namespace {

// WCAG's relative luminance of an sRGB pixel.
double Luminance(std::uint32_t argb) {
  auto linear = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear((argb >> 16) & 255) + 0.7152 * linear((argb >> 8) & 255) + 0.0722 * linear(argb & 255);
}

// 4.5 : 1 is the contrast the web's accessibility guidelines ask of body text; our letters are 12 pixels
// high at their smallest, body-text size, and they move over moving ground, so nothing less will do.
constexpr double kMinContrast = 4.5;

struct TTextContrast {
  std::string text;
  double ratio = 0;
};

// The contrast of each text in the captured frame: the frame's pixels under the glyphs' light faces against
// the frame's pixels under their rims (the dark ring painted round each face). Texts that are shadows (dark
// colour), nearly transparent, or turning are left out: they are not meant to be read in that frame.
std::vector<TTextContrast> MeasureTexts(TKeshForm& form) {
  std::vector<TTextContrast> out;
  const std::vector<std::uint32_t>& frame = kesh_test::Headless(form).Capture();
  const std::vector<TDrawCall>& calls = form.KeshScreen.LastFrame().calls;
  // The screen may be turned as a whole (the quit question rocks it): find where a point of the scene landed.
  const double turn = form.KeshScreen.LastFrame().rotation * 3.14159265358979 / 180;
  auto seenAt = [&](double x, double y) -> const std::uint32_t* {
    const double dx = x - 400, dy = y - 300;
    const long sx = std::lround(400 + dx * std::cos(turn) - dy * std::sin(turn) - 0.5);
    const long sy = std::lround(300 + dx * std::sin(turn) + dy * std::cos(turn) - 0.5);
    if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600) return nullptr;
    return &frame[static_cast<std::size_t>(sy) * 800 + static_cast<std::size_t>(sx)];
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind != TDrawCall::Kind::Text) continue;
    const TDrawCall& text = calls[i];
    const double colourLight = Luminance(text.color);
    if (colourLight < 0.3 || (text.color >> 24) < 150 || text.angle != 0) continue;
    double face = 0, rim = 0;
    long faces = 0, rims = 0;
    for (std::size_t j = i + 1; j < calls.size() && calls[j].kind == TDrawCall::Kind::Image; ++j) {
      const TDrawCall& g = calls[j];
      if (g.list != "ImageListFont" || g.color != text.color || g.angle != 0) continue; // the black underlays
      const TImageData& data = form.ImageListFont.Item(g.image).Data();
      const TRectI cell = PatternRect(data, g.pattern);
      const int x0 = static_cast<int>(std::floor(g.x)), y0 = static_cast<int>(std::floor(g.y));
      const int w = static_cast<int>(std::ceil(data.patternWidth * g.scaleX));
      const int h = static_cast<int>(std::ceil(data.patternHeight * g.scaleY));
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          const int gx = static_cast<int>((x + 0.5 - g.x) / g.scaleX), gy = static_cast<int>((y + 0.5 - g.y) / g.scaleY);
          if (gx < 0 || gy < 0 || gx >= data.patternWidth || gy >= data.patternHeight) continue;
          const std::uint32_t art = data.pixels[static_cast<std::size_t>(cell.y + gy) * data.width + cell.x + gx];
          const std::uint32_t* pixel = seenAt(x + 0.5, y + 0.5);
          if ((art >> 24) < 230 || !pixel) continue;
          const double artLight = Luminance(art), seen = Luminance(*pixel);
          if (artLight > 0.6) {
            face += seen;
            ++faces;
          } else if (artLight < 0.02) {
            rim += seen;
            ++rims;
          }
        }
    }
    if (faces == 0 || rims == 0) continue; // blanks only
    out.push_back({text.text, (face / faces + 0.05) / (rim / rims + 0.05)});
  }
  return out;
}

class TextContrast : public ::testing::Test {
protected:
  // Stage starts and the menu backdrop draw their decorations, mirroring and camera from the clock; a
  // fixed seed measures the same frames on every run.
  void SetUp() override {
    form = kesh_test::StartBuiltForm(home);
    form->Random.FixSeed(20261218);
  }

  // Runs the screen for some frames and measures the last; KESH_TEXT_PNG=<folder> keeps the frames to look at.
  void Check(const std::string& name, int frames) {
    for (int i = 0; i + 1 < frames; ++i) form->KeshTimerTimer();
    kesh_test::Headless(*form).CaptureNextFrame();
    form->KeshTimerTimer();
    if (const char* dir = std::getenv("KESH_TEXT_PNG"))
      kesh_test::Headless(*form).SaveCapturePng(std::string(dir) + "/" + name + ".png");
    const std::vector<TTextContrast> texts = MeasureTexts(*form);
    for (const TTextContrast& t : texts)
      EXPECT_GE(t.ratio, kMinContrast) << name << ": \"" << t.text << "\"";
    measured += static_cast<long>(texts.size());
  }

  void Enter(int state, int timer) {
    form->S.GameState = static_cast<TGameState>(state);
    form->S.ScreenTimer = timer;
  }

  kesh_test::TTempFolder home;
  std::unique_ptr<TKeshForm> form;
  long measured = 0;
};

// The measure itself: pale letters added onto pale sandstone wash out without their underlay, and read with it.
TEST_F(TextContrast, CatchesAddedLettersWithoutTheirUnderlay) {
  auto ratio = [&](bool underlay) {
    form->KeshBMPfont.DarkUnderlay = underlay;
    kesh_test::Headless(*form).CaptureNextFrame();
    form->KeshScreen.BeginScene();
    form->KeshScreen.Clear(clBlack);
    form->KeshScreen.FillRect({0, 0, 800, 600}, OmegaColor(225, 205, 160), bmNormal);
    form->KeshBMPfont.TextOutEx(100, 100, bmAlphaAdd, "SANDSTONE", OmegaColor(255, 255, 55, 255), 2, 2);
    form->KeshScreen.EndScene();
    const std::vector<TTextContrast> texts = MeasureTexts(*form);
    return texts.size() == 1 ? texts[0].ratio : -1.0;
  };
  EXPECT_LT(ratio(false), 1.5);
  EXPECT_GT(ratio(true), 10);
}

TEST_F(TextContrast, MenusGuidesScoresAndCredits) {
  form->S.MediaProblem = true; // the main menu's two warning lines
  Enter(0, 1000);
  form->MainMenuPage->Visible = true;
  Check("main-menu", 3);
  form->HideAllPages();
  form->OptionsPage->Visible = true;
  Enter(9, 1000);
  Check("options", 3);
  for (int page = 0; page < 2; ++page) {
    form->S.PageIndex = page;
    Enter(19, 2500);
    Check("bestiary-" + std::to_string(page), 120);
  }
  for (int page = 0; page < 4; ++page) {
    form->S.PageIndex = page;
    Enter(20, 4000);
    Check("item-guide-" + std::to_string(page), 120);
  }
  Enter(11, 1000);
  Check("stage-code", 3);
  Enter(8, 3700); // the first credit lines, done turning
  Check("credits", 60);
  Enter(27, 3000);
  Check("completion", 3);
  form->EnterNameEntry(123456);
  kesh_test::Headless(*form).TypeText("ADA");
  Check("name-entry", 5);
  Enter(13, 1000);
  Check("send-score", 3);
  Enter(6, 1000);
  Check("score-table", 300); // the drifting rows have arrived and are opaque
  form->S.PageIndex = 0;
  Enter(16, 1000);
  Check("online-list", 400);
  EXPECT_GT(measured, 40);
}

// The in-game texts over each world: the stage title at the start, the HUD, pause, quit, tally, game over.
TEST_F(TextContrast, InGameTextsOnEveryWorld) {
  for (int world = 0; world < 8; ++world) {
    const std::string w = "world-" + std::to_string(world + 1);
    form->S.NextEnvironment = world;
    form->S.NextStageIndex = world % 2 == 0 ? 0 : 3;
    form->StartStage();
    form->S.Environment = world;
    form->S.StageIndex = form->S.NextStageIndex;
    Enter(1, 0);
    Check(w + "-title", 2);
    Enter(22, 0);
    Check(w + "-pause", 2);
    Enter(23, 0);
    Check(w + "-quit", 2);
    Enter(2, 300);
    Check(w + "-tally", 30);
    Enter(5, 500);
    Check(w + "-game-over", 30);
  }
  EXPECT_GT(measured, 8 * 8);
}

} // namespace
