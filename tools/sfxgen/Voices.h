// The creatures' calls and cries among the sound-effect recipes (their places are in kRecipes).
#pragma once
#include "SfxKit.h"

namespace sfx {

Buffer Bear(dsp::Rng& rng);
Buffer BearHit(dsp::Rng& rng);
Buffer Goblin(dsp::Rng& rng);
Buffer GoblinHit(dsp::Rng& rng);
Buffer Bird(dsp::Rng& rng);
Buffer BirdHit(dsp::Rng& rng);
Buffer FrogSmall(dsp::Rng& rng);
Buffer FrogBig(dsp::Rng& rng);
Buffer Bee(dsp::Rng& rng);
Buffer Scorpion(dsp::Rng& rng);
Buffer ScorpionHit(dsp::Rng& rng);
Buffer Boooo(dsp::Rng& rng);

} // namespace sfx
