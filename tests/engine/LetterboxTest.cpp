// The frame's rectangle in a window's output, smooth and in whole multiples, and the mouse mapping through it.
#include <gtest/gtest.h>

#include "engine/Letterbox.h"

namespace {
struct TBoxCase {
  int ow, oh;
  bool whole;
  TRectI box;
};

const TBoxCase kBoxes[] = {
    {800, 600, false, {0, 0, 800, 600}},
    {1280, 720, false, {160, 0, 960, 720}},
    {1920, 1080, false, {240, 0, 1440, 1080}},
    {1024, 768, false, {0, 0, 1024, 768}},
    {640, 480, false, {0, 0, 640, 480}},
    {1200, 700, false, {133, 0, 933, 700}},
    {1000, 1000, false, {0, 125, 1000, 750}},
    {1280, 720, true, {240, 60, 800, 600}},
    {1920, 1080, true, {560, 240, 800, 600}},
    {1700, 1300, true, {50, 50, 1600, 1200}},
    {2400, 1800, true, {0, 0, 2400, 1800}},
    {800, 600, true, {0, 0, 800, 600}},
    // Smaller than the frame: scaled down smoothly even when whole multiples are asked for.
    {640, 480, true, {0, 0, 640, 480}},
    {799, 1000, true, {0, 200, 799, 599}},
    {1, 1, false, {0, 0, 1, 1}},
};
} // namespace

TEST(Letterbox, FitsCentresAndKeepsTheAspect) {
  for (const TBoxCase& c : kBoxes) {
    const TRectI box = LetterboxRect(c.ow, c.oh, 800, 600, c.whole);
    EXPECT_EQ(box.x, c.box.x) << c.ow << "x" << c.oh << " whole " << c.whole;
    EXPECT_EQ(box.y, c.box.y) << c.ow << "x" << c.oh << " whole " << c.whole;
    EXPECT_EQ(box.w, c.box.w) << c.ow << "x" << c.oh << " whole " << c.whole;
    EXPECT_EQ(box.h, c.box.h) << c.ow << "x" << c.oh << " whole " << c.whole;
  }
}

TEST(Letterbox, OnlyFractionalScalesAreSmoothed) {
  EXPECT_FALSE(LetterboxScalesByFraction({0, 0, 800, 600}, 800, 600));
  EXPECT_FALSE(LetterboxScalesByFraction({50, 50, 1600, 1200}, 800, 600));
  EXPECT_TRUE(LetterboxScalesByFraction({160, 0, 960, 720}, 800, 600));
  EXPECT_TRUE(LetterboxScalesByFraction({0, 0, 640, 480}, 800, 600));
}

TEST(Letterbox, TheMouseMapsBothWaysThroughTheBox) {
  for (const TBoxCase& c : kBoxes) {
    const TRectI box = LetterboxRect(c.ow, c.oh, 800, 600, c.whole);
    if (box.w < 800) continue; // scaled down, several frame pixels share one output pixel
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{799, 599}, std::pair{300, 235}, std::pair{400, 300}}) {
      const TPointF o = OutputFromFrame(box, 800, 600, x, y);
      EXPECT_GE(o.x, box.x);
      EXPECT_LT(o.x, box.x + box.w);
      // The output pixel holding that point, taken at its centre as the mouse is.
      const TPointF back = FrameFromOutput(box, 800, 600, static_cast<float>(static_cast<int>(o.x)) + 0.5f,
                                           static_cast<float>(static_cast<int>(o.y)) + 0.5f);
      EXPECT_EQ(static_cast<int>(back.x), x) << c.ow << "x" << c.oh;
      EXPECT_EQ(static_cast<int>(back.y), y) << c.ow << "x" << c.oh;
    }
  }
  // The box's corners are the frame's corners; the bars lie outside it.
  const TRectI box{160, 0, 960, 720};
  const TPointF topLeft = FrameFromOutput(box, 800, 600, 160, 0);
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  const TPointF inBar = FrameFromOutput(box, 800, 600, 100, 360);
  EXPECT_LT(inBar.x, 0);
  EXPECT_FLOAT_EQ(inBar.y, 300);
}
