// Test helpers for the world: stage files written from a few cells, numbered fixture images.
#include "world/StageFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kesh_test {

namespace {
// Builds the stage files and image lists that the world tests run on. A stage is turned into three
// byte buffers in memory, each cell as four bytes with the lowest first, and written out in one
// go; 1000, for example, becomes 232, 3, 0, 0. The image helpers fill a form's lists with blank
// numbered sheets, and DrawsOf picks the draws of one list out of a recorded frame.
void PutI32(std::vector<char>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 255));
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be loaded at once.
void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

void TFixtureStage::Write(const std::string& folder, const std::string& base, std::size_t cut) const {
  std::string path = folder;
  // Turns the game's backslashes into slashes so that the path works on any platform. The base is
  // appended directly, so folder has to end with its own separator.
  for (char c : base) path += c == '\\' ? '/' : c;
  std::vector<char> lab, fro, dor;
  for (std::int32_t v : tile) PutI32(lab, v);
  for (std::int32_t v : front) PutI32(fro, v);
  // Must come after the tile buffer is filled, and cut must not exceed its size, since the
  // subtraction is unsigned.
  lab.resize(lab.size() - cut);
  for (std::size_t i = 0; i < links.size(); ++i) {
    // A door record takes 12 bytes: x and y as four bytes each, one byte for the link and three of
    // padding. 31 records make 372 bytes.
    PutI32(dor, fileX[i]);
    PutI32(dor, 0);
    dor.push_back(static_cast<char>(links[i]));
    dor.insert(dor.end(), 3, '\0');
  }
  WriteBytes(path + ".lab", lab);
  WriteBytes(path + ".fro", fro);
  WriteBytes(path + ".dor", dor);
}

void AddFixtureImages(TOmegaImageList& list, int count, int patterns) {
  // Clearing first means a second call replaces the images, so image i keeps index i.
  list.Clear();
  for (int i = 0; i < count; ++i) {
    TImageData image;
    image.name = "fixture" + std::to_string(i);
    image.patternWidth = image.patternHeight = 8;
    image.patternCount = patterns;
    // Sets the width and height of the sheet, so it has to run before the pixels are sized from
    // them.
    SheetSize(8, 8, patterns, image.width, image.height);
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), clWhite);
    list.Add(std::move(image));
  }
}

void AddWorldImages(TKeshForm& form) {
  AddFixtureImages(form.Imagelistwall, 20, 16);
  AddFixtureImages(form.Imagelistvorder, 12, 10);
  AddFixtureImages(form.ImageListInterface, 9, 4);
  AddFixtureImages(form.Imagelistmonster, 80, 20);
}

void PrepareWorldScreen(TKeshForm& form) {
  if (!form.KeshScreen.Initialize()) throw std::runtime_error("headless screen did not start");
  AddWorldImages(form);
  AddFixtureImages(form.ImageListFont, 1, 10);
  // Comes after the font list is filled, as the font refers to image 0 of it; its ten patterns
  // stand for the ten digits.
  form.KeshBMPfont.Bind(&form.ImageListFont, 0, "0123456789", "KeshBMPfont");
}

// Returns copies in drawing order; a negative image number accepts every image of the list.
std::vector<TDrawCall> DrawsOf(const TFrameRecord& frame, const std::string& list, int image) {
  std::vector<TDrawCall> calls;
  for (const TDrawCall& c : frame.calls)
    if (c.kind == TDrawCall::Kind::Image && c.list == list && (image < 0 || c.image == image)) calls.push_back(c);
  return calls;
}

} // namespace kesh_test
