// Turns manifest rows into pixel sheets for the image-list writer, and lays out the contact sheets.
#pragma once
#include <string>
#include <vector>

#include "artgen/ArtManifest.h"
#include "engine/ImageListFile.h"

// Paints every pattern of the image and lays them out on one sheet (SheetSize/PatternRect),
// as straight (not premultiplied) ARGB.
TImageData RenderArtImage(const TArtImage& image);

// One PNG showing every image and pattern of a list on a grid, labelled with list, index and pattern.
bool WriteContactSheet(const std::string& list, const std::vector<const TArtImage*>& rows,
                       const std::vector<TImageData>& images, const std::string& path);
