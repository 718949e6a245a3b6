// TItem: everything the player picks up — treasure, money, hearts, drinks, the map, ammunition, keys and gems.
#pragma once
#include <array>
#include <cstdint>

#include "core/PlayerState.h"
#include "engine/OmegaSprite.h"

class TStageServices;

// What collecting an item does.
enum class TItemEffect : std::uint8_t { Score, Heart, Drink, Map, Bullets, Rockets, SilverKey, GoldenKey };

struct TItemKind {
  int image;          // of Imagelistmonster
  int pattern;        // the gem's is random
  const char* guide;  // its name in the item guide ("" for none)
  TItemEffect effect;
  int value;          // score paid
  std::int32_t TPlayerState::*drink; // the timer a drink starts
  bool twinkles;      // emits a twinkle now and then
};

// Item kinds 0..21, by code.
inline constexpr std::array<TItemKind, 22> ItemKinds{{
    {4, 0, "TREASURE", TItemEffect::Score, 500, nullptr, true},
    {4, 1, "TREASURE", TItemEffect::Score, 100, nullptr, true},
    {4, 2, "TREASURE", TItemEffect::Score, 200, nullptr, true},
    {4, 3, "TREASURE", TItemEffect::Score, 100, nullptr, true},
    {4, 4, "TREASURE", TItemEffect::Score, 50, nullptr, true},
    {4, 5, "TREASURE", TItemEffect::Score, 50, nullptr, true},
    {4, 6, "TREASURE", TItemEffect::Score, 100, nullptr, true},
    {4, 7, "TREASURE", TItemEffect::Score, 300, nullptr, true},
    {4, 8, "HEART", TItemEffect::Heart, 0, nullptr, false},
    {5, 0, "ORANGE DRINK", TItemEffect::Drink, 0, &TPlayerState::ShieldTimer, false},
    {5, 1, "RED DRINK", TItemEffect::Drink, 0, &TPlayerState::BonusTimer, false},
    {5, 2, "YELLOW DRINK", TItemEffect::Drink, 0, &TPlayerState::DestroyTimer, false},
    {5, 3, "GREEN DRINK", TItemEffect::Drink, 0, &TPlayerState::FreezeTimer, false},
    {5, 4, "MONEYSACK", TItemEffect::Score, 250, nullptr, true},
    {5, 5, "MONEYSACK", TItemEffect::Score, 250, nullptr, true},
    {5, 6, "MAP", TItemEffect::Map, 0, nullptr, false},
    {5, 7, "BULLETS", TItemEffect::Bullets, 0, nullptr, false},
    {5, 8, "ROCKET", TItemEffect::Rockets, 0, nullptr, false},
    {6, 0, "SILVER KEY", TItemEffect::SilverKey, 0, nullptr, false},
    {6, 1, "GOLDEN KEY", TItemEffect::GoldenKey, 0, nullptr, false},
    {6, 2, "MONEY-POT", TItemEffect::Score, 500, nullptr, false},
    {73, 0, "", TItemEffect::Score, 50, nullptr, false},
}};

// A drink works for this long; only one works at a time.
constexpr std::int32_t DrinkTime = 500;

class TItem : public TSprite {
public:
  TItem(TOmegaSprite* engine, TStageServices& stage);

  // The kind codes the rules name; treasures (0..7) and moneysacks (13, 14) differ only in picture and value.
  enum : std::uint8_t {
    Heart = 8, OrangeDrink = 9, RedDrink = 10, YellowDrink = 11, GreenDrink = 12, MapItem = 15, BulletPack = 16,
    RocketPack = 17, SilverKey = 18, GoldenKey = 19, MoneyPot = 20, Gem = 21
  };

  std::int32_t WorldX = 0, WorldY = 0;
  std::uint8_t Kind = 0;

  void DoMove(float moveCount) override;
  void DoDraw() override;
  void DoCollision(TSprite& other, TPointF contact) override;
  // Only the player picks an item up.
  bool Heeds(const TSprite& other) const override { return other.Name == "player"; }

private:
  const TItemKind& Info() const { return ItemKinds[Kind]; }
  // Whether the player took it (it is then dead).
  bool Collect(TPointF at);
  void Sparkle(int particleKind, int count, TPointF at);
  TStageServices& stage_;
};
