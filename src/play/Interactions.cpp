// What cells do for the player: the prompt line, Up on doors, the exit and switches, door journeys,
// the torch's crackle and the sarcophagi that open underfoot.
#include <string>

#include "form/KeshForm.h"
#include "play/Player.h"

namespace {
// Two of these values have an opened form one higher, and so do the sarcophagi: a gate goes from
// 1100 to 1101, a sarcophagus from 331 to 332. The number after a closed cell must stay reserved
// for its opened picture.
enum : std::int32_t {
  cellTorch = 79, cellDoor = 90, cellSilverDoor = 92, cellGoldenDoor = 93, cellExit = 94,
  cellSwitch = 1050, cellSarcophagusSwitch = 1051, cellGate = 1100
};
constexpr const char* kEnterDoor = "PRESS UP TO ENTER THE DOOR";
constexpr const char* kPressSwitch = "PRESS UP TO PRESS THE SWITCH";

// A closed sarcophagus, what it pays and whether its popup comes before its sparkles.
struct TSarcophagus {
  std::int32_t cell;
  int score;
  const char* text;
  bool textFirst;
};
constexpr TSarcophagus kSarcophagi[] = {
    {331, 100, "100", true}, {341, 200, "200", true}, {351, 500, "500", false}};
} // namespace

const char* TKeshForm::PromptFor(std::int32_t cell) const {
  const TPlayer& p = *S.Player;
  switch (cell) {
  case cellSwitch: return kPressSwitch;
  // The count is the one CellUnderPlayer lowers, so this prompt changes once it reaches zero.
  case cellSarcophagusSwitch: return S.SarcophagiLeft != 0 ? "OPEN ALL SARCOPHAGI FIRST" : kPressSwitch;
  case cellDoor: return kEnterDoor;
  case cellSilverDoor: return p.HasSilverKey ? kEnterDoor : "YOU NEED THE SILVER KEY";
  case cellGoldenDoor: return p.HasGoldenKey ? kEnterDoor : "YOU NEED THE GOLDEN KEY";
  case cellExit: return "PRESS UP TO ENTER NEXT LEVEL";
  default: return nullptr;
  }
}

// Called from the player's DoDraw while he is aligned across. The torch sound is settled before
// the blink test below, so it starts and stops in the frames that hide the text too.
void TKeshForm::ShowPrompt(int x, int y) {
  if (S.Player->Action == TPlayer::acDoorJourney) return;
  const std::int32_t v = TileGrid.At(x, y);
  TSoundListItem& fire = Keshsound.SoundList.at(sndFire);
  if (v == cellTorch) {
    if (!fire.IsPlaying()) play_wav(sndFire);
  } else if (fire.IsPlaying()) {
    fire.Stop();
  }
  if (S.FrameCounter % 25 >= 15) return; // blinks: shown 15 frames in 25
  if (const char* text = PromptFor(v))
    KeshBMPfont.TextOutEx(50, 560, bmNormal, text, OmegaColor(255, 255, 55, 255), 1.5f, 1.5f);
}

// Reached from StartMoveBetweenMoves while Up is held and the player stands. A door needs
// alignment, the exit does not. A locked door that fails its test does nothing at all, while any
// other cell, a switch included, makes him jump.
void TKeshForm::UpOnCell() {
  TPlayer& p = *S.Player;
  const int c = p.CellX(), r = p.CellY();
  const std::int32_t v = TileGrid.At(c, r);
  const bool aligned = p.AlignedAcross();
  const bool locked = v == cellSilverDoor || v == cellGoldenDoor;

  if (aligned && (v == cellDoor || (v == cellSilverDoor && p.HasSilverKey) ||
                  (v == cellGoldenDoor && p.HasGoldenKey))) {
    play_wav(sndRumble);
    ++S.DemoFrame;
    if (locked) play_wav(sndLock);
    p.Action = TPlayer::acDoorJourney;
    for (int i = 0; i < DoorCount; ++i) {
      const TDoorRecord& door = DoorTable[static_cast<std::size_t>(i)];
      if (door.X != c || door.Y != r) continue;
      // A link that names no door of the stage leads back to this one.
      const TDoorRecord& target = door.Link < DoorCount ? DoorTable[door.Link] : door;
      // RunTimers counts 126 down to 101 while the door picture plays, then drops 100 straight to
      // 0, where DoDraw hides the player for the journey.
      p.DoorTimer = 126;
      p.DoorTargetX = target.X;
      p.DoorTargetY = target.Y;
      p.Collisioned = false;
    }
  } else if (v == cellExit) {
    p.DoorTimer = 126;
    StageDone();
  } else if (!locked) {
    p.Action = TPlayer::acJumpUp;
    p.JumpHeight = 1;
    play_wav(sndJump);
  }

  // Runs in addition to the branches above. Only closed gates directly left and right of the
  // switch react, so a second press finds 1101 there and just clicks.
  if (aligned && TileGrid.Holds(c, r, cellSwitch)) {
    play_wav(sndSwitch);
    for (const int side : {c - 1, c + 1}) {
      if (!TileGrid.Holds(side, r, cellGate)) continue;
      TileGrid.Set(side, r, cellGate + 1);
      play_wav(sndMachine);
    }
  }
}

// Moves the hidden player, and with him the camera, 4 units a call along one axis at a time.
void TKeshForm::TravelThroughDoor() {
  TPlayer& p = *S.Player;
  // Footsteps in the dark.
  if (Random(10) == 0) {
    TSoundListItem& click = Keshsound.SoundList.at(sndClick);
    click.SoundPositionX = static_cast<float>(Random(6) - 3);
    click.SoundPositionY = static_cast<float>(Random(6) - 3);
    click.SoundPositionZ = static_cast<float>(Random(6) - 3);
    click.Volume = S.SoundVolume;
    click.Play();
  }
  // First across, then up or down, straight through the walls.
  int c = p.CellX(), r = p.CellY();
  if (c < p.DoorTargetX)
    p.PosX += 4;
  else if (c > p.DoorTargetX)
    p.PosX -= 4;
  else if (r < p.DoorTargetY)
    p.PosY += 4;
  else if (r > p.DoorTargetY)
    p.PosY -= 4;

  // The step above may have crossed into another cell, so both are read again.
  c = p.CellX();
  r = p.CellY();
  if (c != p.DoorTargetX || r != p.DoorTargetY) return;
  // Coming from the right or from below he enters the target cell at its far edge, so the
  // remaining steps go left, then up. An offset across is put right only here, after the row is
  // reached too.
  if (!p.AlignedAcross())
    p.PosX -= 4;
  else if (!p.AlignedUpDown())
    p.PosY -= 4;
  if (p.AlignedAcross() && p.AlignedUpDown()) {
    // Starts the arrival half of the door animation: DoDraw still hides him from 26 to 18, then he
    // appears.
    p.DoorTimer = 26;
    p.Action = TPlayer::acStand;
    p.Collisioned = true;
  }
}

void TKeshForm::CellUnderPlayer() {
  TPlayer& p = *S.Player;
  const int c = p.CellX(), r = p.CellY();
  if (TileGrid.Holds(c, r, cellTorch) && p.AlignedAcross() && !Keshsound.SoundList.at(sndFire).IsPlaying())
    play_wav(sndFire);

  for (const TSarcophagus& sarcophagus : kSarcophagi) {
    if (!TileGrid.Holds(c, r, sarcophagus.cell)) continue;
    play_wav(sndMachine);
    if (--S.SarcophagiLeft == 0) S.QuakeTimer = 10; // the last one shakes the screen
    p.Score += sarcophagus.score;
    // One lambda serves both orders, before or after the sparkles.
    const auto popup = [&] { CreatePopup(1, p.X, p.Y + 40, 0, -1, sarcophagus.text); };
    if (sarcophagus.textFirst) popup();
    for (int i = 0; i < 9; ++i) {
      // Each draw has its own statement because C++ leaves the evaluation order of call arguments
      // open; inside the call, a fixed seed could give different sparkles.
      const int phaseRange = Random(4);
      const int speedY = Random(7) - 5;
      const int speedX = Random(7) - 3;
      SpawnParticle(65, 3, phaseRange, false, 0.1f, 1.0f, 200, 100, 0, 3, static_cast<float>(speedY),
                    static_cast<float>(speedX), p.Y + 40, p.X);
    }
    if (!sarcophagus.textFirst) popup();
    // The opened value no longer matches the table, so each sarcophagus pays and counts once.
    TileGrid.Set(c, r, sarcophagus.cell + 1);
    if (S.FrameRandom < 20) {
      if (p.Facing == TPlayer::dirRight)
        CreateMonster(56, p.PosX + 220, p.PosY + 230);
      else
        CreateMonster(56, p.PosX + 140, p.PosY + 228);
    }
  }
}
