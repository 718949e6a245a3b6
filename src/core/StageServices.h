// What the sprites and the player's rules may ask of the running stage: the shared state, the random
// source, the tile grid, sounds, the sprite factories, the held input and the way out of play.
// TKeshForm implements it for the game; a test can implement it over a small grid of its own.
#pragma once
#include <cstdint>
#include <string>

#include "core/KeshRandom.h"
#include "core/KeshState.h"
#include "core/PlayerState.h"
#include "core/SoundIndex.h"

class TOmegaBitmapFont;
class TOmegaImageList;
class TOmegaScreen;
class TOmegaSprite;
class TText;

class TStageServices {
public:
  virtual ~TStageServices() = default;

  // ---- Shared state ----
  TKeshState S;
  // The game's one random generator: "random n" of every rule is Random(n), for game decisions
  // and cosmetic effects alike, in every subsystem. StartStage and LoadMenuBackdrop re-seed it
  // with Random.SeedFromClock(); the headless runner fixes its seed stream (Random.FixSeed) so
  // that two runs with the same arguments repeat exactly.
  TKeshRandom Random;

  // ---- The running stage's tile grid ----
  virtual bool IsFree(int x, int y) const = 0;
  virtual bool IsRope(int x, int y) const = 0;
  // A cell of the tile grid (CellOutside beyond it) and a write to it (dropped beyond it).
  virtual std::int32_t TileAt(int x, int y) const = 0;
  virtual void SetTile(int x, int y, std::int32_t value) = 0;

  // ---- Sounds ----
  // Sound effect `index` from the listener's own place at SoundVolume; lets "Error playing sound" through.
  virtual void play_wav(TSoundIndex index) = 0;
  // Sound effect `index` at a place around the listener and a volume of its own.
  virtual void PlaySoundAt(TSoundIndex index, float x, float y, float z, int volume) = 0;
  // A creature's sound at world point (x, y), placed around the player; far or still playing: silent.
  virtual void play_animalwav(std::uint8_t code, std::int32_t x, std::int32_t y) = 0;

  // ---- Factories, over Sprites() and MonsterImages(): a kind code that names nothing creates nothing ----
  // Each is the creatures' own code, defined beside its sprite class in src/creatures.
  void CreateMonster(std::uint8_t kind, std::int32_t x, std::int32_t y);
  void CreateItem(std::int32_t x, std::int32_t y, std::uint8_t kind);
  // A shot of kind 0..3 travelling in direction 2 or 3 from screen point (x, y).
  void CreateShot(std::uint8_t kind, std::uint8_t direction, float x, float y);
  // Effects: particles at a screen point, and the floating texts.
  void SpawnParticle(int kind, int spreadX, int phaseRange, bool slowing, float gravity, float phaseStep, int alpha,
                     int life, int z, int spreadY, float speedY, float speedX, float y, float x);
  // 3n + 1 blood drops (and ice while the green drink works) at screen point (x, y).
  void SpawnHitBurst(float x, float y, int n);
  TText* CreatePopup(int mode, float x, float y, float speedX, float speedY, const std::string& text);
  TText* CreateCreditLine(const std::string& text, float x, float y, float speedX, float speedY);
  TText* CreateDriftingLine(const std::string& text, float targetX, float targetY);
  void RemoveFloatingTexts();
  // A rocket's end at a wall cell: the cell is cleared (unless it is the hard wall 110), with debris and sound.
  void BlastBlock(int col, int row);

  // ---- Play ----
  // Play input of this frame: the recorded demo input in GameState 15, else the joystick
  // (JoystickMode) or the keyboard; the game frame polls once per frame, these only read.
  virtual bool UpHeld() const = 0;
  virtual bool DownHeld() const = 0;
  virtual bool LeftHeld() const = 0;
  virtual bool RightHeld() const = 0;
  virtual bool FireHeld() const = 0;
  virtual bool Fire2Held() const = 0;
  virtual bool NothingHeld() const = 0;
  // Ends play into game over (GameState 5) with the screen's timer start and, if asked, the death sound.
  virtual void EnterGameOver(int timer, bool sound) = 0;
  // The drink bar (once built) full at `frames`, the length of a drink's effect.
  virtual void FillDrinkBar(int frames) = 0;
  // Cells that act: the prompt line of the player's cell, and Up on doors, the exit and switches.
  virtual void ShowPrompt(int x, int y) = 0;
  virtual void UpOnCell() = 0;
  // The running stage's player (S.Player) as sprites see him, his record; nullptr without one.
  virtual TPlayerState* PlayerState() = 0;

  // ---- The sprite engine and what sprites draw with ----
  virtual TOmegaSprite& Sprites() = 0;
  virtual TOmegaImageList& MonsterImages() = 0;
  virtual TOmegaScreen& Screen() = 0;
  virtual TOmegaImageList& WallImages() = 0;
  virtual TOmegaImageList& InterfaceImages() = 0;
  virtual TOmegaBitmapFont& TextFont() = 0;
};
