// Stage setup: a new game, the start of a stage, turning spawn codes into objects, the random table, the menu backdrop.
#include <exception>
#include <stdexcept>

#include "form/KeshForm.h"
#include "play/Player.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"
#include "world/StageTable.h"

namespace {
void SetFrameRates(TOmegaTimer& timer, int gameSpeed) {
  timer.MaxFPS = 60 + 15 * gameSpeed;
  timer.MinFPS = 50 + 15 * gameSpeed;
  timer.TargetFPS = 55 + 15 * gameSpeed;
}

// Makes the monster or item of a spawn cell, at the cell's world position.
void Spawn(TStageServices& stage, const TSpawn& spawn, int x, int y) {
  if (spawn.what == TSpawnWhat::Monster) stage.CreateMonster(spawn.kind, CellPixels * x, CellPixels * y);
  else stage.CreateItem(CellPixels * x, CellPixels * y, spawn.kind);
}
} // namespace

void TKeshForm::FindStartCell(bool lastOfScan) {
  StartCellX = 0;
  StartCellY = 0;
  bool found = false;
  for (int x = 0; x <= S.MapMaxX; ++x)
    for (int y = 0; y <= S.MapMaxY; ++y)
      if (TileGrid.Holds(x, y, 91)) {
        StartCellX = x;
        StartCellY = y;
        found = true;
        if (!lastOfScan) break; // the next column
      }
  // Without a start the player would stand inside the border rock and could only quit.
  if (!found) throw std::runtime_error("stage " + S.StagePath + " has no start cell");
}

TPlayer* TKeshForm::CreateStagePlayer() {
  TPlayer* p = Keshsprite.Create<TPlayer>(0, *this);
  p->ImageList = &ImageListMan;
  p->ImageIndex = 0;
  p->Name = "player";
  p->Collisioned = true;
  p->PixelCheck = true;
  p->Red = p->Green = p->Blue = p->Alpha = 255;
  p->Width = p->Height = 80;
  p->X = 260;
  p->Y = 260;
  p->DoorTimer = 26;
  p->HasSilverKey = p->HasGoldenKey = false;
  p->Facing = 3;
  p->Action = TPlayer::acStand;
  p->AnimFrame = 0;
  p->Bullets = 18;
  p->Rockets = 7;
  p->Energy = 11;
  p->StepLimit = 19;
  p->StepCount = 19;
  p->PosX = CellPixels * StartCellX - 260;
  p->PosY = CellPixels * StartCellY - 260;
  p->HurtTimer = 0;
  p->ShieldTimer = 0;
  p->DestroyTimer = 0;
  p->Score = S.CarriedScore;
  return p;
}

void TKeshForm::NewGame() {
  HideAllPages();
  S.NextStageIndex = 0;
  S.NextEnvironment = 0;
  S.CarriedScore = 0;
}

void TKeshForm::set_stagecolors() {
  S.StageTint = S.NextStageIndex == BonusStageIndex ? BonusTint : Environments[S.NextEnvironment % EnvironmentCount].tint;
}

void TKeshForm::RollRandomTable() {
  for (auto& entry : S.RandomTable) entry.first = static_cast<std::uint8_t>(Random(255));
  for (auto& entry : S.RandomTable) entry.second = static_cast<std::uint8_t>(Random(10));
}

void TKeshForm::StartStage() {
  SetFrameRates(KeshTimer, S.GameSpeed);
  const int environment = S.NextEnvironment % EnvironmentCount;
  S.StageCode = Environments[environment].code;
  S.QuakeTimer = 0;
  Random.SeedFromClock();
  RollRandomTable();
  set_stagecolors();
  const bool mirror = !S.DemoRecording && Random(2) == 1 && S.NextStageIndex != BonusStageIndex && AllowMirror;
  KillAllSprites();
  S.Player = nullptr; // freed with the other sprites
  S.MapMaxX = StageMaxX(environment, S.NextStageIndex);
  S.MapMaxY = StageMaxY(environment, S.NextStageIndex);
  S.StagePath = StageBasePath(environment, S.NextStageIndex);
  if (S.DemoRecording)
    S.RandomTable[0] = {static_cast<std::uint8_t>(S.FrameRandom), static_cast<std::uint8_t>(S.FrameLot)};
  try {
    LoadStage(S.StagePath, mirror);
    FindStartCell(false);
  } catch (const std::exception& e) {
    // A stage that cannot be played sends the game back to the menu; nothing of it stays alive.
    LogException(e.what());
    KillAllSprites();
    S.Player = nullptr;
    S.ScreenTimer = 1000;
    S.ResumeState = gsMenu; // no stage follows, so the menu's own music plays, not the stage map's
    S.GameState = gsMenu;
    // The menu page comes back with a button focused: the caller hid every page, and a menu without
    // a visible page takes no mouse and moves no focus.
    ShowPage(MainMenuPage);
    FocusButton(MainMenuButtons[0]);
    LoadMenuBackdrop();
    PlayMusic(true);
    return;
  }

  S.Player = CreateStagePlayer();
  EnterStageMap(gsPlay);
}

void TKeshForm::PlaceObjects() {
  S.AnimPhase = 0;
  S.FrameCounter = 0;
  S.MonsterSerial = 0;
  S.SarcophagiLeft = 0;
  const int environment = S.NextEnvironment % EnvironmentCount;
  const bool bonus = S.NextStageIndex == BonusStageIndex;

  // First pass, row by row: ropes with items, random decorations, glows, wall variants, statues.
  for (int y = 0; y <= S.MapMaxY; ++y)
    for (int x = 0; x <= S.MapMaxX; ++x) {
      std::int32_t v = TileGrid.At(x, y);
      if (const TSpawn* spawn = SpawnAt(v, TSpawnPass::First)) {
        Spawn(*this, *spawn, x, y);
        v = spawn->cellAfter;
      }
      if (Random(3) == 0 && v == 0 && TileGrid.InRange(x, y + 1, 100, 299)) v = Random(11);
      if (Random(3) == 0 && v == 0) v = 11 + Random(9);
      if (!bonus && Random(15) == 0 && v >= 0 && v < 8) v = 70;
      if (v == 100) {
        v = 100 + Random(2);
        if (Random(10) == 0)
          v = 200 + Environments[environment].decorFirst + Random(Environments[environment].decorCount);
        // A monster hangs below this wall: it keeps the plain wall.
        if (TileGrid.Holds(x, y + 1, 95)) v = 100;
      }
      if (v == 300) v = 300 + Random(8);
      TileGrid.Set(x, y, v);
    }

  // Second pass: sarcophagi of the bonus stage, then the other spawns.
  for (int y = 0; y <= S.MapMaxY; ++y)
    for (int x = 0; x <= S.MapMaxX; ++x) {
      std::int32_t s = TileGrid.At(x, y);
      if (bonus && TileGrid.InRange(x - 1, y - 1, 360, 369) && TileGrid.InRange(x + 1, y - 1, 360, 369)) {
        if (S.FrameLot == 2 && S.SarcophagiLeft % 4 != 2) s = 341;
        else if (S.FrameLot == 3 && S.SarcophagiLeft % 4 != 3) s = 351;
        else s = 331;
        ++S.SarcophagiLeft;
      }
      if (const TSpawn* spawn = SpawnAt(s, TSpawnPass::Second)) {
        Spawn(*this, *spawn, x, y);
        s = spawn->cellAfter;
      }
      TileGrid.Set(x, y, s);
    }
}

void TKeshForm::LoadMenuBackdrop() {
  SetFrameRates(KeshTimer, S.GameSpeed);
  S.HeartFlash = 0;
  S.BulletFlash = 0;
  S.RocketFlash = 0;
  S.Player = nullptr;
  S.QuakeTimer = 0;
  KeshScreen.Rotation = 0;
  KillAllSprites();
  Random.SeedFromClock();
  RollRandomTable();
  S.Environment = static_cast<std::uint8_t>(Random(EnvironmentCount - 1));
  const int stage = Random(4);
  S.StageIndex = static_cast<std::uint8_t>(stage == BonusStageIndex ? 0 : stage);
  S.NextEnvironment = S.Environment;
  S.NextStageIndex = S.StageIndex;
  set_stagecolors();
  S.MapMaxX = S.MapMaxY = StageMaxX(S.Environment, S.StageIndex);
  S.ScrollX = Random(CellPixels * S.MapMaxX - 600);
  S.ScrollY = Random(CellPixels * S.MapMaxY - 600);
  try {
    LoadStage(StageBasePath(S.Environment, S.StageIndex), false);
  } catch (const std::exception& e) {
    // The menus then stand over an empty world.
    LogException(e.what());
    KillAllSprites();
  }
  PlayMusic(true);
}
