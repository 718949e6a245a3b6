// TKeshForm, the composition root: owns every engine component and the shared state; its
// member functions are the screen handlers and game rules, defined in their subsystem folders.
#pragma once
#include <memory>
#include <string>

#include "core/KeshRandom.h"
#include "core/KeshState.h"
#include "engine/Backend.h"
#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaFader.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaSprite.h"
#include "engine/OmegaTimer.h"
#include "world/StageGrid.h"

class TText;

class TKeshForm {
public:
  explicit TKeshForm(std::unique_ptr<TBackend> backend);
  ~TKeshForm();
  TKeshForm(const TKeshForm&) = delete;
  TKeshForm& operator=(const TKeshForm&) = delete;

  // ---- Engine components ----
  TOmegaScreen KeshScreen;
  TOmegaSprite Keshsprite;
  TOmegaTimer KeshTimer;
  TOmegaInput KeshInput;
  TOmegaFader KeshFader1, KeshFader2;
  TOmegaImageList Imagelistmenu, ImagelistDemo, ImageListFont, Imagelistwall, ImageListMan,
      Imagelistmonster, Imagelistkarten, Imagelistvorder, ImageListInterface;
  TOmegaBitmapFont KeshBMPfont, ScoreFont, KeshStageFont;

  // ---- Shared state ----
  TKeshState S;
  TKeshRandom Random; // "random n" of every rule: Random(n)

  // ---- Core (src/core) ----
  void KeshTimerTimer();
  void SpriteStep();
  void KillAllSprites();

  // ---- Front end (src/frontend) ----
  void FormCreate();
  void FormShow();
  void FormClose();
  void LogException(const std::string& message);

  // ---- World (src/world) ----
  // The running stage's grids (column by column, read through TCellGrid's bounds-safe accessor).
  TCellGrid TileGrid, FrontGrid, VariantGrid;
  TDoorTable DoorTable{};
  int DoorCount = 0;
  int StartCellX = 0, StartCellY = 0;

  // Stage files: reads base path + ".lab", ".fro", ".dor" (relative to ProgramFolder), scans the
  // doors, mirrors when asked, places the objects and rolls the variants. Throws on a missing,
  // short or unreadable file and on a stage with more than 31 doors.
  void LoadStage(const std::string& basePath, bool mirror);
  void Spiegeln();
  void RollVariants();
  bool IsFree(int x, int y) const;
  bool IsRope(int x, int y) const;

  // Stage setup.
  void NewGame();
  void StartStage();
  void PlaceObjects();
  void RollRandomTable();
  void set_stagecolors();
  void LoadMenuBackdrop();

  // World drawing: the five layers at a camera, the whole world for menus and interludes, the HUD.
  void DrawBackgroundLayer(int scrollX, int scrollY);
  void DrawShadowLayer(int scrollX, int scrollY);
  void DrawMiddleLayer(int scrollX, int scrollY);
  void DrawTorchFlames(int scrollX, int scrollY);
  void DrawFrontLayer(int scrollX, int scrollY);
  void DrawWorld(bool hud, int energy, int posY, int rockets, int bullets);
  void DrawHud(int energy, int bullets, int posY, int rockets);
  // v - (v x d) div 255: a colour channel v (0..255) darkened by the distance d (0..255).
  static int Darken(int v, int d);
  // The text with "0" in front until it has at least width characters.
  static std::string ZeroPad(const std::string& text, int width);

  // ---- Play (src/play) ----

  // ---- Creatures (src/creatures) ----
  // Factories: a kind code that names nothing creates nothing.
  void CreateMonster(std::uint8_t kind, std::int32_t x, std::int32_t y);
  void CreateItem(std::int32_t x, std::int32_t y, std::uint8_t kind);

  // Effects: particles at a screen point, and the floating texts.
  void SpawnParticle(int kind, int spreadX, int phaseRange, bool slowing, float gravity,
                     float phaseStep, int alpha, int life, int z, int spreadY, float speedY,
                     float speedX, float y, float x);
  TText* CreatePopup(int mode, float x, float y, float speedX, float speedY, const std::string& text);
  TText* CreateCreditLine(const std::string& text, float x, float y, float speedX, float speedY);
  TText* CreateDriftingLine(const std::string& text, float targetX, float targetY);
  void RemoveFloatingTexts();

  // ---- Demo (src/demo) ----

  // ---- Scores (src/scores) ----

  // ---- Audio (src/audio) ----
};
