// The ".oil" image-list format: bounds-checked parsing and deterministic writing.
#include "engine/ImageListFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/ImageListCipher.h"

namespace {
// Turns image lists into bytes and back. Writing checks an image's sheet against the layout
// SheetSize computes, encodes its pixels as PNG into memory and scrambles the finished buffer if
// asked. Parsing takes descrambled bytes, reads them through a bounds-checked cursor, recomputes
// the sheet size from the pattern fields and decodes the PNG only once its header agrees with that
// size. Both directions share SheetSize and LayoutFits, so a change to either alters which files
// can be written and read. Parse errors are thrown as exceptions, and a list is returned whole or
// not at all.
constexpr char kMagic[4] = {'O', 'I', 'L', '1'};
constexpr int kMaxSheetWidth = 4096;
constexpr int kMaxSheetHeight = 8192;
// A file may decode to at most this many pixels, so a small hostile file cannot exhaust memory.
constexpr std::size_t kMaxPixelsPerFile = std::size_t{64} << 20;
constexpr std::size_t kMinImageBytes = 2 + 2 + 2 + 2 + 4; // an image with an empty name and no PNG

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("image list: " + what);
}

// Reads little-endian fields, refusing to step past the end.
class TReader {
public:
  // Keeps a reference, not a copy: the vector must outlive the reader and stay unchanged while
  // pointers from Take are in use.
  explicit TReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::size_t Left() const { return bytes_.size() - pos_; }
  const std::uint8_t* Take(std::size_t n, const char* what) {
    // Compares with what is left instead of adding n to pos_, a sum that could wrap. As pos_ never
    // passes the end, Left cannot underflow.
    if (n > Left()) Fail(std::string("truncated file (") + what + ")");
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
  }
  std::uint32_t U16(const char* what) {
    const std::uint8_t* p = Take(2, what);
    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
  }
  std::uint32_t U32(const char* what) {
    const std::uint8_t* p = Take(4, what);
    // Each byte is widened to unsigned before its shift; a top byte of 0x80 or more shifted by 24
    // as an int would reach the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  }

private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

// Keeps only the low 16 bits, so values must fit beforehand. AddImage sees to that for name length
// and pattern count, and its layout limits do so for pattern width and height.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 255));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// SDL_image writes through an SDL_RWops; this one appends to a vector.
struct TVectorSink {
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Out(rw).size()); }
  // Seek reports failure and Read yields nothing, because the sink can only grow at its end.
  static Sint64 Seek(SDL_RWops*, Sint64, int) { return -1; }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    Out(rw).insert(Out(rw).end(), p, p + size * num);
    // An SDL_RWops write returns the number of objects, not bytes; returning size * num would
    // misreport it.
    return num;
  }
  static int Close(SDL_RWops* rw) {
    // Frees the stream object only; the vector belongs to EncodePng, which returns it.
    SDL_FreeRW(rw);
    return 0;
  }
  static std::vector<std::uint8_t>& Out(SDL_RWops* rw) {
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  }
};

std::vector<std::uint8_t> EncodePng(const TImageData& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
      image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) Fail(std::string("cannot wrap pixels: ") + SDL_GetError());
  std::vector<std::uint8_t> png;
  SDL_RWops* rw = SDL_AllocRW();
  rw->size = TVectorSink::Size;
  rw->seek = TVectorSink::Seek;
  rw->read = TVectorSink::Read;
  rw->write = TVectorSink::Write;
  rw->close = TVectorSink::Close;
  rw->hidden.unknown.data1 = &png;
  // The final 1 makes SDL_image close the stream, which runs TVectorSink::Close, so rw must not be
  // touched afterwards.
  const int rc = IMG_SavePNG_RW(surface, rw, 1);
  // Freed before the result is tested, because Fail throws and would otherwise leak the surface.
  SDL_FreeSurface(surface);
  if (rc != 0) Fail(std::string("cannot encode PNG: ") + IMG_GetError());
  return png;
}

std::vector<std::uint32_t> DecodePng(const std::uint8_t* data, std::size_t size, int width,
                                     int height, const std::string& name) {
  // Check the header's size before decoding, so a hostile file cannot ask for a huge allocation.
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 24 bytes are the 8-byte signature, a 4-byte chunk length, "IHDR", and the width and height
  // at offsets 16 and 20, which are read next.
  if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
    Fail("image \"" + name + "\": pixel data is not a PNG");
  if (BigEndian32(data + 16) != static_cast<std::uint32_t>(width) ||
      BigEndian32(data + 20) != static_cast<std::uint32_t>(height))
    Fail("image \"" + name + "\": PNG size does not match its patterns");
  // SDL_RWFromConstMem takes its size as an int, so a larger size must be refused before the cast.
  if (size > static_cast<std::size_t>(INT32_MAX)) Fail("image \"" + name + "\": PNG data too large");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!loaded) Fail("image \"" + name + "\": corrupt PNG (" + IMG_GetError() + ")");
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) Fail("image \"" + name + "\": cannot convert pixels");
  // The copy below trusts width and height, so the decoded surface itself is checked too, not just
  // the header.
  if (argb->w != width || argb->h != height) {
    SDL_FreeSurface(argb);
    Fail("image \"" + name + "\": PNG size does not match its patterns");
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  // Copied row by row, since the surface's pitch may be larger than width * 4 while the vector is
  // tightly packed.
  for (int row = 0; row < height; ++row)
    std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width,
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * argb->pitch,
                static_cast<std::size_t>(width) * 4);
  SDL_FreeSurface(argb);
  return pixels;
}
// Patterns wider than a sheet, or sheets taller than the limit, are not ours to make or read.
bool LayoutFits(int patternWidth, int sheetWidth, int sheetHeight) {
  // SheetSize reports an impossible layout as 0 x 0, which the first test catches. Sheet width
  // needs no limit of its own: with patterns up to 4096 wide, the chosen columns never exceed 4096
  // together.
  return sheetWidth > 0 && patternWidth <= kMaxSheetWidth && sheetHeight <= kMaxSheetHeight;
}
} // namespace

void SheetSize(int patternWidth, int patternHeight, int patternCount, int& width, int& height) {
  if (patternWidth <= 0 || patternHeight <= 0 || patternCount <= 0) {
    width = height = 0;
    return;
  }
  // Fifty patterns of 100 x 100 give 4096 / 100 = 40 columns and, rounded up, 2 rows: a 4000 x 200
  // sheet. A pattern wider than 4096 divides to 0 and is clamped to one column, leaving LayoutFits
  // to refuse it.
  const int columns = std::clamp(kMaxSheetWidth / patternWidth, 1, patternCount);
  const int rows = (patternCount + columns - 1) / columns;
  // Multiplied in 64 bits because 16-bit fields can overflow an int: 65535 rows of height 65535
  // make 4,294,836,225.
  const long long sheetHeight = static_cast<long long>(rows) * patternHeight;
  if (sheetHeight > INT32_MAX) { // no sheet can be that tall
    width = height = 0;
    return;
  }
  width = columns * patternWidth;
  height = static_cast<int>(sheetHeight);
}

TRectI PatternRect(const TImageData& image, int pattern) {
  if (image.patternWidth <= 0 || image.patternHeight <= 0 || image.patternCount <= 0) return {};
  // An index out of range gives the nearest pattern instead of failing: -1 becomes the first, too
  // large a one the last.
  pattern = std::clamp(pattern, 0, image.patternCount - 1);
  // Recovers SheetSize's column count from the sheet's width. With 100 x 100 patterns on a
  // 4000-wide sheet, pattern 41 is in column 1 of row 1, at (100, 100). The minimum of 1 prevents
  // division by zero when the sheet is narrower than a pattern.
  const int columns = std::max(1, image.width / image.patternWidth);
  return TRectI{(pattern % columns) * image.patternWidth, (pattern / columns) * image.patternHeight,
                image.patternWidth, image.patternHeight};
}

void TImageListWriter::AddImage(const TImageData& image) {
  int w = 0, h = 0;
  SheetSize(image.patternWidth, image.patternHeight, image.patternCount, w, h);
  if (!LayoutFits(image.patternWidth, w, h) || image.patternCount > 65535)
    throw std::invalid_argument("image list: bad pattern layout for \"" + image.name + "\"");
  // EncodePng hands SDL a bare pointer to the pixels, so a buffer shorter than w * h would be read
  // past its end.
  if (image.width != w || image.height != h ||
      image.pixels.size() != static_cast<std::size_t>(w) * h)
    throw std::invalid_argument("image list: sheet of \"" + image.name +
                                "\" does not match SheetSize");
  if (image.name.size() > 65535) throw std::invalid_argument("image list: name too long");
  images_.push_back(image);
}

std::vector<std::uint8_t> TImageListWriter::Serialize(bool scramble) const {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  PutU32(out, static_cast<std::uint32_t>(images_.size()));
  for (const auto& image : images_) {
    PutU16(out, static_cast<std::uint32_t>(image.name.size()));
    out.insert(out.end(), image.name.begin(), image.name.end());
    PutU16(out, static_cast<std::uint32_t>(image.patternWidth));
    PutU16(out, static_cast<std::uint32_t>(image.patternHeight));
    PutU16(out, static_cast<std::uint32_t>(image.patternCount));
    // Encoded afresh from pixels; a png member left from parsing is ignored, so edited pixels are
    // what gets written.
    const std::vector<std::uint8_t> png = EncodePng(image);
    PutU32(out, static_cast<std::uint32_t>(png.size()));
    out.insert(out.end(), png.begin(), png.end());
  }
  // Covers the magic and count too, so ParseImageList's first check also notices bytes that were
  // not descrambled properly.
  if (scramble) imagelist_cipher::Scramble(out);
  return out;
}

bool TImageListWriter::SaveToFile(const std::string& path, std::string* error) const {
  try {
    // Serialized before the file is opened, since opening truncates it: a failed encoding leaves
    // an existing file untouched.
    const std::vector<std::uint8_t> bytes = Serialize(true);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so it is reported here too.
    if (!file) throw std::runtime_error("image list: cannot write " + path);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::vector<std::uint32_t> DecodeSheet(const TImageData& image) {
  // Relies on the width and height set during parsing. An image built for the writer, with png
  // empty, fails as not being a PNG.
  return DecodePng(image.png.data(), image.png.size(), image.width, image.height, image.name);
}

void PrepareImageDecoding() {
  IMG_Init(IMG_INIT_PNG);
  // SDL works out the CPU's features on first use without a lock; decoders racing to it can lose a
  // feature for good, and without SSE2 SDL's audio then has no sample converters ("No conversion
  // from source format to float available" when the sounds load). Work them out here, alone.
  SDL_HasSSE2();
}

std::vector<TImageData> ParseImageList(const std::vector<std::uint8_t>& plain) {
  TReader in(plain);
  // The size is tested first, so a file under four bytes gets this message rather than Take's
  // about truncation.
  if (plain.size() < 4 || std::memcmp(in.Take(4, "magic"), kMagic, 4) != 0)
    Fail("not an image-list file (corrupt or wrongly scrambled)");
  const std::uint32_t count = in.U32("image count");
  // Checked before reserve, so the count cannot demand memory the file could not fill: with 120
  // bytes left, at most 10 images of 12 bytes fit.
  if (count > in.Left() / kMinImageBytes) Fail("truncated file (image count exceeds its size)");
  std::vector<TImageData> images;
  images.reserve(count);
  std::size_t pixelBudget = kMaxPixelsPerFile;
  for (std::uint32_t i = 0; i < count; ++i) {
    TImageData image;
    const std::uint32_t nameLength = in.U16("name length");
    const std::uint8_t* name = in.Take(nameLength, "name");
    image.name.assign(reinterpret_cast<const char*>(name), nameLength);
    image.patternWidth = static_cast<int>(in.U16("pattern width"));
    image.patternHeight = static_cast<int>(in.U16("pattern height"));
    image.patternCount = static_cast<int>(in.U16("pattern count"));
    // The sheet size is not stored in the file; it follows from the pattern fields by the rule the
    // writer used.
    SheetSize(image.patternWidth, image.patternHeight, image.patternCount, image.width, image.height);
    if (!LayoutFits(image.patternWidth, image.width, image.height))
      Fail("image \"" + image.name + "\": bad pattern layout");
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    // The budget is shared by the whole list and spent before decoding. A 4096 x 8192 sheet takes
    // 33,554,432 pixels, so two of them use it up exactly and another image is refused.
    if (pixels > pixelBudget) Fail("image \"" + image.name + "\": more pixels than an image list may hold");
    pixelBudget -= pixels;
    const std::uint32_t pngSize = in.U32("PNG size");
    // Take checks the size against the bytes left before the copy below allocates anything.
    const std::uint8_t* png = in.Take(pngSize, "PNG data");
    image.png.assign(png, png + pngSize);
    image.pixels = DecodeSheet(image);
    images.push_back(std::move(image));
  }
  // Leftover bytes mean the count or a length disagrees with the contents, so the whole list is
  // rejected even though its images decoded.
  if (in.Left() != 0) Fail("corrupt file (bytes after the last image)");
  return images;
}
