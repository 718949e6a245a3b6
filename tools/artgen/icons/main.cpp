// keshvale-icons: paints the game's emblem (the menu's, from the art manifest) as the desktop icon, one
// PNG per size asked (the build asks for the hicolor theme's) and a scalable SVG, into <data folder>/icons/.
//   keshvale-icons <data folder> <size>...
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "artgen/ArtKit.h"
#include "artgen/ArtManifest.h"

using namespace artkit;

namespace {

const TArtImage* Emblem() {
  for (const TArtImage& art : ArtManifest())
    if (std::strcmp(art.list, "Imagelistmenu") == 0 && std::strcmp(art.shows, "emblem") == 0) return &art;
  return nullptr;
}

// The emblem on a dark disc of the menu's stone, so that its gold reads on light panels as on dark ones.
void PaintIcon(cairo_t* cr, const TArtImage& emblem, double size) {
  cairo_scale(cr, size / emblem.width, size / emblem.height);
  const double c = emblem.width / 2.0;
  PathEllipse(cr, c, c, c - 1, c - 1);
  SetColor(cr, Rgb(0x1C140E));
  cairo_fill(cr);
  emblem.paint(cr, 0, emblem.width, emblem.height);
}
} // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "keshvale-icons: %s is no size in 1..1024\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  if (sizes.empty()) {
    std::fprintf(stderr, "usage: keshvale-icons <data folder> <size>...\n");
    return 2;
  }
  const TArtImage* emblem = Emblem();
  if (!emblem) {
    std::fprintf(stderr, "keshvale-icons: the art manifest has no emblem\n");
    return 1;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "icons";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int status = 0;
  for (int size : sizes) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    PaintIcon(cr, *emblem, size);
    cairo_destroy(cr);
    const std::string path = (dir / ("keshvale-" + std::to_string(size) + ".png")).string();
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "keshvale-icons: cannot write %s\n", path.c_str());
      status = 1;
    }
    cairo_surface_destroy(s);
  }
  const std::string svg = (dir / "keshvale.svg").string();
  cairo_surface_t* s = cairo_svg_surface_create(svg.c_str(), emblem->width, emblem->height);
  cairo_t* cr = cairo_create(s);
  PaintIcon(cr, *emblem, emblem->width);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "keshvale-icons: cannot write %s\n", svg.c_str());
    status = 1;
  }
  cairo_surface_destroy(s);
  return status;
}
