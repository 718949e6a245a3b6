// Painters of the art manifest, declared by image list; each list's painters live in its own paint_*.cpp files.
#pragma once
#include <cairo.h>

#define ART_PAINTER(name) void name(cairo_t* cr, int pattern, int width, int height)

// ---- Imagelistwall (paint_wall*.cpp) ----
// ---- Imagelistvorder (paint_vorder.cpp) ----
// ---- Imagelistmenu (paint_menu*.cpp) ----
// ---- ImageListInterface (paint_interface.cpp) ----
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
