// The contact sheet: previews scaled into equal squares, a world to a row when given five to a row.
#include "StageSheet.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <cairo.h>

namespace {
// Scales each preview PNG to fit a square, places it in a grid filled row by row and writes its
// file stem beneath it. The first unreadable preview stops the loop, and its error is thrown only
// once the cairo objects are released, with no sheet written.
constexpr int Square = 360; // room for each preview, its label below
constexpr int Label = 22;
constexpr int Gap = 8;
} // namespace

void WriteContactSheet(const std::vector<std::string>& previews, int columns, const std::string& pngPath) {
  if (previews.empty() || columns < 1) throw std::runtime_error("a contact sheet needs previews");
  // Rounds up so a partial last row gets room: 7 previews in 5 columns give (7 + 4) / 5 = 2 rows.
  const int rows = (static_cast<int>(previews.size()) + columns - 1) / columns;
  const int cellW = Square + Gap, cellH = Square + Label + Gap;
  // Each cell includes one gap, and the extra Gap closes the far edge: 5 columns are 5 * 368 + 8 =
  // 1848 pixels wide.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellW + Gap, rows * cellH + Gap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 16);
  std::string failed;
  for (std::size_t i = 0; i < previews.size() && failed.empty(); ++i) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(previews[i].c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      failed = "cannot read " + previews[i];
    } else {
      const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
      // The tighter side decides, keeping the proportions: 800 x 400 scales by 0.45 to 360 x 180.
      // Small previews are enlarged by the same rule.
      const double scale = std::min(static_cast<double>(Square) / w, static_cast<double>(Square) / h);
      const double x = Gap + static_cast<double>(i % static_cast<std::size_t>(columns)) * cellW;
      const double y = Gap + static_cast<double>(i / static_cast<std::size_t>(columns)) * cellH;
      // Without save and restore, the shift and scale would pile up from one preview to the next
      // and distort the label.
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, image, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      // Measured from the scaled picture's own bottom edge, so the label of a wide preview sits
      // right under it.
      cairo_move_to(cr, x, y + h * scale + Label - 5);
      cairo_show_text(cr, std::filesystem::path(previews[i]).stem().string().c_str());
    }
    cairo_surface_destroy(image);
  }
  cairo_destroy(cr);
  const cairo_status_t status = failed.empty() ? cairo_surface_write_to_png(sheet, pngPath.c_str()) : CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!failed.empty()) throw std::runtime_error(failed);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + pngPath);
}
