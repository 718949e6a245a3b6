// The windowed backend under SDL's dummy video driver: it starts, presents, and minimises and restores.
#include <gtest/gtest.h>

#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"

// Takes one screen through start, a presented frame, an idle input poll, and minimise and restore.
// The order matters: FullScreen is chosen before Initialize, and images are uploaded and drawn
// after it.
TEST(SdlBackend, StartsPresentsMinimisesAndRestores) {
  TOmegaScreen screen(CreateSdlBackend());
  screen.FullScreen = false;
  ASSERT_TRUE(screen.Initialize());
  EXPECT_TRUE(screen.IsReady());
  EXPECT_FALSE(screen.Backend().Headless());
  TOmegaImageList list(&screen, "l");
  TImageData image;
  image.patternWidth = image.patternHeight = 4;
  image.patternCount = 1;
  image.width = image.height = 4;
  image.pixels.assign(16, clWhite);
  list.Add(image);
  list.UploadAll();
  screen.Rotation = 10;
  screen.Red = 100;
  screen.BeginScene();
  screen.Clear(clBlack);
  list[0].Draw(10, 10, 0, bmAdd, false, clWhite, 2, 2, 45);
  screen.EndScene();
  EXPECT_EQ(screen.FramesPresented(), 1);
  // Clear is recorded as a call too, so one Clear and one Draw make 2.
  EXPECT_EQ(screen.LastFrame().calls.size(), 2u);

  TOmegaInput input(&screen.Backend());
  input.Assigns[6] = 1;
  screen.Backend().PumpEvents();
  input.Update();
  EXPECT_EQ(input.Keyboard.InputState, 0u);

  // Minimising alone makes the screen not ready; RestoreDevice brings it back without a second
  // Initialize.
  screen.Backend().Minimize();
  EXPECT_FALSE(screen.IsReady());
  screen.RestoreDevice();
  EXPECT_TRUE(screen.IsReady());
}
