// Stage previews: walls, ropes, doors and objects drawn from the game's image lists the way the
// world layers draw them (without the light falloff, so the whole map is readable), or as flat
// colours; every spawn, door label, key and switch gets its code written over it.
#include "StagePreview.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "StageCheck.h"
#include "StageCodes.h"
#include "engine/ImageListCipher.h"
#include "engine/ImageListFile.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"
#include "world/StageTable.h"

namespace {

// Blit copies pixels one to one, so another number here would shift the tiles against each other
// without resizing them.
constexpr int ArtCell = 80;   // pixels per cell with art: the game's own scale
constexpr int PlainCell = 32; // pixels per cell in the schematic

// Channels run from 0 to 1. It serves as a cairo colour and as Blit's tint, where each channel is
// a factor and {1, 1, 1} changes nothing.
struct TRgb {
  double r, g, b;
};

TRgb KindColour(TCellKind kind) {
  switch (kind) {
  case TCellKind::Wall: case TCellKind::Block: case TCellKind::ShadowOnly: case TCellKind::ShadowBlock:
    return {0.45, 0.38, 0.30};
  case TCellKind::DecoratedWall: return {0.55, 0.45, 0.30};
  case TCellKind::HardWall: return {0.25, 0.25, 0.30};
  case TCellKind::Rope: return {0.85, 0.75, 0.35};
  case TCellKind::Door: case TCellKind::SilverDoor: case TCellKind::GoldenDoor: return {0.30, 0.55, 0.95};
  case TCellKind::Start: return {0.20, 0.90, 0.30};
  case TCellKind::Exit: return {1.00, 0.30, 0.90};
  case TCellKind::MonsterSpawn: return {0.90, 0.20, 0.15};
  case TCellKind::ItemSpawn: return {1.00, 0.85, 0.10};
  case TCellKind::Gate: case TCellKind::GateOpening: return {0.60, 0.60, 0.70};
  case TCellKind::Switch: case TCellKind::SarcophagusSwitch: return {0.30, 0.90, 0.90};
  case TCellKind::Sarcophagus: case TCellKind::BonusDecor: return {0.80, 0.65, 0.20};
  case TCellKind::Jar: case TCellKind::Urn: case TCellKind::FrontObject: case TCellKind::FrontAnimated:
    return {0.60, 0.40, 0.60};
  case TCellKind::Torch: return {1.0, 0.55, 0.1};
  // Kinds without a case of their own, Empty among them, get this near black.
  default: return {0.08, 0.10, 0.12};
  }
}

// ---- Image lists, straight from their files ----
std::optional<std::vector<TImageData>> LoadList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened is no error here: the empty result makes RenderStagePreview fall
  // back to the schematic.
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Works on the buffer in place and has to come before the parser, which reads the same bytes.
  imagelist_cipher::Descramble(bytes);
  return ParseImageList(bytes);
}

// A pixel canvas with alpha compositing, written out through cairo.
class TCanvas {
public:
  // Pixels are 0xAARRGGBB and start as opaque black. Blit keeps the alpha at 255, which Surface
  // relies on.
  TCanvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), 0xFF000000u) {}

  void Blit(const std::vector<TImageData>& list, int image, int pattern, int x, int y, TRgb tint = {1, 1, 1},
            double alpha = 1.0, bool additive = false) {
    // An image number the list does not have draws nothing, so a short list leaves gaps in the
    // picture instead of stopping it.
    if (image < 0 || image >= static_cast<int>(list.size())) return;
    const TImageData& img = list[static_cast<std::size_t>(image)];
    if (img.patternCount <= 0) return;
    // A pattern past the end becomes the last one: with 5 patterns, 9 draws pattern 4.
    const TRectI src = PatternRect(img, std::min(pattern, img.patternCount - 1));
    for (int j = 0; j < src.h; ++j)
      for (int i = 0; i < src.w; ++i) {
        const int dx = x + i, dy = y + j;
        // Clipping is needed in ordinary use: front decorations are drawn 10 pixels up and left of
        // their cell, so in column 0 they begin at -10.
        if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
        const std::uint32_t s = img.pixels[static_cast<std::size_t>((src.y + j) * img.width + src.x + i)];
        const double a = ((s >> 24) & 255) / 255.0 * alpha;
        if (a <= 0) continue;
        std::uint32_t& d = px_[static_cast<std::size_t>(dy * w_ + dx)];
        // Computes one channel. With source 200, tint 0.5, a 0.5 and 40 on the canvas, blending
        // gives 20 + 50 = 70 and additive gives 40 + 50 = 90. Additive sums can pass 255, and
        // without the clamp they would spill into the next channel after the shift.
        const auto mix = [&](int shift, double t) {
          const double sv = ((s >> shift) & 255) * t, dv = (d >> shift) & 255;
          const double out = additive ? dv + sv * a : dv * (1 - a) + sv * a;
          return static_cast<std::uint32_t>(std::clamp(out, 0.0, 255.0)) << shift;
        };
        d = 0xFF000000u | mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
      }
  }

  // Copies the pixels into a cairo surface (opaque, so no premultiplying is needed).
  cairo_surface_t* Surface() const {
    // The caller owns the surface and must destroy it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copied row by row because cairo's stride, counted in bytes, may be wider than the pixels of
    // a row.
    for (int y = 0; y < h_; ++y)
      std::copy_n(&px_[static_cast<std::size_t>(y * w_)], w_, reinterpret_cast<std::uint32_t*>(data + y * stride));
    cairo_surface_mark_dirty(surface);
    return surface;
  }

private:
  int w_, h_;
  std::vector<std::uint32_t> px_;
};

// The tile art of one cell, following the world layers' choice of image and pattern.
void DrawArtCell(TCanvas& c, const std::vector<TImageData>& wall, const std::vector<TImageData>& vorder,
                 const TStage& s, std::int32_t v, int x, int y) {
  const int px = x * ArtCell, py = y * ArtCell;
  const bool bonus = s.id.stageIndex == BonusStageIndex;
  const int env = s.id.environment;
  const auto& tint = bonus ? BonusTint : Environments[static_cast<std::size_t>(env)].tint;
  // The last column and the last row are border: they get one fixed image, and neither their tile
  // nor their front value is drawn.
  const bool border = x >= s.width - 1 || y >= s.height - 1;
  if (border) {
    c.Blit(wall, 8, 0, px, py, {1, 1, 0.1});
    return;
  }
  // The backdrop goes first, as everything else in the cell lies over it. The formula varies its 8
  // patterns from cell to cell: (2, 1) gives 17 % 8 = 1, its right neighbour 24 % 8 = 0.
  c.Blit(wall, bonus ? 5 : 0, (x * 7 + y * 3) % 8, px, py, {tint[0] / 255.0, tint[1] / 255.0, tint[2] / 255.0});
  // Environments 0 to 3 share image 3 and later ones image 4, each starting 2 patterns after the
  // one before. In environment 5, k is 1, so wall 103 is pattern 3 + 2 = 5 of image 4.
  const int wallImage = env < 4 ? 3 : 4, k = env < 4 ? env : env - 4;
  if (v >= 2 && v <= 10 && !bonus) c.Blit(wall, 6, v - 2, px, py);
  if (v >= 11 && v <= 20 && !bonus) c.Blit(wall, 18, v - 11, px, py, {1, 1, 1}, 75 / 255.0, true);
  if (v >= 70 && v <= 78) c.Blit(wall, bonus ? 10 : 11, env, px, py, {1, 1, 1}, 85 / 255.0, true);
  if (v >= 80 && v <= 89 && v != 89) c.Blit(wall, 12, v - 80, px, py);
  if (IsDoorCell(v)) {
    c.Blit(wall, 1, 5, px, py);
    c.Blit(wall, 2, 0, px, py);
    c.Blit(wall, 1, 0, px, py);
    // Silver (92) and golden (93) doors add pattern 1 or 2 over the common door.
    if (v != DoorValue) c.Blit(wall, 1, v - 91, px, py);
  }
  if (v == StartValue || v == ExitValue) {
    c.Blit(wall, 1, 5, px, py);
    c.Blit(wall, 17, 0, px, py);
    c.Blit(wall, 1, v == StartValue ? 3 : 4, px, py);
  }
  if (v >= 100 && v <= 108) c.Blit(wall, wallImage, v - 100 + 2 * k, px, py);
  if (v >= 200 && v <= 229) {
    c.Blit(wall, wallImage, 2 * k, px, py);
    // The overlays fill three images of nine patterns: 215 is 15 / 9 = 1 and 15 % 9 = 6, so image
    // 14, pattern 6. 227 to 229 stay plain wall.
    if (v <= 226) c.Blit(wall, 13 + (v - 200) / 9, (v - 200) % 9, px, py, {1, 1, 1}, 1.0, true);
  }
  if (v == 110) c.Blit(wall, 4, 8, px, py);
  if (v == 79) c.Blit(wall, 7, 0, px, py);
  if (v == 1050 || v == 1051) c.Blit(wall, 16, v - 1050, px, py);
  // Front layer objects.
  if (v >= 300 && v <= 309) c.Blit(vorder, 0, v - 300, px, py);
  if (v >= 310 && v <= 318) c.Blit(vorder, 3, v - 310, px, py);
  if (v >= 321 && v <= 328) c.Blit(vorder, 4, v - 320, px, py);
  // The remainder drops the worth: 331, 341 and 351 all draw pattern 1.
  if (v >= 331 && v <= 358) c.Blit(vorder, 5, (v - 330) % 10, px, py);
  if (v >= 360 && v <= 369) c.Blit(vorder, 8, v - 360, px, py);
  if (v >= 370 && v <= 377) c.Blit(vorder, 9, v - 370, px, py);
  if (v >= 1100 && v <= 1108) c.Blit(vorder, 10, v - 1100, px, py, {tint[0] / 255.0, tint[1] / 255.0, tint[2] / 255.0});
  const std::int32_t m = s.Front(x, y);
  const int frontImages[] = {1, 6, 7, 11};
  // frontImages has one entry per group of four values, so a longer value range needs more
  // entries. The shift by 10 reaches into cells to the left and above, which the row-by-row
  // drawing has already finished.
  if (m >= FrontDecorFirst && m <= FrontDecorLast)
    c.Blit(vorder, frontImages[(m - FrontDecorFirst) / 4], (m - FrontDecorFirst) % 4, px - 10, py - 10, {1, 1, 1}, 205 / 255.0);
}

// Cells whose code is worth writing over the picture.
bool Labelled(std::int32_t v) {
  if (SpawnAt(v)) return true; // the gems on ropes too
  switch (CellKindOf(v)) {
  case TCellKind::Door: case TCellKind::SilverDoor: case TCellKind::GoldenDoor: case TCellKind::Switch:
  case TCellKind::SarcophagusSwitch: case TCellKind::Start: case TCellKind::Exit:
    return true;
  default: return false;
  }
}

} // namespace

void RenderStagePreview(const TStage& s, const std::string& artDir, const std::string& pngPath) {
  std::optional<std::vector<TImageData>> wall, vorder;
  if (!artDir.empty()) {
    wall = LoadList(artDir + "/imagelistwall.oil");
    vorder = LoadList(artDir + "/imagelistvorder.oil");
  }
  // Both lists are needed; if either is missing, the whole stage is drawn as the schematic.
  const bool art = wall && vorder;
  // Tiles as setup leaves them: a wall behind a ghost or a cannon, a rope under a bat, the sarcophagi formed.
  const std::vector<std::int32_t> placed = GridAfterSetup(s);
  const int cell = art ? ArtCell : PlainCell;
  const int width = s.width * cell, height = s.height * cell;

  cairo_surface_t* surface = nullptr;
  if (art) {
    TCanvas canvas(width, height);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) DrawArtCell(canvas, *wall, *vorder, s, placed[static_cast<std::size_t>(y * s.width + x)], x, y);
    surface = canvas.Surface();
  } else {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  cairo_t* cr = cairo_create(surface);
  if (!art)
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const std::int32_t v = s.Tile(x, y);
        // A spawn keeps its own colour; what setup put in a cell shows just where the stage itself
        // has 0.
        const TRgb c = KindColour(CellKindOf(v == 0 ? placed[static_cast<std::size_t>(y * s.width + x)] : v));
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        // One pixel short on each side, which leaves grid lines between the cells.
        cairo_rectangle(cr, x * cell, y * cell, cell - 1, cell - 1);
        cairo_fill(cr);
        if (s.Front(x, y) != 0) {
          cairo_set_source_rgba(cr, 0.3, 0.9, 0.3, 0.6);
          cairo_rectangle(cr, x * cell + cell - 8, y * cell, 7, 7);
          cairo_fill(cr);
        }
      }
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, art ? 26 : 13);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      // Labels use the stage's own tile, not the grid after setup, where the spawns are already
      // cleared or replaced.
      const std::int32_t v = s.Tile(x, y);
      if (!art && (CellKindOf(v) == TCellKind::Empty || CellBlocks(v))) continue;
      if (art && !Labelled(v)) continue;
      std::string text = ValueToken(TileCodes(), v);
      // A door shows its family letter, its label and its partner's: a D door a leading to b reads
      // Da>b. link must already be an index into s.doors.
      if (const int d = s.DoorAt(x, y); d >= 0)
        text = std::string(1, DoorLetterOf(v)) + s.doors[static_cast<std::size_t>(d)].label + ">" +
               s.doors[static_cast<std::size_t>(s.doors[static_cast<std::size_t>(d)].link)].label;
      const double tx = x * cell + (art ? 8 : 2), ty = y * cell + (art ? 48 : 21);
      // The text is drawn in black one pixel off and then in white, so it stays readable on light
      // and dark cells.
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, tx + 1, ty + 1);
      cairo_show_text(cr, text.c_str());
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, tx, ty);
      cairo_show_text(cr, text.c_str());
    }
  cairo_destroy(cr);
  // The status is kept until the surface is released, so that the throw below does not leak it.
  const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + pngPath);
}
