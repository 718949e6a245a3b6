// Keyboard and joystick turned into 32 logical input bits, held and newly pressed, per Update.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Backend.h"

// One device's view after the last Update.
struct TInputDevice {
  bool Enabled = true;
  std::uint32_t InputState = 0;   // bits held
  std::uint32_t InputPressed = 0; // bits that went down at this Update
  std::uint32_t Latch = 0;        // bits held at the previous Update
  void Apply(std::uint32_t held);
};

class TOmegaInput {
public:
  explicit TOmegaInput(TBackend* backend);

  // Keyboard: entry n holds the DirectInput keyboard code driving bit n (0 is no key).
  std::array<int, 32> Assigns{};
  TInputDevice Keyboard;
  TInputDevice Joystick; // button k (from 1) drives bit k + 3 (PadButtonBit); axes drive bits 0..3
  int DeadZone = 20;     // of the -1000..1000 axis range
  bool PadPulled = false; // the pad in use was disconnected since the Update before
  // The window had the keyboard focus at the last Update and kept it since the Update before.
  bool WindowFocused = true;

  void Reinitialize(); // picks up new assignments; clears latches
  void Update();       // polls both devices
  std::string TakeText();
  TMouseReading Mouse() const;

  // Translates an SDL scancode to the DirectInput keyboard code (0 when none).
  static int DikFromSdlScancode(int scancode);

private:
  TBackend* backend_;
};
