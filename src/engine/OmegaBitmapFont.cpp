// Bitmap fonts: a text becomes one recorded Text call and one pattern draw per glyph.
#include "engine/OmegaBitmapFont.h"

#include <cctype>
#include <cmath>

// Lays a string out as a row of equal cells from one image and draws each found character as one
// pattern. Bind supplies the image list and the character string, whose positions are the pattern
// numbers. TextOut goes through TextOutEx, which records the whole text once and then sends each
// glyph through the image item. Without a list, drawing does nothing and the cell sizes are 0.
TOmegaBitmapFont::TOmegaBitmapFont(TOmegaImageList* list, int image, std::string characters, std::string name) {
  Bind(list, image, std::move(characters), std::move(name));
}

void TOmegaBitmapFont::Bind(TOmegaImageList* list, int image, std::string characters, std::string name) {
  list_ = list;
  image_ = image;
  characters_ = std::move(characters);
  name_ = std::move(name);
}

int TOmegaBitmapFont::CellWidth() const {
  return list_ && list_->Has(image_) ? list_->Item(image_).PatternWidth() : 0;
}

int TOmegaBitmapFont::CellHeight() const {
  return list_ && list_->Has(image_) ? list_->Item(image_).PatternHeight() : 0;
}

// Counts each byte, even one without a glyph, and adds the unscaled Spacing after the last cell
// too: 3 characters, cell 10, scale 2 and Spacing 2 give 3 * (20 + 2) = 66.
float TOmegaBitmapFont::TextWidth(const std::string& text, float scaleX) const {
  return static_cast<float>(text.size()) * (static_cast<float>(CellWidth()) * scaleX + Spacing);
}

void TOmegaBitmapFont::TextOut(float x, float y, const std::string& text) {
  TextOutEx(x, y, bmNormal, text, clWhite, 1, 1, 0);
}

void TOmegaBitmapFont::TextOutEx(float x, float y, int blendMode, const std::string& text, TColor color,
                                 float scaleX, float scaleY, float rotation) {
  if (!list_) return;
  TOmegaScreen& screen = list_->Screen();
  // Resolved once before the loop, because each underlay draw sets the screen to bmNormal and a
  // bmKeep passed on would pick that up.
  const int mode = screen.EffectiveBlend(blendMode);
  const float angle = Rotation + rotation;
  TDrawCall call;
  call.kind = TDrawCall::Kind::Text;
  call.list = name_;
  call.image = image_;
  call.x = x;
  call.y = y;
  call.color = color;
  call.blend = mode;
  call.scaleX = scaleX;
  call.scaleY = scaleY;
  call.angle = angle;
  call.text = text;
  screen.RecordOnly(call);

  TImageListItem& glyphs = list_->Item(image_);
  const float cellW = static_cast<float>(glyphs.PatternWidth()) * scaleX;
  const float cellH = static_cast<float>(glyphs.PatternHeight()) * scaleY;
  const float advance = cellW + Spacing;
  const float radians = angle * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The unsigned cast keeps bytes above 127 from reaching toupper as negative values, which is
    // undefined.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    const std::size_t glyph = characters_.find(upper);
    if (glyph == std::string::npos) continue; // a blank cell
    // The glyph's centre, turned with the whole line about its start.
    const float ox = static_cast<float>(i) * advance + cellW / 2, oy = cellH / 2;
    // At 90 degrees c is 0 and s is 1, so an offset (ox, oy) lands at (x - oy, y + ox).
    const float cx = x + ox * c - oy * s, cy = y + ox * s + oy * c;
    if (DarkUnderlay && mode != bmNormal)
      glyphs.DrawEx(cx - cellW / 2, cy - cellH / 2, static_cast<int>(glyph), bmNormal, false, color & 0xFF000000u,
                    scaleX, scaleY, angle + CharRotation);
    // DrawEx takes the unrotated top-left corner and turns about the middle, hence the half cell
    // taken off the centre.
    glyphs.DrawEx(cx - cellW / 2, cy - cellH / 2, static_cast<int>(glyph), mode, false, color, scaleX, scaleY,
                  angle + CharRotation);
  }
}
