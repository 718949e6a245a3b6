// Creature sounds: monsters, traps and breaking things heard around the player, one at a time each.
#include <array>
#include <cstdlib>

#include "audio/AudioFiles.h"
#include "form/KeshForm.h"
#include "play/Player.h"

namespace {

struct TCreatureSound {
  std::uint8_t code;
  TSoundIndex sound;
};

// Every other code is silent, which is why kinds missing here make no ambient sound.
constexpr std::array<TCreatureSound, 21> kCreatureSounds{{
    {0, sndGoblin},        // Goblin
    {1, sndBear},          // Werebear
    {2, sndFrogBig},       // LargeFrog
    {3, sndFrogSmall},     // SmallFrog
    {4, sndMagic},         // Wizard
    {6, sndRatHit},        // Rat
    {10, sndImplosion},    // a jar breaking; RopeTrapRight
    {16, sndChainsaw},     // Chainsaw
    {17, sndChainsaw},     // CeilingChainsaw
    {21, sndFireball},     // fire shooters and wall cannons
    {25, sndShatter},      // an urn breaking; a frozen monster dying
    {35, sndClang},        // floor and rope traps
    {36, sndBat},          // Madbat
    {50, sndBird},         // Scaphognathus
    {51, sndBee},          // Killerbee
    {54, sndStoneUp},      // Stoney, ambient
    {55, sndStoneDown},    // Stoney sinking and rising
    {62, sndScorpion},     // LargeScorpion
    {70, sndDrop},         // Dripper
    {71, sndRumble},       // MummyShrine
    {255, sndSplatter},    // every death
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
