// The sound effects by name: the index of each in the game's sound list (its files in audio/AudioFiles.h).
#pragma once

enum TSoundIndex : int {
  sndMagic, sndHit, sndClimbHigh, sndShot, sndJump, sndFire, sndRocketPack, sndClimbLow, sndReload,
  sndRocket, sndImplosion, sndBearHit, sndBear, sndGoblinHit, sndGoblin, sndBirdHit, sndBird,
  sndStoneUp, sndStoneDown, sndEnergy, sndDead, sndFireball, sndFrogSmall, sndFrogBig, sndBee,
  sndShatter, sndClick, sndBat, sndCrystal, sndRumble, sndSlurp, sndBlub, sndLock, sndMachine,
  sndSwitch, sndClang, sndAmmo, sndMap, sndSplatter, sndScorpionHit, sndScorpion, sndRefused,
  sndBeep, sndDrop, sndChainsaw, sndRat, sndRatHit, sndBoooo, sndStep, sndCount
};
