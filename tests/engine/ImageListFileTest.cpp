// The image-list file: what the writer makes the loader reads back; damaged files are refused.
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/ImageListCipher.h"
#include "support/KeshFixture.h"

namespace {
// The two images differ on purpose: "hero" has a name, three patterns and both half and full
// transparency, while the second has an empty name and odd dimensions. The name "hero" also fixes
// byte offsets used further down, so a name of another length moves every field behind it.
std::vector<TImageData> Sample() {
  TImageData a = SolidPatterns("hero", 8, 6, {OmegaColor(255, 0, 0), OmegaColor(0, 255, 0, 128), 0});
  a.pixels[3] = OmegaColor(1, 2, 3, 4); // one odd pixel, so the PNG is not trivially uniform
  TImageData b = SolidPatterns("", 3, 5, {OmegaColor(9, 9, 9, 9)});
  return {a, b};
}

// With scramble left true the bytes are what a list with the Descramble hook expects. With false
// they are the plain layout, which ParseImageList takes directly and in which a test can patch a
// field by its offset.
std::vector<std::uint8_t> SampleFile(bool scramble = true) {
  TImageListWriter writer;
  for (const auto& image : Sample()) writer.AddImage(image);
  return writer.Serialize(scramble);
}
} // namespace

TEST(ImageListFile, WriterOutputLoadsBackExactly) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "test");
  // The hook has to be set before loading, since the loader parses what the hook leaves behind.
  list.StreamHook = imagelist_cipher::Descramble;
  std::string error;
  ASSERT_TRUE(list.LoadFromMemory(SampleFile(), &error)) << error;
  const auto expected = Sample();
  ASSERT_EQ(list.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TImageData& got = list[i].Data();
    EXPECT_EQ(got.name, expected[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(got.patternWidth, expected[static_cast<std::size_t>(i)].patternWidth);
    EXPECT_EQ(got.patternCount, expected[static_cast<std::size_t>(i)].patternCount);
    EXPECT_EQ(got.pixels, expected[static_cast<std::size_t>(i)].pixels);
  }
}

// Holds only while the writer puts nothing into the file that varies between runs, such as a time
// stamp.
TEST(ImageListFile, SameImagesGiveTheSameBytes) { EXPECT_EQ(SampleFile(), SampleFile()); }

TEST(ImageListFile, EveryTruncationIsRefused) {
  const auto plain = SampleFile(false);
  // The cuts run from the empty file to one byte short of the whole, so a length check missing at
  // any field shows up as a cut that is accepted.
  for (std::size_t cut = 0; cut < plain.size(); ++cut) {
    const std::vector<std::uint8_t> part(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(ParseImageList(part), std::runtime_error) << "cut at " << cut;
  }
}

TEST(ImageListFile, CorruptFilesAreRefusedAndLeaveTheListEmpty) {
  struct TCase {
    const char* what;
    std::size_t offset; // into the plain file
    std::uint8_t value;
  };
  // Offsets add up the plain layout: 4 bytes of magic and 4 of image count make 8, then 2 for the
  // name length, 4 for "hero", 6 for pattern width, height and count, and 4 for the PNG size. The
  // first PNG therefore starts at byte 24. Its byte 19 is the low byte of the big-endian width in
  // the PNG header, which then disagrees with the pattern layout.
  const TCase cases[] = {
      {"magic", 0, 'X'},
      {"image count", 4, 0xFF},
      {"pattern width", 8 + 2 + 4, 0x7F},
      {"PNG size", 8 + 2 + 4 + 6, 0x01},
      {"PNG signature", 8 + 2 + 4 + 6 + 4 + 1, 'Q'},
      {"PNG width", 8 + 2 + 4 + 6 + 4 + 19, 0x44},
  };
  for (const auto& c : cases) {
    auto plain = SampleFile(false);
    plain[c.offset] = c.value;
    // The damage goes in before scrambling because the loader descrambles first; a byte changed
    // afterwards would not arrive as the value in the table.
    imagelist_cipher::Scramble(plain);
    THeadlessScreen hs;
    TOmegaImageList list(&hs.screen, "test");
    list.Add(SolidPatterns("old", 2, 2, {clWhite})); // a failed load also drops what was there
    list.StreamHook = imagelist_cipher::Descramble;
    std::string error;
    EXPECT_FALSE(list.LoadFromMemory(plain, &error)) << c.what;
    EXPECT_EQ(list.Count(), 0) << c.what;
    EXPECT_NE(error.find("image list"), std::string::npos) << c.what;
  }
}

TEST(ImageListFile, DamagedPngDataIsRefused) {
  // XOR with a non-zero mask changes each of the twenty bytes whatever the encoder wrote there,
  // where storing a constant might leave some as they were.
  auto plain = SampleFile(false);
  // Flip bytes inside the first image's compressed data, past the PNG header.
  for (std::size_t i = 8 + 2 + 4 + 6 + 4 + 40; i < 8 + 2 + 4 + 6 + 4 + 60; ++i) plain[i] ^= 0x5A;
  EXPECT_THROW(ParseImageList(plain), std::runtime_error);
}

TEST(ImageListFile, UnscrambledOrDoublyScrambledFileIsRefused) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "test");
  std::string error;
  // Without a hook the scrambled bytes reach the parser as they are, and the message has to point
  // to that cause. The second load is the reverse: the hook turns good plain bytes into nonsense.
  EXPECT_FALSE(list.LoadFromMemory(SampleFile(), &error)); // no descrambler
  EXPECT_NE(error.find("scrambled"), std::string::npos) << error;
  list.StreamHook = imagelist_cipher::Descramble;
  EXPECT_FALSE(list.LoadFromMemory(SampleFile(false))); // never scrambled
  EXPECT_EQ(list.Count(), 0);
}

TEST(ImageListFile, MissingFileIsReported) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "test");
  std::string error;
  EXPECT_FALSE(list.LoadFromFile("/nonexistent/list.oil", &error));
  EXPECT_NE(error.find("/nonexistent/list.oil"), std::string::npos);
}

// A load on its own thread ends as the plain load does: the same images, or the same failure.
TEST(ImageListFile, LoadOnItsOwnThreadEndsAsThePlainLoad) {
  kesh_test::TTempFolder folder;
  auto damaged = SampleFile(false);
  damaged[0] = 'X';
  imagelist_cipher::Scramble(damaged);
  const auto good = SampleFile();
  folder.WriteFile("good.oil", std::string(good.begin(), good.end()));
  folder.WriteFile("damaged.oil", std::string(damaged.begin(), damaged.end()));
  for (const char* file : {"good.oil", "damaged.oil", "absent.oil"}) {
    THeadlessScreen hs;
    TOmegaImageList plain(&hs.screen, "test"), threaded(&hs.screen, "test");
    plain.StreamHook = threaded.StreamHook = imagelist_cipher::Descramble;
    // Only the threaded list starts with an old image. It must survive StartLoad and be gone after
    // FinishLoad even when the load fails, because the plain list then counts 0.
    threaded.Add(SolidPatterns("old", 2, 2, {clWhite}));
    threaded.StartLoad(folder.Path() + file);
    EXPECT_EQ(threaded.Count(), 1) << file << ": the list is left alone until the load is finished";
    std::string plainError, threadedError;
    const bool plainLoaded = plain.LoadFromFile(folder.Path() + file, &plainError);
    EXPECT_EQ(threaded.FinishLoad(&threadedError), plainLoaded) << file;
    EXPECT_EQ(threadedError, plainError) << file;
    ASSERT_EQ(threaded.Count(), plain.Count()) << file;
    for (int i = 0; i < plain.Count(); ++i) {
      EXPECT_EQ(threaded[i].Name(), plain[i].Name()) << file;
      EXPECT_EQ(threaded[i].Data().pixels, plain[i].Data().pixels) << file;
    }
    // This holds for the failed files too: the first FinishLoad hands out the failure and its
    // message, and a later call returns true. A caller must keep the first result.
    EXPECT_TRUE(threaded.FinishLoad()) << file << ": a second finish has nothing left to take";
    EXPECT_EQ(threaded.Count(), plain.Count()) << file;
  }
}

TEST(ImageListFile, WideStripsWrapOntoRows) {
  int w = 0, h = 0;
  // 4096 / 80 gives 51 whole patterns to a row, 4080 pixels wide, and the other 49 of the 100 need
  // a second row. Pattern 51, counted from 0, is thus the first of that row, at (0, 80).
  SheetSize(80, 80, 100, w, h);
  EXPECT_LE(w, 4096);
  EXPECT_EQ(w, 51 * 80);
  EXPECT_EQ(h, 2 * 80);
  TImageData image = SolidPatterns("wide", 80, 80, std::vector<TColor>(100, clWhite));
  EXPECT_EQ(PatternRect(image, 51).x, 0);
  EXPECT_EQ(PatternRect(image, 51).y, 80);
}

TEST(ImageListFile, OversizedLayoutsAreRefusedBeforeDecoding) {
  // Pattern sizes that would decode to gigabytes from a few bytes of compressed data.
  struct TSize {
    int w, h, count;
  };
  // 4097 is one past the widest sheet allowed; the last case has an allowed width, but its height
  // and count are the largest that 16 bits hold.
  const TSize sizes[] = {{65535, 8, 1}, {4097, 1, 1}, {8, 65535, 1}, {4096, 65535, 65535}};
  for (auto [w, h, count] : sizes) {
    // One image: empty name, count patterns of w x h, no PNG bytes.
    const std::vector<std::uint8_t> plain = {'O', 'I', 'L', '1', 1, 0, 0, 0, 0, 0,
                                             static_cast<std::uint8_t>(w & 255), static_cast<std::uint8_t>(w >> 8),
                                             static_cast<std::uint8_t>(h & 255), static_cast<std::uint8_t>(h >> 8),
                                             static_cast<std::uint8_t>(count & 255),
                                             static_cast<std::uint8_t>(count >> 8), 0, 0, 0, 0};
    try {
      ParseImageList(plain);
      ADD_FAILURE() << w << "x" << h << " accepted";
    } catch (const std::runtime_error& e) {
      // The PNG is empty, so decoding it would fail as well. Asking for "layout" in the message
      // proves that the size check came first.
      EXPECT_NE(std::string(e.what()).find("layout"), std::string::npos) << w << "x" << h << ": " << e.what();
    }
  }
}

// Without kept pictures a list holds its stored sheets and draws them as a list with its pictures does, on
// every renderer it is drawn on (each capture makes one anew).
TEST(ImageListFile, ListWithoutPicturesDrawsFromItsStoredSheets) {
  THeadlessScreen hs;
  TOmegaImageList pictures(&hs.screen, "pictures"), sheets(&hs.screen, "sheets");
  pictures.StreamHook = sheets.StreamHook = imagelist_cipher::Descramble;
  // Set before loading, as it decides whether the load leaves decoded pixels or the stored PNG in
  // each image.
  sheets.KeepPixels = false;
  ASSERT_TRUE(pictures.LoadFromMemory(SampleFile()));
  ASSERT_TRUE(sheets.LoadFromMemory(SampleFile()));
  ASSERT_EQ(sheets.Count(), pictures.Count());
  for (int i = 0; i < sheets.Count(); ++i) {
    EXPECT_TRUE(sheets[i].Data().pixels.empty()) << i;
    EXPECT_FALSE(sheets[i].Data().png.empty()) << i;
    EXPECT_TRUE(pictures[i].Data().png.empty()) << i << ": a list with its pictures keeps no second copy";
  }
  pictures.UploadAll();
  sheets.UploadAll();
  // The second capture shows that the stored sheets are still there after the first renderer has
  // used them.
  for (int capture = 0; capture < 2; ++capture) {
    hs.backend->CaptureNextFrame();
    hs.screen.BeginScene();
    hs.screen.Clear(OmegaColor(20, 30, 40));
    for (int p = 0; p < 3; ++p) {
      pictures[0].Draw(static_cast<float>(10 + 20 * p), 10, p, bmNormal, false, clWhite, 2, 2);
      // Same x and pattern as the line above but 50 pixels lower, which is the offset the pixel
      // comparison below relies on.
      sheets[0].Draw(static_cast<float>(10 + 20 * p), 60, p, bmNormal, false, clWhite, 2, 2);
    }
    pictures[1].Draw(100, 10, 0);
    sheets[1].Draw(100, 60, 0);
    hs.screen.EndScene();
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x)
        ASSERT_EQ(PixelAt(*hs.backend, x, y + 50), PixelAt(*hs.backend, x, y)) << capture << ": " << x << "," << y;
    // Two blank areas would also compare equal, so one pixel inside the first pattern, drawn from
    // (10, 10) at twice its size, must differ from the background.
    EXPECT_NE(PixelAt(*hs.backend, 12, 12), OmegaColor(20, 30, 40, 255)) << "the pictures were drawn";
  }
}
