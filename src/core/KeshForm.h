// TKeshForm, the composition root: owns every engine component and the shared state; its
// member functions are the screen handlers and game rules, defined in their subsystem folders.
#pragma once
#include <memory>
#include <string>

#include "core/KeshState.h"
#include "engine/Backend.h"
#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaFader.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaSprite.h"
#include "engine/OmegaTimer.h"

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

  // ---- Play (src/play) ----

  // ---- Creatures (src/creatures) ----

  // ---- Demo (src/demo) ----

  // ---- Scores (src/scores) ----

  // ---- Audio (src/audio) ----
};
