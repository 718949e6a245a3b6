// Our image-list file format (".oil"): reader and writer. Layout, before scrambling:
//   magic "OIL1", u32 image count, then per image:
//     u16 name length, name bytes, u16 pattern width, u16 pattern height, u16 pattern count,
//     u32 PNG byte count, PNG bytes (a strip of the patterns side by side, left to right,
//     wrapped onto rows when wide; see PatternRect).
//   All integers little-endian. The whole file is then scrambled by imagelist_cipher.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/OmegaTypes.h"

struct TImageData {
  std::string name;
  int patternWidth = 0, patternHeight = 0, patternCount = 0;
  int width = 0, height = 0;          // size of the pixel sheet
  std::vector<std::uint32_t> pixels;  // ARGB, width x height
  std::vector<std::uint8_t> png;      // the sheet as the file stores it (read from a file only)
};

// Where pattern p lies on an image's sheet (patterns fill rows left to right).
TRectI PatternRect(const TImageData& image, int pattern);
// Sheet layout for a pattern count: columns per row chosen so sheets stay under 4096 pixels wide.
void SheetSize(int patternWidth, int patternHeight, int patternCount, int& width, int& height);

// Builds files for the content tools.
class TImageListWriter {
public:
  // pixels: the sheet as laid out by SheetSize/PatternRect.
  void AddImage(const TImageData& image);
  std::vector<std::uint8_t> Serialize(bool scramble = true) const;
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  std::size_t Count() const { return images_.size(); }

private:
  std::vector<TImageData> images_;
};

// Parses plain (already descrambled) bytes. Throws std::runtime_error with a clear
// message on any corrupt or truncated input; never reads out of bounds.
std::vector<TImageData> ParseImageList(const std::vector<std::uint8_t>& plain);
// The pixels of an image read from a file, decoded again from its stored sheet; throws std::runtime_error
// as ParseImageList does.
std::vector<std::uint32_t> DecodeSheet(const TImageData& image);
// Sets the PNG decoder up; call it on the main thread before lists are parsed on other threads.
void PrepareImageDecoding();
