// Drawing shared by both backends over an SDL renderer.
#include "engine/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Letterbox.h"
#include "engine/PremultipliedAlpha.h"

// Images are registered under ids without touching the GPU; the first draw of one loads it, packed
// onto a shared page or into a texture of its own. Between BeginFrame and Compose, drawing goes to
// an offscreen target of the frame's size, which Compose then stretches into the window. Detach
// drops what belongs to the renderer but keeps the ids and pixel sources, so after the next Attach
// the images load again as they are drawn. DrawQuad and FillRect take their blend mode from here,
// though DrawQuad does so only without premultiplied alpha.
SDL_BlendMode SdlBlend(int blend) {
  // Modes 1 and 2 both add the source weighted by its alpha.
  return blend == bmNormal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

namespace {
// See PremultipliedAlpha.h.
SDL_BlendMode PremultipliedBlend() {
  // Result = source + destination * (1 - source alpha). A source with alpha 0 but some colour is
  // purely added, so this one mode covers both normal and additive drawing.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
} // namespace

TSdlCanvas::~TSdlCanvas() { Detach(); }

TTextureId TSdlCanvas::Create(int w, int h, std::function<std::vector<std::uint32_t>()> make) {
  if (!make) return 0;
  const TTextureId id = Create(w, h, static_cast<const std::uint32_t*>(nullptr), true);
  // Kept for as long as the id lives, not just for the first load: Load calls it again after a
  // Detach has dropped the texture.
  if (id != 0) textures_[static_cast<std::size_t>(id - 1)].make = std::move(make);
  return id;
}

TTextureId TSdlCanvas::Create(int w, int h, const std::uint32_t* argb) { return Create(w, h, argb, false); }

// Returns 0 on failure; other ids are the index in textures_ plus one. The pixels are not copied:
// argb must stay valid while the id is in use, since Load may read it at any later draw.
TTextureId TSdlCanvas::Create(int w, int h, const std::uint32_t* argb, bool madeOnUse) {
  if (w <= 0 || h <= 0 || (!argb && !madeOnUse)) return 0;
  TTextureId id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    textures_.emplace_back();
    id = static_cast<TTextureId>(textures_.size());
  }
  TTexture& t = textures_[static_cast<std::size_t>(id - 1)];
  t.w = w;
  t.h = h;
  t.pixels = argb;
  t.used = true;
  return id;
}

void TSdlCanvas::Destroy(TTextureId id) {
  if (id <= 0 || static_cast<std::size_t>(id) > textures_.size()) return;
  TTexture& t = textures_[static_cast<std::size_t>(id - 1)];
  if (!t.used) return;
  if (t.own) SDL_DestroyTexture(t.own);
  if (t.page >= 0) {
    TPage& p = pages_[static_cast<std::size_t>(t.page)];
    // Shelves only grow, so the room of a single destroyed image is not reused; the page is
    // emptied once its last image goes.
    if (--p.images == 0) { // the page stays for the next images
      p.shelves.clear();
      p.bottom = 0;
    }
  }
  // Clears `used` as well, so a second Destroy of the same id returns early and the id enters
  // free_ only once.
  t = TTexture{};
  free_.push_back(id);
}

void TSdlCanvas::Attach(SDL_Renderer* renderer, int frameWidth, int frameHeight) {
  Detach();
  renderer_ = renderer;
  frameWidth_ = frameWidth;
  frameHeight_ = frameHeight;
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              frameWidth_, frameHeight_);
  if (!target_) std::fprintf(stderr, "engine: no render target: %s\n", SDL_GetError());
  if (target_) SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  // Must match the scale mode just set, because Compose changes the mode only when this flag
  // differs.
  targetSmooth_ = false;
  // Software renderers know only the fixed blend modes; they keep straight alpha.
  premultiplied_ = target_ && SDL_SetTextureBlendMode(target_, PremultipliedBlend()) == 0;
}

// Needs the renderer still alive. Setting page to -1 and own to null makes Realize load the image
// again and keeps Destroy away from pages that no longer exist.
void TSdlCanvas::DropRendererTextures() {
  for (auto& t : textures_) {
    if (t.own) SDL_DestroyTexture(t.own);
    t.own = nullptr;
    t.page = -1;
  }
  for (auto& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  pages_.clear();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
}

// Call before destroying the renderer, which frees its textures and would leave the pointers here
// dangling. Repeated calls do nothing.
void TSdlCanvas::Detach() {
  if (!renderer_) return;
  DropRendererTextures();
  renderer_ = nullptr;
  premultiplied_ = false;
}

SDL_Texture* TSdlCanvas::NewTexture(int w, int h) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  // Images are drawn at or near their own size: nearest sampling is exact there and cheaper.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  if (premultiplied_) SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  return texture;
}

// Finds room for a w by h block, gutters included, and returns its corner in x and y; false when
// the page is full.
bool TSdlCanvas::PlaceOnPage(TPage& page, int w, int h, int& x, int& y) {
  // A shelf at most a quarter taller than the image, the closest in height; else a new shelf; else
  // any shelf with room.
  TShelf* best = nullptr;
  TShelf* any = nullptr;
  for (TShelf& s : page.shelves) {
    if (s.height < h || s.used + w > kPageSize) continue;
    if (!any || s.height < any->height) any = &s;
    // Within a quarter in whole numbers: for h = 20 a shelf of 25 passes (100 <= 100), one of 26
    // does not (104 > 100).
    if (s.height * 4 <= h * 5 && (!best || s.height < best->height)) best = &s;
  }
  if (!best && page.bottom + h <= kPageSize) {
    // push_back may move the shelves and invalidate `any`, so `best` is taken afresh and `any` is
    // read only when nothing was added.
    page.shelves.push_back(TShelf{page.bottom, h, 0});
    page.bottom += h;
    best = &page.shelves.back();
  }
  if (!best) best = any;
  if (!best) return false;
  x = best->used;
  y = best->y;
  best->used += w;
  return true;
}

bool TSdlCanvas::Place(TTexture& t) {
  const int w = t.w + 2 * kGutter, h = t.h + 2 * kGutter;
  // Also guarantees that the loop ends: a block that passes always fits on a new, empty page.
  if (w > kPageSize || h > kPageSize) return false;
  for (std::size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      pages_.emplace_back();
      if (!(pages_.back().texture = NewTexture(kPageSize, kPageSize))) {
        pages_.pop_back();
        // Load then tries a texture of the image's own size.
        return false;
      }
    }
    TPage& p = pages_[i];
    int x = 0, y = 0;
    if (!PlaceOnPage(p, w, h, x, y)) continue;
    t.page = static_cast<int>(i);
    t.x = x + kGutter;
    t.y = y + kGutter;
    ++p.images;
    return true;
  }
}

bool TSdlCanvas::Load(TTexture& t) {
  std::vector<std::uint32_t> made;
  const std::uint32_t* from = t.pixels;
  if (!from) {
    made = t.make();
    // Nothing has been placed yet, so a wrong pixel count takes no page room, and the next draw
    // tries again.
    if (made.size() != static_cast<std::size_t>(t.w) * t.h) return false;
    from = made.data();
  }
  SDL_Texture* into = nullptr;
  int g = 0;
  if (Place(t)) {
    into = pages_[static_cast<std::size_t>(t.page)].texture;
    g = kGutter;
  } else if ((into = t.own = NewTexture(t.w, t.h))) {
    t.x = t.y = 0;
  } else {
    return false;
  }
  const int w = t.w + 2 * g, h = t.h + 2 * g;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // Repeats the edge pixels into the gutter, so sampling just outside the image finds its own
      // colour and not a neighbour's. With a gutter of 1 and a width of 10, columns 0 and 11 read
      // source columns 0 and 9.
      const int sx = std::clamp(col - g, 0, t.w - 1), sy = std::clamp(row - g, 0, t.h - 1);
      const std::uint32_t p = from[static_cast<std::size_t>(sy) * t.w + sx];
      pixels[static_cast<std::size_t>(row) * w + col] = premultiplied_ ? Premultiply(p) : p;
    }
  // t.x and t.y point at the image itself, so step back to the gutter's corner.
  const SDL_Rect rect{t.x - g, t.y - g, w, h};
  SDL_UpdateTexture(into, &rect, pixels.data(), w * 4);
  return true;
}

SDL_Texture* TSdlCanvas::Realize(TTexture& t, SDL_Rect& src) {
  if (t.page < 0 && !t.own && !Load(t)) return nullptr;
  // The caller's rectangle is relative to the image: x = 5 in an image stored at 101 becomes 106
  // on the page.
  src.x += t.x;
  src.y += t.y;
  return t.page >= 0 ? pages_[static_cast<std::size_t>(t.page)].texture : t.own;
}

void TSdlCanvas::BeginFrame() {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void TSdlCanvas::Clear(TColor color) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(ColorRed(color)), static_cast<Uint8>(ColorGreen(color)),
                         static_cast<Uint8>(ColorBlue(color)), static_cast<Uint8>(ColorAlpha(color)));
  SDL_RenderClear(renderer_);
}

void TSdlCanvas::DrawQuad(TTextureId tex, const TQuad& quad) {
  if (!renderer_ || tex <= 0 || static_cast<std::size_t>(tex) > textures_.size()) return;
  TTexture& t = textures_[static_cast<std::size_t>(tex - 1)];
  SDL_Rect src{quad.src.x, quad.src.y, quad.src.w, quad.src.h};
  SDL_Texture* texture = t.used ? Realize(t, src) : nullptr;
  if (!texture) return;
  if (premultiplied_) {
    // The blend mode stays as NewTexture set it; the quad's own mode takes effect through the
    // modulation colour alone.
    const TColor mod = PremultipliedModulation(quad.color, quad.blend);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(ColorRed(mod)), static_cast<Uint8>(ColorGreen(mod)),
                           static_cast<Uint8>(ColorBlue(mod)));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(ColorAlpha(mod)));
  } else {
    // Images on one page share a texture and its state, so mode, colour and alpha are set anew for
    // each quad.
    SDL_SetTextureBlendMode(texture, SdlBlend(quad.blend));
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(ColorRed(quad.color)),
                           static_cast<Uint8>(ColorGreen(quad.color)), static_cast<Uint8>(ColorBlue(quad.color)));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(ColorAlpha(quad.color)));
  }
  const SDL_FRect dst{quad.x, quad.y, quad.w, quad.h};
  const int flip = (quad.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (quad.mirrorY ? SDL_FLIP_VERTICAL : 0);
  if (quad.angle == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    // cx and cy are fractions of the drawn size, from its top left corner: 0.5 with a width of 64
    // turns about 32.
    const SDL_FPoint centre{quad.cx * quad.w, quad.cy * quad.h};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

void TSdlCanvas::FillRect(const TRectI& rect, TColor color, int blend) {
  if (!renderer_) return;
  // Fills use straight alpha in either case, as no texture is involved.
  SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(blend));
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(ColorRed(color)), static_cast<Uint8>(ColorGreen(color)),
                         static_cast<Uint8>(ColorBlue(color)), static_cast<Uint8>(ColorAlpha(color)));
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(renderer_, &r);
}

void TSdlCanvas::SetViewport(const TRectI* rect) {
  if (!renderer_) return;
  // Drawing keeps frame coordinates; the viewport only clips.
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void TSdlCanvas::BindWindow() {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void TSdlCanvas::Compose(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation,
                         const SDL_Rect& dst) {
  if (!renderer_) return;
  BindWindow();
  // Black for the bars around the frame.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!target_) return;
  // Replaces the mode Attach set, so the frame is copied as it is, whatever alpha drawing has left
  // in it.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(target_, red, green, blue);
  // A frame turned or stretched by a fraction is smoothed; at whole multiples nearest sampling is exact and sharp.
  const bool turned = std::fmod(rotation, 360.0f) != 0;
  // A 640x480 frame shown at 1280x960 stays sharp; at 1000x750 it is smoothed. A rotation of 720
  // counts as not turned.
  const bool smooth = turned || LetterboxScalesByFraction(TRectI{dst.x, dst.y, dst.w, dst.h}, frameWidth_, frameHeight_);
  if (smooth != targetSmooth_) {
    SDL_SetTextureScaleMode(target_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    targetSmooth_ = smooth;
  }
  if (!turned) {
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  } else {
    // A turned frame keeps to its own rectangle: its corners would otherwise swing out over the black bars.
    SDL_RenderSetClipRect(renderer_, &dst);
    SDL_RenderCopyEx(renderer_, target_, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}
