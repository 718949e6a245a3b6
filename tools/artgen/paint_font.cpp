// The three bitmap fonts of ImageListFont: the game's lettering, the score digits and the stage-code digits.
#include <algorithm>
#include <string>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// Cells in the order the game binds them.
const std::string kMainCells = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ/0123456789+\"*!?:@.,-&_") + "   ";
const std::string kScoreCells = "0123456789_";

// Light glyphs with a dark rim: the game tints them by colour, so they must be near white.
// Each broad glyph is widened (never more than maxStretch) towards the cell width, so text drawn cell by cell
// reads as words rather than spaced-out letters; a glyph wider than the cell is narrowed to fit.
void Glyph(cairo_t* cr, char c, int width, int height, TFace face, double size, double outline, double baseline,
           double maxStretch = 1.0) {
  if (c == ' ') return;
  TTextStyle style;
  style.face = face;
  style.size = size;
  style.top = Rgb(0xFFFFFF);
  style.bottom = Rgb(0xC4C8D0);
  style.outline = Rgb(0x101018);
  style.outlineWidth = outline;
  if (c == '_') { // the font's own underscore hangs below the cell; draw it as a bar on the cell's floor
    const double bar = std::max(1.5, height / 14.0);
    cairo_rectangle(cr, 1 + outline, height - bar - outline - 0.5, width - 2 - 2 * outline, bar);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.top);
    cairo_fill(cr);
    return;
  }
  const std::string text(1, c);
  UseFont(cr, face, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  const double room = width - 2 * outline - 0.5;
  // Narrow marks (I, 1, punctuation) keep their shape.
  const double scale = ink.width > room ? room / ink.width
                       : ink.width > 0.6 * room ? std::min(maxStretch, room / ink.width) : 1.0;
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, 0);
  cairo_scale(cr, scale, 1);
  DrawText(cr, text, -(ink.x_bearing + ink.width / 2), baseline * height, style);
  cairo_restore(cr);
}

} // namespace

ART_PAINTER(PaintFontMain) {
  Glyph(cr, kMainCells[static_cast<std::size_t>(pattern)], width, height, TFace::Bold, 11, 0.95, 10.0 / 12.0, 1.35);
}

ART_PAINTER(PaintFontScore) {
  Glyph(cr, kScoreCells[static_cast<std::size_t>(pattern)], width, height, TFace::Bold, 44, 2.0, 0.84);
}

ART_PAINTER(PaintFontStage) {
  Glyph(cr, static_cast<char>('0' + pattern), width, height, TFace::Bold, 56, 2.5, 0.86);
}
