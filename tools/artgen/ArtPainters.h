// Painters of the art manifest, declared by image list; each list's painters live in its own paint_*.cpp files.
#pragma once
#include <cairo.h>

#define ART_PAINTER(name) void name(cairo_t* cr, int pattern, int width, int height)

// ---- Imagelistwall (paint_wall*.cpp) ----
ART_PAINTER(PaintWallBackground);
ART_PAINTER(PaintDoorFrames);
ART_PAINTER(PaintDoorLeaf);
ART_PAINTER(PaintWallsLow);
ART_PAINTER(PaintWallsHigh);
ART_PAINTER(PaintWallBonusBackground);
ART_PAINTER(PaintFloorDecor);
ART_PAINTER(PaintTorch);
ART_PAINTER(PaintBorderWall);
ART_PAINTER(PaintTorchHalo);
ART_PAINTER(PaintBonusGlow);
ART_PAINTER(PaintWorldGlow);
ART_PAINTER(PaintRope);
ART_PAINTER(PaintWallOverlayA);
ART_PAINTER(PaintWallOverlayB);
ART_PAINTER(PaintWallOverlayC);
ART_PAINTER(PaintSwitch);
ART_PAINTER(PaintGateLeaf);
ART_PAINTER(PaintFaintDecor);
// ---- Imagelistvorder (paint_vorder.cpp) ----
ART_PAINTER(PaintPillars);
ART_PAINTER(PaintFrontVines);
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
// ---- ImagelistDemo (paint_demo.cpp) ----
// ---- ImageListFont (paint_font.cpp) ----
ART_PAINTER(PaintFontMain);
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
