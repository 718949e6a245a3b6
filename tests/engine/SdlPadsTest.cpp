// The windowed backend's game pads under SDL's dummy video driver: a virtual pad plugged in, pressed,
// mapped by a mapping file and pulled out, read back through our input layer.
#include <gtest/gtest.h>

// A test of the SDL layer itself: only SDL can make the virtual pad it reads.
#include <SDL.h>

#include <memory>

#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"
#include "engine/PadButtons.h"
#include "support/KeshFixture.h"

namespace {

constexpr int kAxes = SDL_CONTROLLER_AXIS_MAX;
constexpr int kButtons = SDL_CONTROLLER_BUTTON_MAX;

// The joystick subsystem held for the test, and pads that ignore whether the dummy window has the focus.
class SdlPads : public ::testing::Test {
protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    input_.reset();
    screen_.reset();
    for (SDL_Joystick* handle : handles_) SDL_JoystickClose(handle);
    for (const SDL_JoystickID id : attached_) DetachByIndex(id);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  }

  // The windowed backend started with these mapping files.
  void Start(std::vector<std::string> mappingFiles = {}) {
    screen_ = std::make_unique<TOmegaScreen>(CreateSdlBackend());
    screen_->FullScreen = false;
    screen_->ControllerMappingFiles = std::move(mappingFiles);
    ASSERT_TRUE(screen_->Initialize());
    input_ = std::make_unique<TOmegaInput>(&screen_->Backend());
  }

  // A virtual pad of every controller axis and button (SDL maps it as a controller of its own), or a
  // plain joystick without a mapping; its handle for setting them.
  SDL_Joystick* Attach(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
    const int device = SDL_JoystickAttachVirtual(type, kAxes, kButtons, 0);
    EXPECT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* handle = SDL_JoystickOpen(device);
    EXPECT_NE(handle, nullptr) << SDL_GetError();
    handles_.push_back(handle);
    attached_.push_back(SDL_JoystickInstanceID(handle));
    return handle;
  }

  void Detach(SDL_Joystick* handle) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(handle);
    SDL_JoystickClose(handle);
    std::erase(handles_, handle);
    std::erase(attached_, id);
    DetachByIndex(id);
  }

  // One frame's poll: the window's events, then our input layer.
  void Poll() {
    screen_->Backend().PumpEvents();
    input_->Update();
  }

  bool Pressed(TPadButton b) const { return (input_->Joystick.InputPressed >> PadButtonBit(b)) & 1u; }

  std::unique_ptr<TOmegaScreen> screen_;
  std::unique_ptr<TOmegaInput> input_;

private:
  static void DetachByIndex(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  std::vector<SDL_Joystick*> handles_;
  std::vector<SDL_JoystickID> attached_;
};

} // namespace

TEST_F(SdlPads, APadPluggedInIsReadAtOnceButtonByButtonAndPullingItIsSeen) {
  Start();
  Poll();
  EXPECT_FALSE(screen_->Backend().Joystick().present);
  SDL_Joystick* pad = Attach();
  Poll();
  ASSERT_TRUE(screen_->Backend().Joystick().present);
  EXPECT_EQ(input_->Joystick.InputState, 0u);

  // Each button alone: the bit of its name in the joystick device, pressed once while held. (SDL's
  // virtual pad has no touchpad.)
  for (const TPadButtonName& b : kPadButtonNames) {
    if (b.button == pbTouchpad) continue;
    SDL_JoystickSetVirtualButton(pad, b.button, 1);
    Poll();
    EXPECT_TRUE(Pressed(b.button)) << b.name;
    Poll();
    EXPECT_FALSE(Pressed(b.button)) << b.name << " is pressed once";
    EXPECT_TRUE((input_->Joystick.InputState >> PadButtonBit(b.button)) & 1u) << b.name << " held";
    SDL_JoystickSetVirtualButton(pad, b.button, 0);
    Poll();
  }

  // The stick and the d-pad drive the four directions; a stick at rest with a little noise none.
  struct TMove {
    const char* what;
    int axis, value, button;
    std::uint32_t bits;
  };
  const TMove moves[] = {
      {"stick left", SDL_CONTROLLER_AXIS_LEFTX, -32768, -1, 1u << 2},
      {"stick right", SDL_CONTROLLER_AXIS_LEFTX, 32767, -1, 1u << 3},
      {"stick up", SDL_CONTROLLER_AXIS_LEFTY, -32768, -1, 1u << 0},
      {"stick down", SDL_CONTROLLER_AXIS_LEFTY, 32767, -1, 1u << 1},
      {"stick noise", SDL_CONTROLLER_AXIS_LEFTX, 3000, -1, 0},
      {"d-pad up", -1, 0, SDL_CONTROLLER_BUTTON_DPAD_UP, 1u << 0},
      {"d-pad left", -1, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1u << 2},
  };
  for (const TMove& m : moves) {
    if (m.axis >= 0) SDL_JoystickSetVirtualAxis(pad, m.axis, static_cast<Sint16>(m.value));
    if (m.button >= 0) SDL_JoystickSetVirtualButton(pad, m.button, 1);
    Poll();
    EXPECT_EQ(input_->Joystick.InputState & 0xFu, m.bits) << m.what;
    if (m.axis >= 0) SDL_JoystickSetVirtualAxis(pad, m.axis, 0);
    if (m.button >= 0) SDL_JoystickSetVirtualButton(pad, m.button, 0);
    Poll();
  }

  EXPECT_FALSE(input_->PadPulled);
  Detach(pad);
  Poll();
  EXPECT_TRUE(input_->PadPulled);
  EXPECT_FALSE(screen_->Backend().Joystick().present);
  Poll();
  EXPECT_FALSE(input_->PadPulled) << "told once";
}

TEST_F(SdlPads, ThePadLastPressedIsInUseAndPullingAnotherIsNoPull) {
  Start();
  SDL_Joystick* first = Attach();
  SDL_Joystick* second = Attach();
  Poll();
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
  Poll();
  EXPECT_TRUE(Pressed(pbA)) << "the second pad, pressed, is read";
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 1);
  Poll();
  EXPECT_TRUE(Pressed(pbX)) << "the first pad, pressed, is read now";
  EXPECT_FALSE((input_->Joystick.InputState >> PadButtonBit(pbA)) & 1u) << "the second pad is no longer read";
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 0);

  Detach(second);
  Poll();
  EXPECT_FALSE(input_->PadPulled) << "the pad pulled was not the one in use";
  Detach(first);
  Poll();
  EXPECT_TRUE(input_->PadPulled);
}

TEST_F(SdlPads, AMappingFileIsReadBeforeThePadsOpen) {
  // A joystick SDL has no mapping for counts its buttons from A; the file maps it as a pad with its
  // first two buttons swapped, so that its button 0 is B.
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "with the file" : "without");
    SDL_Joystick* pad = Attach(SDL_JOYSTICK_TYPE_UNKNOWN);
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad), guid, sizeof guid);
    for (int i = 4; i < 8; ++i) guid[i] = '0'; // mapping files name a device without its name's checksum
    kesh_test::TTempFolder folder;
    folder.WriteFile("gamecontrollerdb.txt", std::string("# a player's own mapping\n") + guid +
                                                 ",Swapped Pad,a:b1,b:b0,x:b2,y:b3,back:b4,start:b6,"
                                                 "leftx:a0,lefty:a1,platform:" + SDL_GetPlatform() + ",\n");
    if (withFile) Start({folder.Path() + "gamecontrollerdb.txt"});
    else Start();
    Poll();
    SDL_JoystickSetVirtualButton(pad, 0, 1);
    Poll();
    EXPECT_EQ(Pressed(pbB), withFile);
    EXPECT_EQ(Pressed(pbA), !withFile);
    Detach(pad);
    screen_.reset();
  }
}
