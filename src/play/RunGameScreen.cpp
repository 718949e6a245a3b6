// The running stage (GameState 1, and 15 for demo playback): one game frame per tick, then the whole scene.
#include <algorithm>
#include <optional>
#include <utility>

#include "core/InputBits.h"
#include "form/KeshForm.h"
#include "play/Player.h"

namespace {
// The aura particle each drink emits while it works, in the order the timers are counted down.
struct TDrinkAura {
  // A pointer to member lets the one countdown loop in GameFrame serve four separate TPlayer
  // fields.
  std::int32_t TPlayer::*timer;
  int particleKind;
};
constexpr TDrinkAura kDrinkAuras[] = {
    {&TPlayer::ShieldTimer, 70}, {&TPlayer::DestroyTimer, 69},
    {&TPlayer::FreezeTimer, 71}, {&TPlayer::BonusTimer, 72},
};

// A demo frame beyond the recorded ones reads the last entry.
constexpr std::size_t RecordIndex(std::int32_t frame) {
  return static_cast<std::size_t>(std::clamp(frame, 0, 3000));
}
} // namespace

void TKeshForm::draw_player() {
  if (S.Player) S.Player->ChoosePicture();
}

void TKeshForm::FillDrinkBar(int frames) {
  if (!DrinkBar) return;
  DrinkBar->Max = frames;
  DrinkBar->Position = frames;
}

std::uint32_t TKeshForm::PlayInput() const {
  if (S.GameState == gsDemo) return DemoInput[RecordIndex(S.DemoFrame)];
  const std::uint32_t pad = PadPlayBits();
  if (S.JoystickMode) return pad;
  return KeshInput.Keyboard.InputState | pad; // the pad plays without a trip to the options
}
bool TKeshForm::UpHeld() const { return (PlayInput() & inUp) != 0; }
bool TKeshForm::DownHeld() const { return (PlayInput() & inDown) != 0; }
bool TKeshForm::LeftHeld() const { return (PlayInput() & inLeft) != 0; }
bool TKeshForm::RightHeld() const { return (PlayInput() & inRight) != 0; }
bool TKeshForm::FireHeld() const { return (PlayInput() & inFire) != 0; }
bool TKeshForm::Fire2Held() const { return (PlayInput() & inFire2) != 0; }
bool TKeshForm::NothingHeld() const { return PlayInput() == 0; }
TPlayerState* TKeshForm::PlayerState() { return S.Player; }

void TKeshForm::RunGameScreen() {
  if (!S.Player) return;
  TPlayer& p = *S.Player;

  if (++S.ScreenTimer % 7000 == 0) PlayMusic(true);
  // The demo clock stops while the player cannot act, so no recorded input is used up during a
  // door journey or a stun.
  if (p.Action != TPlayer::acDoorJourney && p.StunTimer == 0 && p.DoorTimer == 0 && p.NoAmmoTimer == 0)
    ++S.DemoFrame;

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  if (S.QuakeTimer > 0) {
    --S.QuakeTimer;
    KeshScreen.Rotation = static_cast<float>(Random(7) - 3);
    if (S.QuakeTimer == 0) KeshScreen.Rotation = 0;
  }
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));

  GameFrame();

  // The player may have died in the frame, but stays allocated until game over ends.
  S.ScrollX = p.PosX;
  S.ScrollY = p.PosY;

  // Recording and playback draw from the same table, so both see the same values. GameFrame has
  // already run, so HelpMapPlace tests this FrameRandom in the next tick.
  if (S.GameState == gsDemo || (S.DemoRecording && S.DemoFrame <= 4000)) {
    const auto& pair = S.RandomTable[RecordIndex(S.DemoFrame)];
    S.FrameRandom = pair.first;
    S.FrameLot = pair.second;
  } else {
    S.FrameRandom = Random(255);
    S.FrameLot = Random(4);
  }

  Keshsprite.Move(1.0f);

  DrawStage({.player = true, .energy = p.Energy, .bullets = p.Bullets, .posY = p.PosY, .rockets = p.Rockets});
  DrawScoreAndKeys(OmegaColor(55, 55, 55, 110), bmAdd, true);

  if (S.GameState == gsDemo && S.FrameCounter % 40 < 25)
    KeshBMPfont.TextOutEx(250, 50, bmAlphaAdd, "DEMO-MODE", OmegaColor(255, 255, 125, 155), 2, 2);

  // The drink bar shows the time left of the working drink, as it stood after the previous frame.
  if (DrinkBarPage && DrinkBar) {
    for (const auto& [a, b] : {std::pair{p.ShieldTimer, p.FreezeTimer}, std::pair{p.DestroyTimer, p.BonusTimer}}) {
      if (a <= 0 && b <= 0) continue;
      DrinkBarPage->Draw();
      DrinkBar->Position = std::max(a, b);
    }
  }

  // The limit keeps the title's alpha within a byte: at 449 it is 255 - 224 = 31, while from 512
  // on it would wrap round to opaque.
  if (S.ScreenTimer < 450) DrawStageTitle(S.NextEnvironment, S.NextStageIndex);
  KeshScreen.EndScene();
}

std::optional<std::pair<std::int32_t, std::int32_t>> TKeshForm::HelpMapPlace() const {
  // Now and then a map item for a player lost in the stage for a long time.
  if (S.ScreenTimer <= 30000 || S.FrameRandom != 0 || S.ScreenTimer % 100 != 0) return std::nullopt;
  const TPlayer& p = *S.Player;
  const int c = p.CellX(), r = p.CellY();
  // A free cell beside the player with a plain wall under it.
  const auto room = [this, r](int x) {
    const std::int32_t v = TileGrid.At(x, r);
    return v != CellOutside && v < 10 && TileGrid.InRange(x, r + 1, 100, 108);
  };
  // The left cell wins when both fit: from cell (5, 3) the map goes to x = 320, y = 210.
  for (const int x : {c - 1, c + 1})
    if (room(x)) return std::make_pair(x * 80, 80 * r - 30);
  return std::nullopt;
}

void TKeshForm::GameFrame() {
  TPlayer& p = *S.Player;

  if (const auto place = HelpMapPlace()) CreateItem(place->first, place->second, 15);

  PollInput();

  if (S.GameState == gsDemo &&
      (KeshInput.Keyboard.InputState != 0 || KeshInput.Joystick.InputState != 0)) {
    EnterGameOver(500, false);
    return;
  }
  if (S.GameState == gsGameOver) return;
  if ((PausePressed() || PlayInterrupted()) && S.GameState == gsPlay) S.GameState = gsPause;

  p.RunTimers();

  if (!S.DemoRecording && S.GameState == gsDemo && S.DemoFrame >= S.DemoLength) {
    EnterGameOver(495, false);
    return;
  }
  if (S.DemoRecording) RecordDemoFrame();
  if (p.StunTimer > 0 || p.NoAmmoTimer > 0 || p.DoorTimer > 0) return;

  p.RunRopeMoves();

  if (S.AnimPhase % 2 == 0) {
    if (p.HurtTimer > 0) --p.HurtTimer;
    for (const TDrinkAura& aura : kDrinkAuras) {
      std::int32_t& timer = p.*aura.timer;
      if (timer <= 0) continue;
      --timer;
      if (S.AnimPhase != 0) continue;
      const int phaseRange = Random(3);
      const int speedY = Random(7) - 5;
      const int speedX = Random(7) - 3;
      SpawnParticle(aura.particleKind, 20, phaseRange, false, 0.1f, 0.1f, 100, 7, 0, 20,
                    static_cast<float>(speedY), static_cast<float>(speedX), 300, 300);
    }
  }

  S.PlayerDeltaX = 0;
  S.PlayerDeltaY = 0;

  if (QuitPressed() && S.GameState == gsPlay) {
    ClearInput();
    S.GameState = gsQuit;
    return;
  }

  p.RunWeapons();

  if (p.Action == TPlayer::acDoorJourney && p.DoorTimer == 0) {
    TravelThroughDoor();
    if (p.Action == TPlayer::acDoorJourney) return;
  }

  p.RunMove();
  CellUnderPlayer();
  p.UpdateMirror();
}

void TKeshForm::StageDone() {
  S.CarriedScore = S.Player->Score;
  // StageTallyScreen takes a unit when this divides by 20, then adds 20: 300 pays at once, becomes
  // 320, and is back at 300 twenty frames later. With no units left it runs down to 0.
  S.ScreenTimer = 300;
  S.NextStageIndex = static_cast<std::uint8_t>(S.StageIndex + 1);
  // Stage indexes run from 0 to 4: after 4 comes 0 in the next environment. That 0 also makes the
  // tally play a closing sequence instead of calling StartStage directly.
  if (S.NextStageIndex > 4) {
    S.NextStageIndex = 0;
    S.NextEnvironment = static_cast<std::uint8_t>(S.Environment + 1);
  }
  RemoveFloatingTexts();
  S.GameState = gsTally;
}
