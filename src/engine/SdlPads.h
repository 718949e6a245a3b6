// The game controllers of the SDL window: mapping files, hot-plug, which pad is in use, and its reading.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Backend.h"

class TSdlPads {
public:
  TSdlPads() = default;
  TSdlPads(const TSdlPads&) = delete;
  TSdlPads& operator=(const TSdlPads&) = delete;
  ~TSdlPads() { CloseAll(); }

  // Adds the mappings of each file (SDL's own database is built in); a file that cannot be read is said
  // on standard error. Call before OpenAll.
  static void AddMappings(const std::vector<std::string>& files);
  void OpenAll(); // every device connected now
  void CloseAll();
  // Device events: a pad added is opened at once; one pressed becomes the pad in use.
  void Handle(const SDL_Event& e);
  TJoystickReading Read() const;
  bool TakePulled();

private:
  struct TPad {
    SDL_GameController* controller = nullptr; // a pad with a mapping
    SDL_Joystick* joystick = nullptr;         // else the plain joystick
    SDL_JoystickID id = -1;
  };
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  void Use(SDL_JoystickID id);
  const TPad* Find(SDL_JoystickID id) const; // an open pad, or none

  std::vector<TPad> pads_; // in the order they were connected
  SDL_JoystickID active_ = -1;
  bool pulled_ = false;
};
