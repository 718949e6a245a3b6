// The generated image-list files load through the game's loader and match the art manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "artgen/ArtManifest.h"
#include "artgen/ArtRender.h"
#include "engine/HeadlessBackend.h"
#include "engine/ImageListCipher.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

// Names the list in test output instead of dumping the row's bytes.
void PrintTo(const TArtListFile& file, std::ostream* os) { *os << file.list; }

namespace {

std::string DataPath(const char* file) { return std::string(KESH_DATA_DIR) + "/" + file; }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PatternHasInk(const TImageListItem& item, int pattern) {
  for (int y = 0; y < item.PatternHeight(); ++y)
    for (int x = 0; x < item.PatternWidth(); ++x)
      if (item.AlphaAt(pattern, x, y) > 0) return true;
  return false;
}

class ArtFiles : public ::testing::TestWithParam<TArtListFile> {
protected:
  TOmegaScreen screen{std::make_unique<THeadlessBackend>()};
};

TEST(ArtManifest, IsSoundAndNamesNineLists) {
  EXPECT_EQ(CheckManifest(), "");
  std::set<std::string> names, files;
  for (const TArtListFile& l : ArtLists()) {
    names.insert(l.list);
    files.insert(l.file);
  }
  EXPECT_EQ(names.size(), 9u);
  EXPECT_EQ(files.size(), 9u);
}

TEST_P(ArtFiles, LoadThroughTheGameLoaderAndMatchTheManifest) {
  const TArtListFile& file = GetParam();
  TOmegaImageList list(&screen, file.list);
  list.StreamHook = imagelist_cipher::Descramble;
  std::string error;
  ASSERT_TRUE(list.LoadFromFile(DataPath(file.file), &error)) << file.file << ": " << error;
  const auto rows = ArtImagesOf(file.list);
  ASSERT_EQ(list.Count(), static_cast<int>(rows.size()));
  for (const TArtImage* row : rows) {
    SCOPED_TRACE(std::string(file.list) + " image " + std::to_string(row->index));
    TImageListItem& item = list.Item(row->index);
    EXPECT_EQ(item.Name(), row->shows);
    EXPECT_EQ(item.PatternWidth(), row->width);
    EXPECT_EQ(item.PatternHeight(), row->height);
    EXPECT_EQ(item.PatternCount(), row->count);
    // A painter that draws nothing is a placeholder: every image needs ink somewhere.
    bool ink = false;
    for (int p = 0; p < item.PatternCount() && !ink; ++p) ink = PatternHasInk(item, p);
    EXPECT_TRUE(ink) << "image is empty";
  }
}

TEST_P(ArtFiles, AreScrambledOnDisk) {
  const TArtListFile& file = GetParam();
  TOmegaImageList list(&screen, file.list);
  EXPECT_FALSE(list.LoadFromFile(DataPath(file.file))) << file.file << " loads without the descrambler";
  EXPECT_EQ(list.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllLists, ArtFiles, ::testing::ValuesIn(ArtLists().begin(), ArtLists().end()),
                         [](const auto& info) { return std::string(info.param.list); });

// The files on disk are what the painters draw now, byte for byte (the generator is deterministic
// and the build reran it). The font list is small enough to repaint here.
TEST(ArtFilesFont, MatchAFreshRendering) {
  TImageListWriter writer;
  for (const TArtImage* row : ArtImagesOf("ImageListFont")) writer.AddImage(RenderArtImage(*row));
  EXPECT_EQ(ReadBytes(DataPath("grafix/imagelistfont.oil")), writer.Serialize());
}

} // namespace
