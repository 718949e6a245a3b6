// The sprite engine: one list ordered by Z, moved, drawn, collided and swept of the dead once per frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/OmegaImageList.h"

class TOmegaSprite;

class TSprite {
public:
  explicit TSprite(TOmegaSprite* engine);
  virtual ~TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // Screen position of the top-left corner.
  float X = 0, Y = 0;
  // Collision box size; 0 takes the image's pattern size.
  int Width = 0, Height = 0;
  TOmegaImageList* ImageList = nullptr;
  int ImageIndex = 0;
  float AnimPos = 0; // pattern drawn (truncated)
  std::uint8_t Red = 255, Green = 255, Blue = 255, Alpha = 255;
  int BlendMode = bmNormal;
  bool Additive = false;
  bool MirrorX = false, MirrorY = false;
  float ScaleX = 1, ScaleY = 1;
  float Angle = 0; // degrees about the image centre
  bool Visible = true;
  bool Collisioned = false; // takes part in collision tests
  bool PixelCheck = false;  // refine box overlaps by the patterns' alpha masks
  std::string Name;

  int Z() const { return z_; }
  void SetZ(int z); // re-sorts the sprite among its peers
  bool IsDead() const { return dead_; }
  TOmegaSprite& Engine() { return *engine_; }

  int Pattern() const { return static_cast<int>(AnimPos); }
  // The box the collision test uses (scaled pattern size when Width/Height are 0).
  TRectI CollisionRect() const;

  // Marks the sprite for removal; the engine frees it after the pass.
  virtual void Dead() { dead_ = true; }
  virtual void DoMove(float moveCount) { (void)moveCount; }
  virtual void DoDraw();
  // contact: the overlap point relative to this sprite's top-left corner.
  virtual void DoCollision(TSprite& other, TPointF contact) { (void)other; (void)contact; }
  // Whether touching `other` can matter to this sprite: a pair that matters to neither side is not tested
  // (nor its pixels compared) at all.
  virtual bool Heeds(const TSprite& other) const { (void)other; return true; }

  // Draws the current image and pattern with the sprite's settings (what DoDraw does by default).
  void DrawSelf();

private:
  friend class TOmegaSprite;
  TOmegaSprite* engine_;
  int z_ = 0;
  bool dead_ = false;
};

// A sprite whose pattern runs by itself from AnimStart over AnimCount patterns.
class TSimpleAnimSprite : public TSprite {
public:
  using TSprite::TSprite;
  float AnimSpeed = 0;
  int AnimStart = 0;
  int AnimCount = 1;
  bool AnimLooped = true;
  void DoMove(float moveCount) override;
};

class TOmegaSprite {
public:
  TOmegaSprite() = default;
  ~TOmegaSprite();

  // Adds a sprite made by the caller; the engine owns it. A new sprite goes before those of equal Z.
  template <class T, class... Args> T* Create(int z, Args&&... args) {
    auto sprite = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = sprite.get();
    Insert(std::move(sprite), z);
    return raw;
  }
  void Insert(std::unique_ptr<TSprite> sprite, int z);

  void Move(float moveCount = 1.0f); // DoMove on every sprite in list order
  void Draw();                       // DoDraw on every visible sprite
  void Collision();                  // DoCollision on both sprites of each overlapping collidable pair
  void Dead();                       // frees the sprites marked dead

  int Count() const { return static_cast<int>(sprites_.size()); }
  // Count plus the sprites created during the current pass, which join the list after it.
  int LiveCount() const { return static_cast<int>(sprites_.size() + pending_.size()); }
  TSprite& operator[](int i) { return *sprites_[static_cast<std::size_t>(i)]; }
  const std::vector<std::unique_ptr<TSprite>>& Sprites() const { return sprites_; }

private:
  friend class TSprite;
  void Resort(TSprite* sprite, int z);
  void FinishPass(); // places the sprites created or re-ordered during the pass
  std::vector<std::unique_ptr<TSprite>> sprites_;
  std::vector<std::unique_ptr<TSprite>> pending_; // created during a pass, inserted after it
  std::vector<TSprite*> resorts_;                 // given a new Z during a pass
  std::vector<TSprite*> collidable_;              // reused by every Collision pass
  int passDepth_ = 0;
};
