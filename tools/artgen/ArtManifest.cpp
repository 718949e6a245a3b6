// The one table of the game's art: a row per (image list, image index).
#include "artgen/ArtManifest.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "artgen/ArtPainters.h"

namespace {

const TArtListFile kLists[] = {
    {"Imagelistmenu", "grafix/imagelistmenu.oil"},
    {"ImagelistDemo", "grafix/imagelistdemo.oil"},
    {"ImageListFont", "grafix/imagelistfont.oil"},
    {"Imagelistwall", "grafix/imagelistwall.oil"},
    {"ImageListMan", "grafix/imagelistman.oil"},
    {"Imagelistmonster", "grafix/imagelistmonster.oil"},
    {"Imagelistkarten", "grafix/imagelistkarten.oil"},
    {"Imagelistvorder", "grafix/imagelistvorder.oil"},
    {"ImageListInterface", "grafix/imagelistinterface.oil"},
};

const TArtImage kImages[] = {
    // ---- Imagelistwall ----

    // ---- Imagelistvorder ----

    // ---- Imagelistmenu ----

    // ---- ImageListInterface ----

    // ---- Imagelistkarten ----

    // ---- ImagelistDemo ----

    // ---- ImageListFont ----
    {"ImageListFont", 0, "KeshBMPfont: A-Z / 0-9 + \" *!?:@.,-&_ and three spaces", 12, 12, 52, PaintFontMain},
    {"ImageListFont", 1, "ScoreFont: 0123456789_", 40, 50, 11, PaintFontScore},
    {"ImageListFont", 2, "KeshStageFont: 0123456789", 50, 60, 10, PaintFontStage},

    // ---- ImageListMan ----
    {"ImageListMan", 0, "walking, 8-frame cycle", 80, 80, 8, PaintManWalk},
    {"ImageListMan", 1, "ducking", 80, 80, 1, PaintManDuck},
    {"ImageListMan", 2, "standing", 80, 80, 1, PaintManStand},
    {"ImageListMan", 3, "climbing a rope", 80, 80, 8, PaintManClimb},
    {"ImageListMan", 4, "rifle raised, shot, lowered", 80, 80, 8, PaintManRifleFire},
    {"ImageListMan", 5, "reloading the rifle", 80, 80, 8, PaintManRifleReload},
    {"ImageListMan", 6, "jump by height", 80, 80, 8, PaintManJump},
    {"ImageListMan", 7, "leaping onto or off a rope", 80, 80, 8, PaintManRopeLeap},
    {"ImageListMan", 8, "hurt", 80, 80, 1, PaintManHurt},
    {"ImageListMan", 9, "bazooka from the back to the hip", 80, 80, 8, PaintManBazookaLoad},
    {"ImageListMan", 10, "bazooka loaded and shouldered", 80, 80, 8, PaintManBazookaShoulder},
    {"ImageListMan", 11, "bazooka aimed", 80, 80, 1, PaintManBazookaAim},
    {"ImageListMan", 12, "dead", 80, 80, 8, PaintManDeath},
    {"ImageListMan", 13, "empty-weapon shrug", 80, 80, 8, PaintManNoAmmo},
    {"ImageListMan", 14, "walking into a door", 80, 80, 8, PaintManDoorIn},
    {"ImageListMan", 15, "walking out of a door; facing out", 80, 80, 8, PaintManDoorOut},

    // ---- Imagelistmonster ----
};

} // namespace

std::span<const TArtImage> ArtManifest() { return kImages; }

std::span<const TArtListFile> ArtLists() { return kLists; }

std::vector<const TArtImage*> ArtImagesOf(const std::string& list) {
  std::vector<const TArtImage*> images;
  for (const TArtImage& image : kImages)
    if (list == image.list) images.push_back(&image);
  std::sort(images.begin(), images.end(), [](auto* a, auto* b) { return a->index < b->index; });
  return images;
}

std::string CheckManifest() {
  std::string problems;
  std::set<std::string> known;
  for (const TArtListFile& l : kLists) known.insert(l.list);
  for (const TArtImage& image : kImages) {
    const std::string where = std::string(image.list) + " " + std::to_string(image.index);
    if (!known.count(image.list)) problems += where + ": unknown list\n";
    if (image.width <= 0 || image.height <= 0 || image.count <= 0 || image.width > 4096 || image.height > 4096)
      problems += where + ": bad pattern size or count\n";
    if (!image.paint) problems += where + ": no painter\n";
  }
  for (const TArtListFile& l : kLists) {
    const auto images = ArtImagesOf(l.list);
    for (std::size_t i = 0; i < images.size(); ++i)
      if (images[i]->index != static_cast<int>(i))
        problems += std::string(l.list) + ": image " + std::to_string(i) + " missing or doubled\n";
  }
  return problems;
}
