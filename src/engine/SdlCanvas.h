// Drawing shared by both backends: textures by id, quads into an 800 x 600 target, presenting with tint and rotation.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Backend.h"

class TSdlCanvas {
public:
  TSdlCanvas() = default;
  ~TSdlCanvas();
  TSdlCanvas(const TSdlCanvas&) = delete;
  TSdlCanvas& operator=(const TSdlCanvas&) = delete;

  // The pixels are borrowed, not copied: the caller keeps them unchanged until Destroy, so that the
  // texture can be put (again) on any renderer.
  TTextureId Create(int w, int h, const std::uint32_t* argb);
  // Pixels made each time the texture is put on a renderer, and dropped after.
  TTextureId Create(int w, int h, std::function<std::vector<std::uint32_t>()> make);
  void Destroy(TTextureId id);

  // Binds a renderer (or none); textures are put on it when first drawn.
  void Attach(SDL_Renderer* renderer, int frameWidth, int frameHeight);
  void Detach();
  bool Attached() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }

  void BeginFrame();
  void Clear(TColor color);
  void DrawQuad(TTextureId tex, const TQuad& quad);
  void FillRect(const TRectI& rect, TColor color, int blend);
  void SetViewport(const TRectI* rect);
  // Makes the window the render target again (the frame's own target is bound from BeginFrame on).
  void BindWindow();
  // Draws the frame onto the renderer's default target: tinted, rotated about its centre,
  // scaled into dst (smoothly where the scale is a fraction); the caller presents or reads back.
  void Compose(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation,
               const SDL_Rect& dst);

private:
  TTextureId Create(int w, int h, const std::uint32_t* argb, bool madeOnUse);
  // Images share large pages so that draws from different images of a frame can still merge into one GPU call.
  static constexpr int kPageSize = 2048;
  static constexpr int kGutter = 1; // each image's edge pixels repeated around it, as if clamped at its edge

  struct TTexture {
    int w = 0, h = 0;
    const std::uint32_t* pixels = nullptr;
    std::function<std::vector<std::uint32_t>()> make; // without pixels
    bool used = false;
    // On the renderer: on a page (in order of first drawing), or too large and a texture of its own.
    int page = -1;
    int x = 0, y = 0; // its top-left corner on the page
    SDL_Texture* own = nullptr;
  };
  // Shelves of images side by side; an image goes on the shelf its height fits best, or on a new
  // shelf below the others. A page's room is taken again only when its last image goes.
  struct TShelf {
    int y = 0, height = 0, used = 0;
  };
  struct TPage {
    SDL_Texture* texture = nullptr;
    std::vector<TShelf> shelves;
    int bottom = 0; // below the last shelf
    int images = 0;
  };
  static bool PlaceOnPage(TPage& page, int w, int h, int& x, int& y);
  SDL_Texture* NewTexture(int w, int h);
  bool Place(TTexture& t);
  bool Load(TTexture& t); // onto a page, or a texture of its own
  // The renderer's texture holding t, put there on first use; src is moved to t's place on it.
  SDL_Texture* Realize(TTexture& t, SDL_Rect& src);
  void DropRendererTextures();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  bool premultiplied_ = false; // images drawn premultiplied under one blend mode (renderers with custom blending)
  bool targetSmooth_ = false; // the frame's scale mode: linear, or nearest
  int frameWidth_ = 800, frameHeight_ = 600;
  std::vector<TTexture> textures_; // id - 1
  std::vector<TPage> pages_;
  std::vector<TTextureId> free_;
};

SDL_BlendMode SdlBlend(int blend);
