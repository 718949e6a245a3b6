// Walks the real player from cell to neighbouring cell (or through a door to its linked door) with
// held play input, one game tick at a time: the stage checker's moves, played by the player's own rules.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TKeshForm;

class TRouteWalker {
public:
  // hold: the logical play input bits held from now on; tick: one frame of the game with them.
  TRouteWalker(TKeshForm& form, std::function<void(std::uint32_t)> hold, std::function<void()> tick);

  // One move to (nx, ny); false, with the reason in why, when the player does not get there.
  bool Step(int nx, int ny, std::string& why);
  // Left or Right held until the player stands between moves at the left edge of column x; false
  // when he is not there within maxFrames.
  bool WalkTo(int x, int maxFrames = 2000);
  // Fire on the overview map returns to play; false when no map was open or it does not close.
  bool CloseMap();
  // Up at the exit; true when the stage is done.
  bool EnterExit();

private:
  void Tick(int frames = 1);
  void Press(std::uint32_t bits, int frames = 1);
  // On a switch beside a closed gate he presses Up, then waits for his jump to end.
  void PressSwitch();
  bool Fail(std::string& why, const char* what, int nx, int ny) const;

  TKeshForm& form_;
  std::function<void(std::uint32_t)> hold_;
  std::function<void()> tick_;
};
