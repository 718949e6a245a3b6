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

// ---- Imagelistmonster (paint_monsters*.cpp) ----
