// Imagelistmenu: cursor, logos and titles, the button frame and every button face, bars and edit fields.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// Gold lettering shrunk until it fits the width.
void FittedLabel(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth, double size,
                 TFace face = TFace::Condensed) {
  TTextStyle s = GoldLettering(size);
  s.face = face;
  while (s.size > 8 && TextWidth(cr, text, s) > maxWidth) s.size -= 0.5;
  s.outlineWidth = std::max(1.0, s.size / 12);
  s.shadow = std::max(1.0, s.size / 14);
  DrawTextCentered(cr, text, cx, cy, s);
}

// The menus put the cursor on a focused button at (105, 25) into its face (full screen) or 20 pixels
// inside its right edge at mid-height (in a window), and the arrow reaches some 22 x 30 pixels right and
// down from there. So the label keeps left of x 102, and a gem on the right takes the cursor's tip.
constexpr double kLabelLeft = 14, kLabelRight = 102;

// The label's style shrunk until every line fits the label's room, from `size` down.
TTextStyle FaceLettering(cairo_t* cr, const std::vector<std::string>& lines, double size, TFace face) {
  TTextStyle s;
  s.face = face;
  s.size = size;
  s.top = Rgb(0xFFFFFF);
  s.bottom = Rgb(0xFFE7A0);
  s.outline = Rgb(0x000000);
  const auto fits = [&] {
    for (const std::string& line : lines)
      if (TextWidth(cr, line, s) > kLabelRight - kLabelLeft) return false;
    return true;
  };
  while (s.size > 8 && !fits()) s.size -= 0.5;
  s.outlineWidth = std::max(1.5, s.size / 9);
  s.shadow = std::max(1.0, s.size / 12);
  return s;
}

// A button face: the label with a soft light behind it, so the focused button glows. The menu draws the
// faces of unfocused buttons at about a quarter strength over the frame's dark inset, so the label is
// near-white, heavy and black-rimmed: only the strongest contrast still reads when dimmed that far.
// A long label of two words stands on two lines rather than shrink below a readable size.
void Face(cairo_t* cr, const std::string& label, int width, int height) {
  const double cx = (kLabelLeft + kLabelRight) / 2, cy = height / 2.0;
  cairo_save(cr);
  cairo_scale(cr, 1, 0.45);
  Glow(cr, cx, cy / 0.45, (kLabelRight - kLabelLeft) * 0.6, Rgb(0xFFC860), 0.35);
  cairo_restore(cr);

  TTextStyle s = FaceLettering(cr, {label}, 23, TFace::Bold);
  if (s.size < 19) s = FaceLettering(cr, {label}, 23, TFace::Condensed); // long labels keep their height
  const std::size_t space = label.find(' ');
  if (s.size < 18 && space != std::string::npos) {
    const std::vector<std::string> lines = {label.substr(0, space), label.substr(space + 1)};
    s = FaceLettering(cr, lines, 19, TFace::Bold);
    if (s.size < 16) s = FaceLettering(cr, lines, 19, TFace::Condensed);
    const double gap = s.size * 0.56;
    DrawTextCentered(cr, lines[0], cx, cy - gap, s);
    DrawTextCentered(cr, lines[1], cx, cy + gap, s);
  } else {
    // A long single word stands taller to make up for its narrower lettering.
    const double stretch = std::min(1.5, 19 / std::min(19.0, s.size));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, stretch);
    DrawTextCentered(cr, label, 0, 0, s);
    cairo_restore(cr);
  }

  // The gem in a gold setting.
  const double gx = width - 22, r = 7;
  PathEllipse(cr, gx, cy, r + 3, r + 3);
  FillLit(cr, Rgb(0xC8963C), cy - r - 3, cy + r + 3, 1.5);
  PathEllipse(cr, gx, cy, r, r);
  FillLit(cr, Rgb(0xE03040), cy - r, cy + r, 1.2);
  PathEllipse(cr, gx - 2.5, cy - 2.5, 2, 1.5);
  SetColor(cr, Rgb(0xFFFFFF), 0.8);
  cairo_fill(cr);
}

// A wide glow behind a title, squashed to die out inside the picture: a glow cut off at the picture's
// edge shows over the screen as a hard-edged band.
void TitleGlow(cairo_t* cr, int width, int height, double reach, const TRgb& c, double alpha) {
  const double radius = width * reach, squash = (height / 2.0 - 2) / radius;
  cairo_save(cr);
  cairo_scale(cr, 1, squash);
  Glow(cr, width / 2.0, height / 2.0 / squash, radius, c, alpha);
  cairo_restore(cr);
}

void Banner(cairo_t* cr, const std::string& text, int width, int height, const TRgb& glow) {
  TitleGlow(cr, width, height, 0.48, glow, 0.5);
  FittedLabel(cr, text, width / 2.0, height / 2.0, width - 20, height * 0.62, TFace::Bold);
}

void Ornament(cairo_t* cr, double cx, double cy, double w, const TRgb& c) {
  cairo_move_to(cr, cx - w / 2, cy);
  cairo_curve_to(cr, cx - w / 4, cy - 5, cx - w / 8, cy + 5, cx, cy);
  cairo_curve_to(cr, cx + w / 8, cy - 5, cx + w / 4, cy + 5, cx + w / 2, cy);
  SetColor(cr, OutlineOf(c));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double d[] = {cx, cy - 6, cx + 6, cy, cx, cy + 6, cx - 6, cy};
  PathPolygon(cr, d, 4);
  FillLit(cr, Rgb(0xE03040), cy - 6, cy + 6, 1.2);
}

// The game's name as a logo, its letters centred on (width / 2, centreY), with an ornament under it when there
// is room. The menus draw the title at 60 % over the busy backdrop, so its face is pale and its rim heavy.
void Logo(cairo_t* cr, int width, int height, double size, double centreY, bool ornament) {
  DrawTextCentered(cr, "KESHVALE", width / 2.0, centreY, LogoLettering(size));
  if (ornament) Ornament(cr, width / 2.0, height * 0.86, width * 0.7, Rgb(0xE8B040));
}

} // namespace

ART_PAINTER(PaintMenuCursor) {
  const double arrow[] = {2, 2, 2, 26, 8, 20, 13, 30, 18, 28, 13, 18, 22, 18};
  PathPolygon(cr, arrow, 7);
  FillLit(cr, Rgb(0xF0C040), 2, 30, 2);
}

ART_PAINTER(PaintGameOver) {
  TitleGlow(cr, width, height, 0.5, Rgb(0xFF3020), 0.5);
  TTextStyle s = GoldLettering(46);
  s.top = Rgb(0xFFB0A0);
  s.bottom = Rgb(0xC01810);
  s.outlineWidth = 3;
  s.shadow = 3;
  DrawTextCentered(cr, "GAME OVER", width / 2.0, height / 2.0, s);
}

ART_PAINTER(PaintTitleLogo) {
  // A strip 40 high: the screens that zoom it scale it about its middle as such.
  Logo(cr, width, height, kTitleLogoLetters, height / 2.0, false);
}

namespace {

// A stone tablet with a dark inset rimmed in gold: buttons and edit fields share it.
void Tablet(cairo_t* cr, int width, int height, double radius, double inset, const TRgb& rim, double rimWidth) {
  PathRoundRect(cr, 2, 2, width - 4, height - 4, radius);
  FillLit(cr, Rgb(0x6E5E4C), 2, height - 2, 2.5);
  NoiseShade(cr, 1201, 2, 2, width - 4, height - 4, 8, 0.2);
  PathRoundRect(cr, inset, inset, width - 2 * inset, height - 2 * inset, radius - 4);
  FillVertical(cr, inset, height - inset, {{0, Rgb(0x0A0806)}, {1, Rgb(0x1E1712)}}, true);
  SetColor(cr, rim);
  cairo_set_line_width(cr, rimWidth);
  cairo_stroke(cr);
}

} // namespace

ART_PAINTER(PaintButtonFrame) {
  Tablet(cr, width, height, 12, 9, Rgb(0xC8963C), 2);
  for (int i = 0; i < 4; ++i) {
    PathEllipse(cr, i % 2 ? width - 8 : 8, i / 2 ? height - 8 : 8, 3, 3);
    FillLit(cr, Rgb(0xE0B050), (i / 2 ? height - 8 : 8) - 3, (i / 2 ? height - 8 : 8) + 3, 1);
  }
}

#define FACE(name, label) \
  ART_PAINTER(name) {     \
    (void)pattern;        \
    Face(cr, label, width, height); \
  }
FACE(PaintFaceStart, "START")
FACE(PaintFaceOptions, "OPTIONS")
FACE(PaintFaceHighScores, "HIGH SCORES")
FACE(PaintFaceCredits, "CREDITS")
FACE(PaintFaceQuit, "QUIT")
FACE(PaintFaceDetail, "DETAIL")
FACE(PaintFaceSound, "SOUND")
FACE(PaintFaceMusic, "MUSIC")
FACE(PaintFaceBack, "BACK")
FACE(PaintFaceOk, "OK")
FACE(PaintFaceHints, "HINTS")
FACE(PaintFaceSend, "SEND")
FACE(PaintFaceScoreTable, "SCORE TABLE")
FACE(PaintFaceMinimise, "MINIMIZE")
FACE(PaintFaceOnlineList, "ONLINE LIST")
FACE(PaintFaceNext, "NEXT")
FACE(PaintFacePrevious, "PREVIOUS")
FACE(PaintFaceReload, "RELOAD")
FACE(PaintFaceStageCode, "STAGE CODE")
FACE(PaintFaceExtras, "EXTRAS")
FACE(PaintFaceBestiary, "BESTIARY")
FACE(PaintFaceContinue, "CONTINUE")
FACE(PaintFaceNewGame, "NEW GAME")
FACE(PaintFaceInput, "INPUT")
FACE(PaintFaceBrightness, "BRIGHTNESS")
FACE(PaintFaceKeys, "KEYS")
FACE(PaintFaceUp, "UP")
FACE(PaintFaceDown, "DOWN")
FACE(PaintFaceLeft, "LEFT")
FACE(PaintFaceRight, "RIGHT")
FACE(PaintFaceFire1, "FIRE 1")
FACE(PaintFaceFire2, "FIRE 2")
FACE(PaintFacePause, "PAUSE")
FACE(PaintFaceDefaults, "DEFAULTS")
#undef FACE

ART_PAINTER(PaintMenuBar) {
  if (pattern == 0) { // the fill: a glowing gauge
    PathRoundRect(cr, 4, 6, width - 8, height - 12, 6);
    FillVertical(cr, 6, height - 6, {{0, Rgb(0xFFEA8C)}, {0.5, Rgb(0xFF9E1E)}, {1, Rgb(0xB24C0C)}});
    return;
  }
  PathRoundRect(cr, 1, 2, width - 2, height - 4, 8);
  FillLit(cr, Rgb(0x6A5A48), 2, height - 2, 2);
  PathRoundRect(cr, 4, 6, width - 8, height - 12, 6);
  SetColor(cr, Rgb(0x140E0A));
  cairo_fill(cr);
}

ART_PAINTER(PaintScoreTitle) {
  Banner(cr, "HIGH SCORES", width, height, Rgb(0xFFB040));
}

ART_PAINTER(PaintOnlineTitle) {
  Banner(cr, "ONLINE LIST", width, height, Rgb(0x60C0FF));
}

ART_PAINTER(PaintMenuEmblem) {
  const double c = width / 2.0;
  PathEllipse(cr, c, c, c - 3, c - 3);
  SetColor(cr, Rgb(0xE8B040));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PathEllipse(cr, c, c, c - 9, c - 9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  AdventurerHat(cr, 0, 0, 1);
}

ART_PAINTER(PaintEditField) {
  // Name entry draws its fields additively over the wall, where only light counts: the field that
  // takes the typing glows gold inside its rim, the other one is a dim stone.
  const bool focused = pattern == 1;
  Tablet(cr, width, height, 14, 12, focused ? Rgb(0xFFE070) : Rgb(0xA87C34), focused ? 3 : 2);
  if (!focused) {
    PathRoundRect(cr, 2, 2, width - 4, height - 4, 14);
    SetColor(cr, Rgb(0x000000), 0.5);
    cairo_fill(cr);
    return;
  }
  for (int i = 0; i < 6; ++i) {
    const double in = 14 + 2.5 * i;
    PathRoundRect(cr, in, in, width - 2 * in, height - 2 * in, std::max(2.0, 10 - 1.5 * i));
    SetColor(cr, Rgb(0xFFC860), 0.22 - 0.035 * i);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

ART_PAINTER(PaintDigitArrow) {
  // Points down; the up row draws it flipped.
  PathRoundRect(cr, 2, 2, width - 4, height - 4, 8);
  FillLit(cr, Rgb(0x6A5A48), 2, height - 2, 2);
  const double a[] = {width / 2.0 - 16, 11, width / 2.0 + 16, 11, width / 2.0, height - 9.0};
  PathPolygon(cr, a, 3);
  FillLit(cr, pattern == 1 ? Rgb(0xFFE070) : Rgb(0xC89038), 11, height - 9, 1.8);
}

namespace {

void DeviceLabel(cairo_t* cr, int width, int height, bool joystick) {
  const double icon = 56;
  if (joystick) {
    PathRoundRect(cr, 6, 44, 46, 18, 6);
    FillLit(cr, Rgb(0x505058), 44, 62, 1.5);
    cairo_rectangle(cr, 26, 20, 6, 26);
    FillLit(cr, Rgb(0x303036), 20, 46, 1.3);
    PathEllipse(cr, 29, 16, 8, 8);
    FillLit(cr, Rgb(0xE03030), 8, 24, 1.5);
    PathEllipse(cr, 44, 48, 3.5, 3);
    FillLit(cr, Rgb(0xF0C040), 45, 51, 1);
  } else {
    PathRoundRect(cr, 4, 26, 50, 30, 4);
    FillLit(cr, Rgb(0x505058), 26, 56, 1.5);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) {
        PathRoundRect(cr, 8 + c * 9 + (r % 2) * 2, 30 + r * 8, 7, 6, 1.5);
        FillLit(cr, Rgb(0xD0D0D8), 30 + r * 8, 36 + r * 8, 0.8);
      }
  }
  FittedLabel(cr, joystick ? "JOYSTICK" : "KEYBOARD", icon + (width - icon) / 2.0, height / 2.0, width - icon - 6, 22);
}

} // namespace

ART_PAINTER(PaintLabelJoystick) {
  DeviceLabel(cr, width, height, true);
}

ART_PAINTER(PaintLabelKeyboard) {
  DeviceLabel(cr, width, height, false);
}

ART_PAINTER(PaintCreditsLogo) {
  TitleGlow(cr, width, height, 0.5, Rgb(0xFF9A30), 0.4);
  // The letters centred 70 pixels down: where the intro's zoom of the title strip puts them at scale 2.
  Logo(cr, width, height, kCreditsLogoLetters, 70, true);
}
