// Scripted keyboard and joystick input for the runner: from a given tick on, these are held.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

class TKeshForm;

class TInputScript {
public:
  // One line per change: a tick number, then the keys and pad controls held from that tick
  // on (none: all released, the joystick centred); "text:WORD" types WORD in that tick; the window:
  // "window:X,Y,W,H" moves and sizes it, "FULLSCREEN" switches it as Alt+Enter does. '#' starts a comment. Throws
  // std::runtime_error naming the line on anything else.
  static TInputScript Parse(const std::string& text);

  // Applies the change of `tick`, if the script has one, to the form's headless backend.
  // Logical names (UP, FIRE1, ...) take the keys that the configuration assigned.
  void Apply(TKeshForm& form, long tick) const;

  // The key names the script knows, for the usage text.
  static const char* KeyNames();

private:
  struct TChange {
    long tick = 0;
    std::vector<std::string> keys;
    std::string text;
    std::optional<TWindowPlace> place;
    bool toggleFullScreen = false;
  };
  std::vector<TChange> changes_; // by tick, no two for one tick
};
