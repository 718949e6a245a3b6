// Painters of the art manifest, declared by image list; each list's painters live in its own paint_*.cpp files.
#pragma once
#include <cairo.h>

// Not every painter needs every argument.
#define ART_PAINTER(name) \
  void name(cairo_t* cr, [[maybe_unused]] int pattern, [[maybe_unused]] int width, [[maybe_unused]] int height)

// ---- Imagelistwall (paint_wall*.cpp) ----
ART_PAINTER(PaintWallBackground);
// The parameters must keep matching TArtPainter, since the manifest stores these functions as
// plain pointers of that type. A painter named in a row but defined nowhere compiles and fails at
// link time.
ART_PAINTER(PaintDoorFrames);
ART_PAINTER(PaintDoorLeaf);
ART_PAINTER(PaintWallsLow);
// By the manifest's captions, this sheet and PaintWallsLow hold two patterns per environment, this
// one starting at environment 4. Environment 5 therefore takes patterns (5 - 4) * 2 = 2 and 3.
ART_PAINTER(PaintWallsHigh);
ART_PAINTER(PaintWallBonusBackground);
ART_PAINTER(PaintFloorDecor);
ART_PAINTER(PaintTorch);
ART_PAINTER(PaintBorderWall);
ART_PAINTER(PaintTorchHalo);
ART_PAINTER(PaintBonusGlow);
// Eight patterns, one per environment, as in PaintBonusGlow; kArtWorlds has eight rows to match.
ART_PAINTER(PaintWorldGlow);
ART_PAINTER(PaintRope);
ART_PAINTER(PaintWallOverlayA);
// The three overlay sheets carry nine patterns each and continue one numbering from 200. Overlay
// 213 is pattern 213 - 209 = 4 of this sheet.
ART_PAINTER(PaintWallOverlayB);
ART_PAINTER(PaintWallOverlayC);
ART_PAINTER(PaintSwitch);
ART_PAINTER(PaintGateLeaf);
ART_PAINTER(PaintFaintDecor);
// ---- Imagelistvorder (paint_vorder.cpp) ----
ART_PAINTER(PaintPillars);
ART_PAINTER(PaintFrontVines);
// Four patterns, as on the other front sheets. Those that carry front grid numbers follow on from
// each other: 10-13 vines, 14-17 foliage, 18-21 stalactites, 22-25 plants, so 19 is stalactite
// pattern 1.
ART_PAINTER(PaintFrontCobwebs);
ART_PAINTER(PaintJar);
ART_PAINTER(PaintCrumblingIdol);
ART_PAINTER(PaintSarcophagus);
ART_PAINTER(PaintFrontFoliage);
ART_PAINTER(PaintFrontStalactites);
ART_PAINTER(PaintTreasureDecor);
ART_PAINTER(PaintUrn);
ART_PAINTER(PaintGate);
ART_PAINTER(PaintFrontPlants);
// ---- Imagelistmenu (paint_menu*.cpp) ----
ART_PAINTER(PaintMenuCursor);
ART_PAINTER(PaintGameOver);
ART_PAINTER(PaintFaceStart);
ART_PAINTER(PaintFaceOptions);
ART_PAINTER(PaintFaceHighScores);
ART_PAINTER(PaintFaceCredits);
ART_PAINTER(PaintFaceQuit);
ART_PAINTER(PaintTitleLogo);
// Has the same 140 x 70 pattern size as every button face in the manifest; resizing one means
// resizing all of them.
ART_PAINTER(PaintButtonFrame);
ART_PAINTER(PaintFaceDetail);
ART_PAINTER(PaintFaceSound);
ART_PAINTER(PaintFaceMusic);
ART_PAINTER(PaintFaceBack);
ART_PAINTER(PaintFaceOk);
ART_PAINTER(PaintMenuBar);
ART_PAINTER(PaintFaceHints);
ART_PAINTER(PaintFaceSend);
ART_PAINTER(PaintFaceScoreTable);
ART_PAINTER(PaintFaceMinimise);
ART_PAINTER(PaintFaceOnlineList);
ART_PAINTER(PaintFaceNext);
ART_PAINTER(PaintFacePrevious);
ART_PAINTER(PaintFaceReload);
ART_PAINTER(PaintScoreTitle);
ART_PAINTER(PaintOnlineTitle);
ART_PAINTER(PaintFaceStageCode);
ART_PAINTER(PaintFaceExtras);
ART_PAINTER(PaintFaceBestiary);
ART_PAINTER(PaintFaceContinue);
ART_PAINTER(PaintMenuEmblem);
ART_PAINTER(PaintFaceNewGame);
ART_PAINTER(PaintEditField);
ART_PAINTER(PaintDigitArrow);
ART_PAINTER(PaintFaceInput);
ART_PAINTER(PaintFaceBrightness);
// Declaration order carries no meaning here: the image index comes only from the manifest row,
// where this face is 39 and the joystick label declared further down is 35.
ART_PAINTER(PaintFaceKeys);
ART_PAINTER(PaintFaceUp);
ART_PAINTER(PaintFaceDown);
ART_PAINTER(PaintFaceLeft);
ART_PAINTER(PaintFaceRight);
ART_PAINTER(PaintFaceFire1);
ART_PAINTER(PaintFaceFire2);
ART_PAINTER(PaintFacePause);
ART_PAINTER(PaintFaceDefaults);
ART_PAINTER(PaintLabelJoystick);
ART_PAINTER(PaintLabelKeyboard);
ART_PAINTER(PaintCreditsLogo);
ART_PAINTER(PaintCompletionPicture);
// ---- ImageListInterface (paint_interface.cpp) ----
ART_PAINTER(PaintPanelStone);
ART_PAINTER(PaintHudBullet);
ART_PAINTER(PaintHudHeart);
ART_PAINTER(PaintHudCompass);
ART_PAINTER(PaintHudRocket);
ART_PAINTER(PaintTextPlaceholder);
ART_PAINTER(PaintCreditsPlaque);
ART_PAINTER(PaintPanelWood);
ART_PAINTER(PaintPanelMetal);
// ---- Imagelistkarten (paint_maps.cpp) ----
ART_PAINTER(PaintOverviewMap);
ART_PAINTER(PaintWorldMap);
ART_PAINTER(PaintScoreBackdrop);
ART_PAINTER(PaintMapMarker0);
// The marker number is the environment's row in kArtWorlds, and the image index is that number
// plus 2, so this one is image 3.
ART_PAINTER(PaintMapMarker1);
ART_PAINTER(PaintMapMarker2);
ART_PAINTER(PaintMapMarker3);
ART_PAINTER(PaintMapMarker4);
ART_PAINTER(PaintMapMarker5);
ART_PAINTER(PaintMapMarker6);
ART_PAINTER(PaintMapMarker7);
// ---- ImagelistDemo (paint_demo.cpp) ----
ART_PAINTER(PaintProfessorTalking);
ART_PAINTER(PaintProfessorPointing);
ART_PAINTER(PaintProfessorWalking);
ART_PAINTER(PaintProfessorListening);
ART_PAINTER(PaintProfessorLaughing);
ART_PAINTER(PaintProfessorWaving);
ART_PAINTER(PaintIntroK);
// Used by two rows of different width, 92 and 62, so the drawing has to follow the width it is
// given.
ART_PAINTER(PaintIntroE);
ART_PAINTER(PaintIntroS);
ART_PAINTER(PaintIntroH);
ART_PAINTER(PaintIntroHat);
ART_PAINTER(PaintIntroV);
ART_PAINTER(PaintIntroA);
ART_PAINTER(PaintIntroL);
ART_PAINTER(PaintIntroGem);
ART_PAINTER(PaintBackdropStrip);
// ---- ImageListFont (paint_font.cpp) ----
ART_PAINTER(PaintFontMain);
// Eleven patterns: the ten digits and then the underscore as pattern 10.
ART_PAINTER(PaintFontScore);
ART_PAINTER(PaintFontStage);

// ---- ImageListMan (paint_man*.cpp) ----
ART_PAINTER(PaintManWalk);
ART_PAINTER(PaintManDuck);
ART_PAINTER(PaintManStand);
ART_PAINTER(PaintManClimb);
ART_PAINTER(PaintManRifleFire);
ART_PAINTER(PaintManRifleReload);
ART_PAINTER(PaintManJump);
ART_PAINTER(PaintManRopeLeap);
ART_PAINTER(PaintManHurt);
ART_PAINTER(PaintManBazookaLoad);
ART_PAINTER(PaintManBazookaShoulder);
ART_PAINTER(PaintManBazookaAim);
ART_PAINTER(PaintManDeath);
ART_PAINTER(PaintManNoAmmo);
ART_PAINTER(PaintManDoorIn);
ART_PAINTER(PaintManDoorOut);

// ---- Imagelistmonster (paint_monsters*.cpp) ----
// paint_monsters_fx.cpp
ART_PAINTER(PaintBullet);
ART_PAINTER(PaintRocket);
ART_PAINTER(PaintFireball);
ART_PAINTER(PaintSpell);
ART_PAINTER(PaintFireParticle);
ART_PAINTER(PaintBlood);
ART_PAINTER(PaintShards);
ART_PAINTER(PaintDebris);
ART_PAINTER(PaintSmoke);
// The caption's ranges fill the sheet exactly: three groups of 4 and 18 ice patterns make 30.
// Lengthening one group moves the start of those after it.
ART_PAINTER(PaintSparkles);
// Three auras of eight patterns each, so step 3 of the bonus aura is 2 * 8 + 3 = 19.
ART_PAINTER(PaintAuras);
// paint_monsters_items.cpp
ART_PAINTER(PaintTreasures);
ART_PAINTER(PaintDrinksAndGear);
ART_PAINTER(PaintKeysAndPot);
ART_PAINTER(PaintGem);
// paint_monsters_traps.cpp
ART_PAINTER(PaintChainsawStill);
ART_PAINTER(PaintChainsawRunning);
ART_PAINTER(PaintFireShooterShut);
ART_PAINTER(PaintFireShooterFiring);
ART_PAINTER(PaintFireShooterEmbers);
ART_PAINTER(PaintFireShooterOpening);
ART_PAINTER(PaintWallCannon);
ART_PAINTER(PaintFloorTrap);
ART_PAINTER(PaintRopeTrap);
ART_PAINTER(PaintRopeTrapAlt);
ART_PAINTER(PaintDripper);
ART_PAINTER(PaintMummyShrine);
ART_PAINTER(PaintMummyShrineOpen);
ART_PAINTER(PaintAntHill);
ART_PAINTER(PaintAntHillOpening);
// paint_monsters_bipeds.cpp
ART_PAINTER(PaintGoblinWalk);
ART_PAINTER(PaintGoblinHit);
ART_PAINTER(PaintWerebearWalk);
ART_PAINTER(PaintWerebearHit);
ART_PAINTER(PaintMummyWalk);
ART_PAINTER(PaintMummyFall);
ART_PAINTER(PaintWizardWalk);
ART_PAINTER(PaintWizardCast);
ART_PAINTER(PaintSkeletor);
// Frame is fixed at compile time because a row can store only a plain function pointer; images 38
// to 45 use frames 0 to 7 with one pattern each. Only the declaration stands here, so the source
// that defines the template has to instantiate every frame the manifest names, or linking fails.
template <int Frame>
ART_PAINTER(PaintSkeletor);  // one image per frame
// paint_monsters_beasts.cpp
ART_PAINTER(PaintRatWalk);
ART_PAINTER(PaintRatGnaw);
ART_PAINTER(PaintLargeFrogHop);
ART_PAINTER(PaintLargeFrogCroak);
ART_PAINTER(PaintSmallFrogHop);
ART_PAINTER(PaintSmallFrogCroak);
ART_PAINTER(PaintStoneyWalk);
ART_PAINTER(PaintStoneySink);
ART_PAINTER(PaintGhost);
// paint_monsters_crawlers.cpp
ART_PAINTER(PaintAntWalk);
ART_PAINTER(PaintAntTurn);
ART_PAINTER(PaintAntFall);
ART_PAINTER(PaintScarabWalk);
// Walk, turn and fall have 8, 9 and 8 patterns, the same as the ant's three images.
ART_PAINTER(PaintScarabTurn);
ART_PAINTER(PaintScarabFall);
ART_PAINTER(PaintLargeScorpion);
ART_PAINTER(PaintSmallScorpionClimb);
ART_PAINTER(PaintSmallScorpionCross);
ART_PAINTER(PaintLittleSpiderWalk);
ART_PAINTER(PaintLittleSpiderUp);
ART_PAINTER(PaintLittleSpiderDown);
ART_PAINTER(PaintLittleSpiderDangle);
// Continues PaintLittleSpiderDangle: 9 patterns there and 7 here make 16 for the whole movement.
ART_PAINTER(PaintLittleSpiderDangleMore);
ART_PAINTER(PaintLargeSpider);
ART_PAINTER(PaintWormyUp);
ART_PAINTER(PaintWormyDown);
// paint_monsters_flyers.cpp
ART_PAINTER(PaintMadbat);
// Nine patterns against the eight of PaintMadbat, so the last valid pattern is 8 here and 7 there.
ART_PAINTER(PaintMadbatSwing);
ART_PAINTER(PaintScaphognathusFly);
ART_PAINTER(PaintScaphognathusCry);
ART_PAINTER(PaintKillerbee);
