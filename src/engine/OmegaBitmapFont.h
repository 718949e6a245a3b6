// Bitmap fonts: one image whose patterns are the glyph cells of a character string.
#pragma once
#include <string>

#include "engine/OmegaImageList.h"

class TOmegaBitmapFont {
public:
  TOmegaBitmapFont() = default;
  TOmegaBitmapFont(TOmegaImageList* list, int image, std::string characters, std::string name);

  void Bind(TOmegaImageList* list, int image, std::string characters, std::string name);

  // Turns the whole text about its start (degrees) and each glyph about its own centre.
  float Rotation = 0;
  float CharRotation = 0;
  float Spacing = 0;
  // Text drawn in an adding blend first lays each glyph's silhouette in black with normal blending, at the
  // text's alpha: added light alone cannot show a dark rim painted into the glyphs, and light text added onto
  // bright ground washes out.
  bool DarkUnderlay = false;

  // Lower case draws as upper case; a character the font lacks advances one blank cell.
  void TextOut(float x, float y, const std::string& text);
  void TextOutEx(float x, float y, int blendMode, const std::string& text, TColor color,
                 float scaleX, float scaleY, float rotation = 0);
  float TextWidth(const std::string& text, float scaleX = 1) const;
  int CellWidth() const;
  int CellHeight() const;
  const std::string& Characters() const { return characters_; }

private:
  TOmegaImageList* list_ = nullptr;
  int image_ = 0;
  std::string characters_;
  std::string name_;
};
