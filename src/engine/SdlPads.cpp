// The game controllers of the SDL window: mapping files, hot-plug, which pad is in use, and its reading.
#include "engine/SdlPads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/PadButtons.h"

namespace {
constexpr int kAxisRange = 1000;
// A stick pushed this far (of 32767) makes its pad the one in use, as a button press does (a mapped
// pad's presses come as joystick events too).
constexpr int kUseDeflection = 16000;

constexpr bool SameNumber(TPadButton ours, SDL_GameControllerButton sdl) { return static_cast<int>(ours) == sdl; }
static_assert(SameNumber(pbA, SDL_CONTROLLER_BUTTON_A) && SameNumber(pbBack, SDL_CONTROLLER_BUTTON_BACK) &&
                  SameNumber(pbStart, SDL_CONTROLLER_BUTTON_START) &&
                  SameNumber(pbDpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) &&
                  SameNumber(pbTouchpad, SDL_CONTROLLER_BUTTON_TOUCHPAD) &&
                  static_cast<int>(pbCount) == SDL_CONTROLLER_BUTTON_MAX,
              "pad buttons are numbered as SDL numbers a mapped controller's");

// A stick at rest reports a little noise, a worn one more; inside this (of 32767) it counts as centred,
// so that a pad lying on the table neither moves the menus nor takes part in play.
constexpr int kStickDeadZone = 8000;

int ScaleAxis(Sint16 raw) {
  if (std::abs(raw) < kStickDeadZone) return 0;
  return std::clamp(raw * kAxisRange / 32767, -kAxisRange, kAxisRange);
}

TJoystickReading ReadController(SDL_GameController* c) {
  TJoystickReading r;
  r.present = true;
  r.x = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
  r.y = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  for (int b = 0; b < pbCount; ++b)
    if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) r.buttons |= 1u << b;
  // The d-pad counts as the stick at full deflection.
  if (r.buttons & (1u << pbDpadLeft)) r.x = -kAxisRange;
  if (r.buttons & (1u << pbDpadRight)) r.x = kAxisRange;
  if (r.buttons & (1u << pbDpadUp)) r.y = -kAxisRange;
  if (r.buttons & (1u << pbDpadDown)) r.y = kAxisRange;
  return r;
}

TJoystickReading ReadJoystick(SDL_Joystick* j) {
  TJoystickReading r;
  r.present = true;
  if (SDL_JoystickNumAxes(j) >= 2) {
    r.x = ScaleAxis(SDL_JoystickGetAxis(j, 0));
    r.y = ScaleAxis(SDL_JoystickGetAxis(j, 1));
  }
  if (SDL_JoystickNumHats(j) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    if (hat & SDL_HAT_LEFT) r.x = -kAxisRange;
    if (hat & SDL_HAT_RIGHT) r.x = kAxisRange;
    if (hat & SDL_HAT_UP) r.y = -kAxisRange;
    if (hat & SDL_HAT_DOWN) r.y = kAxisRange;
  }
  const int n = std::min(SDL_JoystickNumButtons(j), 32);
  for (int b = 0; b < n; ++b)
    if (SDL_JoystickGetButton(j, b)) r.buttons |= 1u << b;
  return r;
}
} // namespace

void TSdlPads::AddMappings(const std::vector<std::string>& files) {
  for (const std::string& file : files)
    if (SDL_GameControllerAddMappingsFromFile(file.c_str()) < 0)
      std::fprintf(stderr, "engine: cannot read controller mappings %s: %s\n", file.c_str(), SDL_GetError());
}

void TSdlPads::OpenAll() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void TSdlPads::CloseAll() {
  while (!pads_.empty()) Close(pads_.back().id);
  pulled_ = false;
}

void TSdlPads::Open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || Find(id)) return;
  TPad pad;
  pad.id = id;
  if (SDL_IsGameController(deviceIndex)) pad.controller = SDL_GameControllerOpen(deviceIndex);
  else pad.joystick = SDL_JoystickOpen(deviceIndex);
  if (!pad.controller && !pad.joystick) return;
  pads_.push_back(pad);
  if (active_ < 0) active_ = id; // the only pad is the one in use at once
}

void TSdlPads::Close(SDL_JoystickID id) {
  const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const TPad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  if (it->controller) SDL_GameControllerClose(it->controller);
  if (it->joystick) SDL_JoystickClose(it->joystick);
  pads_.erase(it);
  if (id != active_) return;
  pulled_ = true;
  active_ = pads_.empty() ? -1 : pads_.front().id;
}

void TSdlPads::Use(SDL_JoystickID id) {
  if (Find(id)) active_ = id;
}

void TSdlPads::Handle(const SDL_Event& e) {
  switch (e.type) {
  // A device with a mapping reports both; Open takes it once, as a controller.
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_JOYDEVICEADDED: Open(e.jdevice.which); break;
  case SDL_CONTROLLERDEVICEREMOVED:
  case SDL_JOYDEVICEREMOVED: Close(e.jdevice.which); break;
  case SDL_JOYBUTTONDOWN: Use(e.jbutton.which); break;
  case SDL_JOYAXISMOTION:
    if (std::abs(e.jaxis.value) >= kUseDeflection) Use(e.jaxis.which);
    break;
  case SDL_JOYHATMOTION:
    if (e.jhat.value != SDL_HAT_CENTERED) Use(e.jhat.which);
    break;
  default: break;
  }
}

const TSdlPads::TPad* TSdlPads::Find(SDL_JoystickID id) const {
  for (const TPad& p : pads_)
    if (p.id == id) return &p;
  return nullptr;
}

TJoystickReading TSdlPads::Read() const {
  const TPad* pad = Find(active_);
  if (!pad) return {};
  return pad->controller ? ReadController(pad->controller) : ReadJoystick(pad->joystick);
}

bool TSdlPads::TakePulled() { return std::exchange(pulled_, false); }
