// Renders manifest rows with cairo into image-list sheets and contact sheets.
#include "artgen/ArtRender.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "artgen/ArtKit.h"

namespace {

// Cairo stores colour already multiplied by alpha; this divides it out again. Adding a / 2 rounds
// to the nearest value: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128. Alpha 0 returns
// early to avoid dividing by zero, and the cap at 255 keeps a channel from running into its
// neighbour.
std::uint32_t Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((p >> 16) & 255) << 16) | (channel((p >> 8) & 255) << 8) | channel(p & 255);
}

// The reverse of Unpremultiply, also rounded: channel 128 at alpha 128 gives (16384 + 127) / 255 =
// 64. No cap is needed, since the result cannot exceed alpha.
std::uint32_t Premultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (channel((p >> 16) & 255) << 16) | (channel((p >> 8) & 255) << 8) | channel(p & 255);
}

// A cairo surface over a copy of the sheet, premultiplied as cairo wants it.
cairo_surface_t* SheetSurface(const TImageData& image) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Cairo chooses the row length in bytes and may pad it, so its rows are found by stride, while
  // image.pixels is packed without gaps. The caller must destroy the returned surface.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x)
      row[x] = Premultiply(image.pixels[static_cast<std::size_t>(y) * image.width + x]);
  }
  // Tells cairo that the pixels were changed behind its back; it must come before the surface is
  // used as a source.
  cairo_surface_mark_dirty(s);
  return s;
}

} // namespace

TImageData RenderArtImage(const TArtImage& art) {
  TImageData image;
  image.name = art.shows;
  image.patternWidth = art.width;
  image.patternHeight = art.height;
  image.patternCount = art.count;
  SheetSize(art.width, art.height, art.count, image.width, image.height);
  // Starts fully transparent, so any part of the sheet that no pattern covers stays that way.
  // SheetSize must have set the dimensions first.
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int p = 0; p < art.count; ++p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
    cairo_t* cr = cairo_create(s);
    art.paint(cr, p, art.width, art.height);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const TRectI r = PatternRect(image, p);
    for (int y = 0; y < art.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      std::uint32_t* out = &image.pixels[static_cast<std::size_t>(r.y + y) * image.width + r.x];
      for (int x = 0; x < art.width; ++x) out[x] = Unpremultiply(row[x]);
    }
    cairo_surface_destroy(s);
  }
  return image;
}

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 8;
constexpr int kHeader = 22;
constexpr int kLabel = 14;

// Patterns larger than this are shown reduced, tiny ones enlarged.
double ShowScale(const TArtImage& art) {
  // Shrinks to fit 800 x 600 without distortion: 1600 x 600 gives 0.5. Enlarging needs both sides
  // to be small, so 20 x 20 is tripled and 40 x 40 doubled, but 20 x 60 stays at 1.
  double s = std::min({1.0, 800.0 / art.width, 600.0 / art.height});
  if (art.width <= 20 && art.height <= 20) s = 3;
  else if (art.width <= 50 && art.height <= 50) s = 2;
  return s;
}

std::string BlockTitle(const TArtImage& art) {
  return std::string(art.list) + " " + std::to_string(art.index) + ": " + art.shows + "  (" +
         std::to_string(art.width) + "x" + std::to_string(art.height) + " x" + std::to_string(art.count) + ")";
}

artkit::TTextStyle LabelStyle(double size, std::uint32_t colour) {
  artkit::TTextStyle s;
  s.face = artkit::TFace::Sans;
  s.size = size;
  s.outlineWidth = 0;
  s.top = s.bottom = artkit::Rgb(colour);
  return s;
}

struct TBlock {
  int width = 0, height = 0, perRow = 1, cw = 0, ch = 0;
  double scale = 1;
};

// Size of one image's block: its title over a grid of its patterns.
TBlock MeasureBlock(cairo_t* cr, const TArtImage& art) {
  TBlock b;
  b.scale = ShowScale(art);
  b.cw = static_cast<int>(std::ceil(art.width * b.scale));
  b.ch = static_cast<int>(std::ceil(art.height * b.scale));
  // For 30 patterns of 80 x 80, 1592 / 88 allows 18 per row, so they take two rows and the block
  // is 22 + 2 * 102 = 226 high. The lower limit of 1 keeps the row division valid for a count of
  // 0.
  b.perRow = std::max(1, std::min(art.count, (kSheetWidth - kMargin) / (b.cw + kMargin)));
  const int rows = (art.count + b.perRow - 1) / b.perRow;
  // The title must be measured at the size DrawBlock uses, or neighbouring blocks could overlap.
  const int title = static_cast<int>(artkit::TextWidth(cr, BlockTitle(art), LabelStyle(13, 0)));
  b.width = std::min(kSheetWidth - kMargin, std::max(b.perRow * (b.cw + kMargin), title + kMargin));
  b.height = kHeader + rows * (b.ch + kLabel + kMargin);
  return b;
}

void DrawBlock(cairo_t* cr, const TArtImage& art, const TImageData& image, const TBlock& b, int left, int top) {
  artkit::DrawText(cr, BlockTitle(art), left, top + 15, LabelStyle(13, 0xF0E6C8));
  cairo_surface_t* sheet = SheetSurface(image);
  for (int p = 0; p < art.count; ++p) {
    const int x = left + (p % b.perRow) * (b.cw + kMargin);
    const int y = top + kHeader + (p / b.perRow) * (b.ch + kLabel + kMargin);
    // A checkerboard shows what is transparent.
    for (int cy = 0; cy < b.ch; cy += 8)
      for (int cx = 0; cx < b.cw; cx += 8) {
        const bool odd = ((cx / 8) + (cy / 8)) % 2;
        cairo_set_source_rgb(cr, odd ? 0.30 : 0.24, odd ? 0.30 : 0.24, odd ? 0.33 : 0.27);
        cairo_rectangle(cr, x + cx, y + cy, std::min(8, b.cw - cx), std::min(8, b.ch - cy));
        cairo_fill(cr);
      }
    const TRectI r = PatternRect(image, p);
    cairo_save(cr);
    // The whole sheet is painted, shifted so that this pattern's corner lands on the cell's; the
    // clip hides the other patterns. The source is set after scaling, so its offsets are in
    // unscaled sheet pixels.
    cairo_rectangle(cr, x, y, b.cw, b.ch);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, b.scale, b.scale);
    cairo_set_source_surface(cr, sheet, -r.x, -r.y);
    cairo_pattern_set_filter(cairo_get_source(cr), b.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    artkit::DrawText(cr, std::to_string(art.index) + "." + std::to_string(p), x, y + b.ch + 11,
                     LabelStyle(10, 0xA0A0A0));
  }
  cairo_surface_destroy(sheet);
}

// Blocks flow left to right and wrap like words; returns the sheet height. Draws only when draw is set.
int FlowBlocks(cairo_t* cr, const std::vector<const TArtImage*>& rows, const std::vector<TImageData>* images,
               bool draw) {
  // Measuring and drawing share this layout, so the height found in the first pass fits the
  // second. The images pointer may be null while draw is false.
  int x = kMargin, y = kHeader + kMargin, rowHeight = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TBlock b = MeasureBlock(cr, *rows[i]);
    // The first block of a row never wraps, which would only leave an empty row.
    if (x > kMargin && x + b.width > kSheetWidth) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    if (draw) DrawBlock(cr, *rows[i], (*images)[i], b, x, y);
    x += b.width + 3 * kMargin;
    rowHeight = std::max(rowHeight, b.height);
  }
  return y + rowHeight + kMargin;
}

} // namespace

// The images must match rows one to one and in the same order, since FlowBlocks pairs them by
// position. Returns false if the PNG cannot be written.
bool WriteContactSheet(const std::string& list, const std::vector<const TArtImage*>& rows,
                       const std::vector<TImageData>& images, const std::string& path) {
  // The final surface needs its height up front, but measuring text needs a context, so a 1 x 1
  // surface serves for the first pass.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(probe);
  const int height = std::max(64, FlowBlocks(measure, rows, nullptr, false));
  cairo_destroy(measure);
  cairo_surface_destroy(probe);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
  cairo_paint(cr);
  artkit::TTextStyle title = LabelStyle(16, 0xFFD860);
  title.face = artkit::TFace::Bold;
  artkit::DrawText(cr, list + " (" + std::to_string(rows.size()) + " images)", kMargin, 18, title);
  FlowBlocks(cr, rows, &images, true);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}
