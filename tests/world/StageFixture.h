// Test helpers for the world: small stages written as stage files, and image lists with numbered images.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "form/KeshForm.h"

namespace kesh_test {

// A stage as its three files hold it; cells default to 0.
struct TFixtureStage {
  std::vector<std::int32_t> tile = std::vector<std::int32_t>(101 * 101, 0);
  std::vector<std::int32_t> front = std::vector<std::int32_t>(101 * 101, 0);
  std::array<std::uint8_t, 31> links{};
  std::array<std::int32_t, 31> fileX{}; // the door positions the file claims (the loader ignores them)

  void Tile(int x, int y, std::int32_t v) { tile[static_cast<std::size_t>(x * 101 + y)] = v; }
  void Front(int x, int y, std::int32_t v) { front[static_cast<std::size_t>(x * 101 + y)] = v; }

  // Writes base + ".lab", ".fro", ".dor" under folder; base as the game names it ("Level\Kesh_11").
  // cut shortens the ".lab" file by that many bytes.
  void Write(const std::string& folder, const std::string& base, std::size_t cut = 0) const;
};

// Fills a form's world image lists with `count` images of `patterns` 8 x 8 patterns each, so that
// draws name images that exist.
void AddFixtureImages(TOmegaImageList& list, int count, int patterns);
void AddWorldImages(TKeshForm& form);
// A headless form's screen initialised, with the world, HUD and font images and KeshBMPfont bound.
void PrepareWorldScreen(TKeshForm& form);

// The draw calls of a recorded frame that name one list (and image, when >= 0).
std::vector<TDrawCall> DrawsOf(const TFrameRecord& frame, const std::string& list, int image = -1);

} // namespace kesh_test
