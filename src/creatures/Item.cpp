// Items: CreateItem, settling onto the grid, the light and twinkle, and what the player gets by touching one.
#include "creatures/Item.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/StageServices.h"
#include "creatures/FloatingText.h"

namespace {
constexpr std::uint8_t MaxBullets = 18, BulletsPerPack = 6, MaxRockets = 7, MaxEnergyForHeart = 10;
constexpr int BonusFactor = 5;

// Height within the cell row, 0..79, also above row 0.
int FloorMod80(std::int32_t v) { return ((v % 80) + 80) % 80; }

// A gem's first pattern is random, but its shape decides the pixel-exact touch with the player, so it is
// drawn from the stage's random table (by its cell), which a demo replays, not from the generator.
int GemPattern(const TKeshState& s, std::int32_t x, std::int32_t y) {
  const auto cell = static_cast<std::size_t>(std::abs(x / 80 * 101 + y / 80));
  return s.RandomTable[cell % s.RandomTable.size()].first % 8;
}
} // namespace

TItem::TItem(TOmegaSprite* engine, TStageServices& stage) : TSprite(engine), stage_(stage) {}

void TStageServices::CreateItem(std::int32_t x, std::int32_t y, std::uint8_t kind) {
  if (kind >= ItemKinds.size()) return;
  const TItemKind& info = ItemKinds[kind];
  TItem* item = Sprites().Create<TItem>(0, *this);
  item->WorldX = x;
  item->WorldY = y;
  item->Kind = kind;
  item->X = static_cast<float>(x - S.ScrollX);
  item->Y = static_cast<float>(y - S.ScrollY);
  item->Name = "item";
  item->ImageList = &MonsterImages();
  item->ImageIndex = info.image;
  item->AnimPos = static_cast<float>(kind == TItem::Gem ? GemPattern(S, x, y) : info.pattern);
  item->Width = item->Height = 80;
  item->Collisioned = true;
  item->PixelCheck = true;
}

void TItem::DoMove(float moveCount) {
  (void)moveCount;
  TStageServices& f = stage_;
  const TKeshState& s = f.S;
  X = static_cast<float>(WorldX - s.ScrollX);
  Y = static_cast<float>(WorldY - s.ScrollY);

  // An item released above a cell corner slides down and right onto it, growing to full size.
  // Below row 0 the height counts from the cell above, so such an item settles too.
  const int settle = FloorMod80(WorldY);
  ScaleX = ScaleY = settle == 0 ? 1.0f : static_cast<float>(settle) / 80.0f;
  if (settle > 0 && Kind != Gem) {
    ++WorldX;
    ++WorldY;
  }

  // Collectables throb with the pulse near the player.
  const int d = (std::abs(static_cast<int>(std::round(X)) - 260) + std::abs(static_cast<int>(std::round(Y)) - 260)) / 3;
  if (d < 256) Red = Green = Blue = static_cast<std::uint8_t>(std::max(0, 255 - d - s.Pulse));

  if (Info().twinkles && s.FrameCounter % 20 == 0 && f.Random(10) == 0) {
    const int dx = f.Random(10), dy = f.Random(7);
    const int phase = f.Random(4);
    f.SpawnParticle(67, 0, phase, false, 0.0f, 1.0f, 200, 40, 2, 0, 0.0f, 0.0f, Y + 67 + static_cast<float>(dy),
                    X + 30 + static_cast<float>(dx));
  }
  if (Kind == Gem && s.AnimPhase % 4 == 0) AnimPos = Pattern() >= 7 ? 0.0f : AnimPos + 1;
}

void TItem::DoDraw() {
  if (!ImageList) return;
  TImageListItem& item = ImageList->Item(ImageIndex);
  item.DrawEx(X + 8, Y - 4, Pattern(), bmNormal, false, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, Angle);
  item.DrawEx(X, Y, Pattern(), bmNormal, false, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY, Angle);
}

void TItem::DoCollision(TSprite& other, TPointF contact) {
  if (other.Name != "player" || !stage_.PlayerState()) return;
  if (Collect(TPointF{X + contact.x, Y + contact.y})) Dead();
}

void TItem::Sparkle(int particleKind, int count, TPointF at) {
  for (int i = 0; i < count; ++i) {
    const int phase = stage_.Random(4);
    const int speedY = stage_.Random(7) - 5;
    const int speedX = stage_.Random(7) - 3;
    stage_.SpawnParticle(particleKind, 3, phase, false, 0.1f, 1.0f, 200, 100, 0, 3, static_cast<float>(speedY),
                        static_cast<float>(speedX), at.y, at.x);
  }
}

bool TItem::Collect(TPointF at) {
  TStageServices& f = stage_;
  TKeshState& s = f.S;
  TPlayerState& p = *f.PlayerState();
  const TItemKind& info = Info();
  switch (info.effect) {
  case TItemEffect::Score: {
    Sparkle(65, 9, at);
    f.play_wav(sndCrystal);
    const int value = info.value * (p.BonusTimer > 0 ? BonusFactor : 1);
    p.Score += value;
    f.CreatePopup(TText::Popup, at.x, at.y, 0, -1, std::to_string(value));
    return true;
  }
  case TItemEffect::Drink:
    // One drink at a time: another stays where it is until the working one has run out.
    if (p.ShieldTimer > 0 || p.BonusTimer > 0 || p.DestroyTimer > 0 || p.FreezeTimer > 0) return false;
    f.play_wav(sndSlurp);
    p.*info.drink = DrinkTime;
    f.FillDrinkBar(DrinkTime);
    return true;
  case TItemEffect::Heart:
    if (p.Energy > MaxEnergyForHeart) return false;
    Sparkle(66, 8, at);
    ++p.Energy;
    f.play_wav(sndEnergy);
    s.HeartFlash = 0;
    return true;
  case TItemEffect::Bullets:
    if (p.Bullets >= MaxBullets) return false;
    f.play_wav(sndAmmo);
    p.NoAmmoTimer = 10; // the pick-up gesture
    p.Bullets = std::min<std::uint8_t>(MaxBullets, static_cast<std::uint8_t>(p.Bullets + BulletsPerPack));
    return true;
  case TItemEffect::Map:
    f.play_wav(sndMap);
    s.MapReturnTimer = s.ScreenTimer; // the stage clock goes on where it stopped
    s.ScreenTimer = 700;
    s.PreviousState = s.GameState;
    s.GameState = gsOverviewMap;
    return true;
  case TItemEffect::Rockets:
    if (p.Rockets >= MaxRockets) return false;
    f.play_wav(sndRocketPack);
    p.NoAmmoTimer = 8;
    ++p.Rockets;
    return true;
  case TItemEffect::SilverKey:
  case TItemEffect::GoldenKey:
    f.play_wav(sndCrystal);
    (info.effect == TItemEffect::SilverKey ? p.HasSilverKey : p.HasGoldenKey) = true;
    return true;
  }
  return false;
}
