// The route walker: walking, climbing, door journeys and switches by held input, checked tick by tick.
#include "sim/RouteWalker.h"

#include <cstdlib>
#include <utility>

#include "core/InputBits.h"
#include "form/KeshForm.h"
#include "play/Player.h"

// Moves the player by holding input bits through hold_ and running frames through tick_, then
// judges each move by his cell and action or by the game state in form_. Step chooses walking,
// climbing or a door from the offset to the wanted cell, and a move that succeeds ends in
// PressSwitch. Step, WalkTo and PressSwitch dereference S.Player, so a stage must be running.
TRouteWalker::TRouteWalker(TKeshForm& form, std::function<void(std::uint32_t)> hold, std::function<void()> tick)
    : form_(form), hold_(std::move(hold)), tick_(std::move(tick)) {}

void TRouteWalker::Tick(int frames) {
  for (int i = 0; i < frames; ++i) tick_();
}

void TRouteWalker::Press(std::uint32_t bits, int frames) {
  // The release itself runs no frame: the game sees the input up only at the caller's next Tick,
  // and back-to-back presses, as in CloseMap, act as one long hold.
  hold_(bits);
  Tick(frames);
  hold_(0);
}

bool TRouteWalker::Step(int nx, int ny, std::string& why) {
  TPlayer& p = *form_.S.Player;
  const int x = p.CellX(), y = p.CellY();
  if (ny == y && std::abs(nx - x) == 1) {
    // At the foot of a rope he first lets go, so that he may walk onto a rope top as well.
    if (p.Action == TPlayer::acRope && !form_.IsFree(x, y + 1)) {
      Press(inDown);
      Tick();
    }
    if (!WalkTo(nx)) return Fail(why, "walking", nx, ny);
  } else if (nx == x && std::abs(ny - y) == 1) {
    hold_(ny < y ? inUp : inDown);
    for (int i = 0; i < 400 && !(p.CellY() == ny && p.AlignedUpDown() && p.BetweenMoves()); ++i) Tick();
    hold_(0);
    Tick();
    if (p.CellY() != ny) return Fail(why, "climbing", nx, ny);
  } else {
    // Any offset that is not one cell across or one up or down counts as a door. Up gets 60 frames
    // to start the journey and the journey 4000 to end; if it never starts, the cell check below
    // reports it.
    hold_(inUp);
    for (int i = 0; i < 60 && p.Action != TPlayer::acDoorJourney; ++i) Tick();
    hold_(0);
    for (int i = 0; i < 4000 && !(p.Action == TPlayer::acStand && p.DoorTimer == 0); ++i) Tick();
    if (p.CellX() != nx || p.CellY() != ny) return Fail(why, "travelling through a door", nx, ny);
  }
  PressSwitch();
  return true;
}

bool TRouteWalker::WalkTo(int x, int maxFrames) {
  TPlayer& p = *form_.S.Player;
  hold_(x < p.CellX() || (x == p.CellX() && !p.AlignedAcross()) ? inLeft : inRight);
  for (int i = 0; i < maxFrames; ++i) {
    Tick();
    if (p.CellX() == x && p.AlignedAcross() && p.BetweenMoves() && p.Action != TPlayer::acTurn) break;
  }
  hold_(0);
  Tick(); // the walk ends
  return p.CellX() == x && p.AlignedAcross();
}

bool TRouteWalker::CloseMap() {
  if (form_.S.GameState != gsOverviewMap) return false;
  for (int i = 0; i < 800 && form_.S.GameState == gsOverviewMap; ++i) Press(inFire);
  Tick();
  return form_.S.GameState == gsPlay;
}

bool TRouteWalker::EnterExit() {
  Press(inUp, 2);
  Tick(2);
  return form_.S.GameState == gsTally;
}

void TRouteWalker::PressSwitch() {
  TPlayer& p = *form_.S.Player;
  const int x = p.CellX(), y = p.CellY();
  const std::int32_t v = form_.TileGrid.At(x, y);
  if (v != 1050 && v != 1051) return;
  if (!form_.TileGrid.Holds(x - 1, y, 1100) && !form_.TileGrid.Holds(x + 1, y, 1100)) return;
  Press(inUp, 2);
  // Up makes him jump too, so up to 200 frames pass until he is down and standing, and the next
  // Step starts from rest.
  for (int i = 0; i < 200 && (p.JumpHeight > 0 || p.Action != TPlayer::acStand); ++i) Tick();
}

bool TRouteWalker::Fail(std::string& why, const char* what, int nx, int ny) const {
  const TPlayer& p = *form_.S.Player;
  why = std::string(what) + " from (" + std::to_string(p.CellX()) + ", " + std::to_string(p.CellY()) + ") to (" +
        std::to_string(nx) + ", " + std::to_string(ny) + ") failed; action " + std::to_string(p.Action);
  return false;
}
