// Creature sounds: monsters, traps and breaking things heard around the player, one at a time each.
#include <array>
#include <cstdlib>

#include "core/KeshForm.h"
#include "play/Player.h"

namespace {

struct TCreatureSound {
  std::uint8_t code;
  int sound; // index in the sound list
};

// Every other code is silent, which is why kinds missing here make no ambient sound.
constexpr std::array<TCreatureSound, 21> kCreatureSounds{{
    {0, 14},   // Goblin: "Kobold"
    {1, 12},   // Werebear: "Bear"
    {2, 23},   // LargeFrog: "Frogbig"
    {3, 22},   // SmallFrog: "Frogsmall"
    {4, 0},    // Wizard: "Magic"
    {6, 46},   // Rat: "Rathit"
    {10, 10},  // a jar breaking, RopeTrapRight: "implosion"
    {16, 44},  // Chainsaw: "Chainsaw"
    {17, 44},  // CeilingChainsaw: "Chainsaw"
    {21, 21},  // fire shooters and wall cannons: "Fireball"
    {25, 25},  // an urn breaking, a frozen monster dying: "klirr"
    {35, 35},  // floor and rope traps: "Schepper"
    {36, 27},  // Madbat: "Bat"
    {50, 16},  // Scaphognathus: "Vogel"
    {51, 24},  // Killerbee: "Biene"
    {54, 17},  // Stoney, ambient: "SteinieUP"
    {55, 18},  // Stoney sinking and rising: "SteinieDown"
    {62, 40},  // LargeScorpion: "Scorpion"
    {70, 43},  // Dripper: "Drop"
    {71, 29},  // MummyShrine: "Rumpel"
    {255, 38}, // every death: "Splatter"
}};

// Sounds this far from the listener on either axis, in pixels, are not heard at all.
constexpr std::int32_t kHearingRange = 400;

} // namespace

void TKeshForm::play_animalwav(std::uint8_t code, std::int32_t x, std::int32_t y) {
  const std::int32_t listenerX = S.Player ? S.Player->PosX + 260 : S.ScrollX;
  const std::int32_t listenerY = S.Player ? S.Player->PosY + 260 : S.ScrollY;
  const TCreatureSound* entry = nullptr;
  for (const TCreatureSound& candidate : kCreatureSounds)
    if (candidate.code == code) entry = &candidate;
  if (!entry) return;
  TSoundListItem& sound = Keshsound.SoundList.at(static_cast<std::size_t>(entry->sound));
  if (sound.IsPlaying()) return;
  const std::int32_t dx = x - listenerX, dy = y - listenerY;
  if (std::abs(dx) >= kHearingRange || std::abs(dy) >= kHearingRange) return;
  sound.SoundPositionX = static_cast<float>(dx) / 100.0f;
  sound.SoundPositionY = static_cast<float>(dy) / 100.0f;
  sound.SoundPositionZ = 1.0f;
  sound.Volume = S.SoundVolume;
  sound.Play();
}
