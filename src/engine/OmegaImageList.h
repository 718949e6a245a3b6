// Image lists: named images made of equal-sized patterns, loaded from ".oil" files and drawn on the screen.
#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/ImageListFile.h"
#include "engine/OmegaScreen.h"

class TOmegaImageList;

// Where an image's sheet is opaque (alpha above 0), one bit a pixel: what pixel-exact collision needs,
// an eighth of the sheet's bytes.
class TAlphaMask {
public:
  TAlphaMask() = default;
  explicit TAlphaMask(const TImageData& image);
  // At a pixel's index into the sheet (row * width + column); false past its end.
  bool Opaque(std::size_t at) const { return at < size_ && (bits_[at / 64] >> (at % 64) & 1) != 0; }
  bool Empty() const { return size_ == 0; }

private:
  std::vector<std::uint64_t> bits_;
  std::size_t size_ = 0;
};

class TImageListItem {
public:
  TImageListItem(TOmegaImageList* owner, int index, TImageData data, TAlphaMask mask);
  ~TImageListItem();
  TImageListItem(const TImageListItem&) = delete;
  TImageListItem& operator=(const TImageListItem&) = delete;

  int Index() const { return index_; }
  const std::string& Name() const { return data_.name; }
  int PatternWidth() const { return data_.patternWidth; }
  int PatternHeight() const { return data_.patternHeight; }
  int PatternCount() const { return data_.patternCount; }
  // Its pixels are empty when the list keeps no decoded copies (see KeepPixels).
  const TImageData& Data() const { return data_; }
  const TAlphaMask& Mask() const { return mask_; }
  // Alpha of pattern p (clamped) at (x, y) of the pattern, 0 outside; without kept pixels 255 where
  // the mask is opaque.
  int AlphaAt(int pattern, int x, int y) const;

  // Position is the top-left corner; a pattern past the last draws the last one.
  void Draw(float x, float y, int pattern, int blendMode = bmKeep, bool additive = false,
            TColor color = clWhite, float scaleX = 1, float scaleY = 1, float angle = 0);
  // As Draw, with the rotation centre (fractions of the image) and mirroring.
  void DrawEx(float x, float y, int pattern, int blendMode, bool additive, TColor color,
              float scaleX, float scaleY, float angle, float centerX = 0.5f, float centerY = 0.5f,
              bool mirrorX = false, bool mirrorY = false);
  // Plain: current blend mode, white, scale 1, no rotation.
  void DrawSimple(float x, float y, int pattern);
  // Unscaled and unrotated, only the left `width` pixels of the pattern (a bar's fill).
  void DrawCropped(float x, float y, int pattern, int blendMode, TColor color, int width, bool mirrorY = false);

  void Upload();   // creates the texture on the owner's screen
  void Release();  // frees it

private:
  friend class TOmegaImageList;
  // cropWidth < 0: the whole pattern.
  void Submit(float x, float y, int pattern, int blendMode, bool additive, TColor color, float scaleX,
              float scaleY, float angle, float centerX, float centerY, bool mirrorX, bool mirrorY, int cropWidth);
  TOmegaImageList* owner_;
  int index_;
  TImageData data_;
  TAlphaMask mask_;
  TTextureId texture_ = 0;
};

class TOmegaImageList {
public:
  TOmegaImageList(TOmegaScreen* screen, std::string name);
  ~TOmegaImageList();

  const std::string& Name() const { return name_; }
  TOmegaScreen& Screen() { return *screen_; }

  // Whether images read from files keep their decoded pixels. Without, an image keeps its stored sheet and
  // its alpha mask, and its pixels are decoded when the renderer takes them: the window's game holds
  // each picture once, on the renderer. Set before loading.
  bool KeepPixels = true;
  // Applied to the whole file in memory before parsing (the game's descrambler).
  std::function<void(std::vector<std::uint8_t>&)> StreamHook;

  // Loads a file: on any failure logs a clear error, leaves the list empty and returns false.
  bool LoadFromFile(const std::string& path, std::string* error = nullptr);
  bool LoadFromMemory(std::vector<std::uint8_t> bytes, std::string* error = nullptr);
  // As LoadFromFile, with the reading and decoding on a thread of its own where the platform has
  // threads: the list stays as it is until FinishLoad, which takes the images or reports the failure.
  void StartLoad(const std::string& path);
  bool FinishLoad(std::string* error = nullptr);
  void Add(TImageData data); // for tests and tools
  void Clear();
  void UploadAll();

  int Count() const { return static_cast<int>(items_.size()); }
  // An index that does not exist yields a null item that draws nothing and counts the miss.
  TImageListItem& Item(int index);
  TImageListItem& operator[](int index) { return Item(index); }
  bool Has(int index) const { return index >= 0 && index < Count(); }

private:
  struct TDecoded {
    std::vector<TImageData> images;
    std::vector<TAlphaMask> masks;
    std::string failure;     // empty when the images are good
    bool unreadable = false; // the file could not be opened (else its contents are bad)
  };
  using THook = std::function<void(std::vector<std::uint8_t>&)>;
  static TDecoded Decode(std::vector<std::uint8_t> bytes, const THook& hook, bool keepPixels);
  static TDecoded ReadAndDecode(const std::string& path, const THook& hook, bool keepPixels);
  bool Take(TDecoded decoded, std::string* error);

  TOmegaScreen* screen_;
  std::string name_;
  std::future<TDecoded> loading_;
  std::vector<std::unique_ptr<TImageListItem>> items_;
  std::unique_ptr<TImageListItem> missing_; // stands in for absent indices
};
