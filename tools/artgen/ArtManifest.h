// The art manifest: every image of the nine image lists, with its pattern size, pattern count and painter.
#pragma once
#include <cairo.h>

#include <span>
#include <string>
#include <vector>

// Draws pattern `pattern` of an image on a transparent surface of width x height.
using TArtPainter = void (*)(cairo_t* cr, int pattern, int width, int height);

struct TArtImage {
  const char* list;   // the image list as the game names it, e.g. "Imagelistwall"
  int index;          // image index inside the list
  const char* shows;  // what it shows; also the image's name in the file
  int width, height;  // pattern size in pixels
  int count;          // number of patterns
  TArtPainter paint;
};

struct TArtListFile {
  const char* list;  // e.g. "Imagelistwall"
  const char* file;  // relative to the data folder, e.g. "grafix/imagelistwall.oil"
};

// Every image of every list, grouped by list, indices ascending.
std::span<const TArtImage> ArtManifest();
// The nine lists in the game's load order, with their files.
std::span<const TArtListFile> ArtLists();
// The images of one list, by index.
std::vector<const TArtImage*> ArtImagesOf(const std::string& list);
// Empty when the manifest is sound; otherwise what is wrong (gaps, duplicates, bad sizes, unknown lists).
std::string CheckManifest();
