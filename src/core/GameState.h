// The screens of the game: the values of GameState (and of ResumeState and PreviousState), by name.
// The numbers are the game's own and stay as they are; a value without a row draws nothing.
#pragma once
#include <cstdint>

enum TGameState : std::uint8_t {
  gsMenu = 0,
  gsPlay = 1,
  gsTally = 2,
  gsOverviewMap = 3,
  gsStageMap = 4,
  gsGameOver = 5,
  gsScoreTable = 6,
  gsNameEntry = 7,
  gsCredits = 8,
  gsOptions = 9,
  gsMenuFade = 10,
  gsStageCode = 11,
  gsDemoFade = 12,
  gsSendScore = 13,
  gsBackFade = 14,
  gsDemo = 15,
  gsOnlineList = 16,
  gsExtras = 17,
  gsBestiary = 19,
  gsItemGuide = 20,
  gsStartMenu = 21,
  gsPause = 22,
  gsQuit = 23,
  gsSequence = 24,
  gsIntro = 25,
  gsCompletion = 27,
  gsKeys = 28, // the keys page, reached from the options
};
