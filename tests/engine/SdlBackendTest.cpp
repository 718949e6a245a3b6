// The windowed backend under SDL's dummy video driver: it starts, presents, minimises and restores, and tells a lost focus.
#include <gtest/gtest.h>

// The window's events are SDL's: the focus test pushes them itself.
#include <SDL.h>

#include <vector>

#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"

// One screen goes through the whole cycle in order, so each stage relies on the state the stage
// before it left behind.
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
  // The 16 pixels are width times height, 4 x 4, for the image's single pattern.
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
  // The clear is recorded as a call of its own beside the draw, hence two.
  EXPECT_EQ(screen.LastFrame().calls.size(), 2u);

  TOmegaInput input(&screen.Backend());
  input.Assigns[6] = 1;
  screen.Backend().PumpEvents();
  input.Update();
  EXPECT_EQ(input.Keyboard.InputState, 0u);

  screen.Backend().Minimize();
  EXPECT_FALSE(screen.IsReady());
  screen.RestoreDevice();
  EXPECT_TRUE(screen.IsReady());
}

// One input object lives through all the steps, so their order matters: a loss and a regain before
// one poll give false, and the empty step after it gives true.
TEST(SdlBackend, AFocusLostIsToldAtTheNextUpdateAlsoWhenItCameBackSince) {
  TOmegaScreen screen(CreateSdlBackend());
  screen.FullScreen = false;
  ASSERT_TRUE(screen.Initialize());
  TOmegaInput input(&screen.Backend());
  struct TStep {
    const char* what;
    std::vector<Uint8> events; // window events before this poll
    bool focused;
  };
  const TStep steps[] = {
      {"at start", {}, true},
      {"lost", {SDL_WINDOWEVENT_FOCUS_LOST}, false},
      {"still away", {}, false},
      {"back", {SDL_WINDOWEVENT_FOCUS_GAINED}, true},
      {"away and back between two polls", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      {"then kept", {}, true},
      {"minimised and restored between two polls", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false},
      {"then kept again", {}, true},
  };
  for (const TStep& step : steps) {
    for (const Uint8 event : step.events) {
      // The braces zero the fields not set below, the window ID among them.
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = event;
      // SDL_PushEvent returns 0 for a filtered event and a negative value on failure, so only 1
      // proves it was queued.
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Pumping once after all of a step's events are queued puts them between the same two updates.
    screen.Backend().PumpEvents();
    input.Update();
    EXPECT_EQ(input.WindowFocused, step.focused) << step.what;
  }
}
