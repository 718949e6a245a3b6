// The creatures' recipes: each call opens with its attack (a bark, a consonant, a snap), carries its voice and
// ends in a tail of its own (a huff, a snicker, a trill, a ringing hall). Their hurt cries are short and pained.
#include "Voices.h"

namespace sfx {
namespace {

// The werebear's throat: a deep, open "aw"; its breath roars through the lower two.
const std::vector<Formant> kBearThroat{{420, 4, 1}, {850, 5, 0.7}, {2300, 7, 0.2}};
// A goblin's mouth: small and nasal.
const std::vector<Formant> kGoblinMouth{{750, 5, 1}, {1900, 6, 0.6}, {3000, 8, 0.3}};
// The flying lizard's beak: high and hard.
const std::vector<Formant> kBeak{{2200, 4, 1}, {3600, 5, 0.6}, {5200, 6, 0.25}};

// A beast's growl: a saw wavering in pitch with a rasping throat, and its breath roaring through the same mouth.
Buffer Growl(dsp::Rng& rng, double seconds, const Curve& pitch, const Curve& mouth, double rasp, const Curve& amp) {
  const Voice voice{.pitch = Product(pitch, Wobble(rng, seconds, 13, 2.0)), .mouth = mouth, .breath = 0.3, .rasp = rasp};
  Buffer b = Utter(rng, seconds, voice, kBearThroat, amp);
  Buffer breath = Mouth(White(rng, seconds), {kBearThroat[0], kBearThroat[1]}, mouth);
  Scale(breath, amp);
  Add(b, breath, 1.0);
  return b;
}

// One gabbled syllable: the consonant's tick, then a vowel whose pitch turns up or down.
Buffer Syllable(dsp::Rng& rng, double length, double pitch, double turn, double vowel) {
  Buffer b = Click(rng, 4200, 0.004);
  const Voice voice{.pitch = Path({{0, pitch}, {length * 0.4, pitch * turn}, {length, pitch * 0.85}}), .mouth = Const(vowel), .breath = 0.12};
  Add(b, Utter(rng, length, voice, kGoblinMouth, Path({{0, 0}, {0.006, 1}, {length * 0.6, 0.8}, {length, 0}})), 0.8, 0.006);
  return b;
}

// One cry of the flying lizard: a chirp rising into a harsh, rasping screech, which breaks into a falling trill.
Buffer Screech(dsp::Rng& rng, double length, double pitch) {
  Buffer b = Partials(0.035, Sweep(pitch * 1.6, pitch * 3, 0.035), {0.2}, Decay(0.003, 0.035, 1.5));
  const Voice voice{.pitch = Product(Path({{0, pitch}, {length * 0.35, pitch * 1.35}, {length, pitch * 0.85}}), Wobble(rng, length, 45, 1.0)),
                    .mouth = Path({{0, 0.9}, {length * 0.3, 1.1}, {length, 0.9}}),
                    .breath = 0.8,
                    .rasp = 70};
  Add(b, Utter(rng, length, voice, kBeak, Path({{0, 0}, {0.01, 1}, {length * 0.7, 0.8}, {length, 0}})), 1.0, 0.02);
  Buffer trill = Partials(0.09, Sweep(pitch * 1.5, pitch * 0.9, 0.09), {0.25}, Decay(0.005, 0.09, 1.5));
  Beats(trill, Const(38), 0.1);
  Add(b, trill, 0.35, 0.02 + length * 0.85);
  return b;
}

// A frog: a pulsed voice ringing in its vocal sac; `croaks` in a row, each shorter and higher than the one
// before ("rib-bit"), and the sac purring on after the last.
struct Frog {
  double pitch;  // the voice, Hz
  double pulses; // pulses a second within a croak
  double sac;    // the vocal sac's resonance, Hz
  double length; // the first croak, seconds
  int croaks;
  double hum; // the purr's gain
};
constexpr Frog kSmallFrog{300, 58, 1700, 0.1, 2, 0.1};
constexpr Frog kBigFrog{92, 17, 320, 0.42, 1, 0.6};

Buffer Croak(dsp::Rng& rng, const Frog& frog) {
  Buffer b;
  double at = 0, length = frog.length, pitch = frog.pitch;
  for (int i = 0; i < frog.croaks; ++i) {
    Add(b, Click(rng, frog.sac * 2.5, 0.004), 0.4, at); // the throat's catch as the croak starts
    const Voice voice{.pitch = Path({{0, pitch * 0.9}, {length * 0.3, pitch * 1.05}, {length, pitch * 0.85}}),
                      .mouth = Path({{0, 0.9}, {length * 0.3, 1.05}, {length, 0.95}}),
                      .breath = 0.1};
    Buffer croak = Utter(rng, length, voice, {{frog.sac, 3, 1}, {frog.sac * 2.4, 4, 0.35}},
                         Path({{0, 0}, {0.008, 1}, {length * 0.7, 0.85}, {length, 0}}));
    Beats(croak, Const(frog.pulses), 0.05, 0.35);
    Add(b, croak, 1.0, at);
    at += length + 0.035;
    if (i + 1 < frog.croaks) {
      length *= 0.7;
      pitch *= 1.15;
    }
  }
  const double hum = 4 / frog.pulses; // four pulses more, dying away
  Buffer purr = Partials(hum, Sweep(pitch, pitch * 0.9, hum), {0.3, 0.1}, Decay(0.01, hum, 2));
  Beats(purr, Const(frog.pulses), 0.3);
  Add(b, purr, frog.hum, at - 0.035 - 0.3 * length);
  return b;
}

// A tap of chitin: a tiny tick and two hard, high modes ringing for a moment.
Buffer Chitin(dsp::Rng& rng, double hz) {
  Buffer b = Click(rng, hz * 1.6, 0.002);
  Add(b, Struck(0.03, {{hz, 0.3, 0.02}, {hz * 2.3, 0.15, 0.012}}), 1.0);
  return b;
}

} // namespace

Buffer Bear(dsp::Rng& rng) { // the werebear's roar: a chesty bark, a long growl through an open throat, a rumbling huff
  Buffer b = Noise(rng, 0.08, Pass::Low, Const(700), 0.8, Decay(0.002, 0.08, 2)); // the bark's burst of breath
  Add(b, Partials(0.12, Sweep(95, 55, 0.1), {0.4, 0.2}, Decay(0.003, 0.12, 2)), 0.6); // the chest
  Add(b,
      Growl(rng, 1.05, Path({{0, 150}, {0.08, 105}, {0.55, 92}, {0.85, 78}, {1.05, 58}}),
            Path({{0, 0.8}, {0.12, 1.15}, {0.6, 1.0}, {1.05, 0.7}}), 27, Path({{0, 0}, {0.03, 1}, {0.5, 0.9}, {0.8, 0.7}, {1.05, 0}})),
      1.0, 0.01);
  Add(b, Noise(rng, 0.35, Pass::Band, Sweep(600, 250, 0.35), 1.2, Decay(0.05, 0.35, 1.5)), 0.6, 0.9); // the huff as it breathes out
  return b;
}

Buffer BearHit(dsp::Rng& rng) { // the werebear, hurt: a gasp, a short groan breaking upwards and falling, a snort
  Buffer b = Noise(rng, 0.04, Pass::Band, Const(1200), 1.0, Decay(0.001, 0.04, 2));
  Add(b, Growl(rng, 0.3, Path({{0, 170}, {0.04, 210}, {0.3, 85}}), Path({{0, 1.3}, {0.3, 0.85}}), 34, Path({{0, 0}, {0.01, 1}, {0.15, 0.8}, {0.3, 0}})),
      1.0, 0.005);
  Add(b, Noise(rng, 0.1, Pass::Band, Const(450), 1.5, Decay(0.01, 0.1, 2)), 0.3, 0.27);
  return b;
}

Buffer Goblin(dsp::Rng& rng) { // a goblin's chatter: five quick gabbled syllables, a snicker after them
  struct Gabble {
    double at, length, pitch, turn, vowel;
  };
  constexpr Gabble kWords[] = {{0, 0.08, 340, 1.2, 1.0}, {0.1, 0.06, 400, 0.9, 0.7}, {0.18, 0.09, 310, 1.25, 1.3},
                               {0.3, 0.06, 420, 1.1, 0.8}, {0.38, 0.1, 360, 0.8, 1.1}};
  Buffer b;
  for (const Gabble& w : kWords) Add(b, Syllable(rng, w.length, w.pitch, w.turn, w.vowel), 0.8, w.at);
  Buffer snicker = Mouth(White(rng, 0.16), kGoblinMouth, Const(1.2));
  Beats(snicker, Const(14), 0.0, 0.25);
  Scale(snicker, Decay(0.01, 0.16, 1.5));
  Add(b, snicker, 0.5, 0.5);
  return b;
}

Buffer GoblinHit(dsp::Rng& rng) { // a goblin is hit: a gasped "k", a shrill yelp, a whimper
  Buffer b = Click(rng, 3500, 0.005);
  const Voice yelp{.pitch = Path({{0, 500}, {0.025, 720}, {0.16, 430}}), .mouth = Path({{0, 0.9}, {0.03, 1.35}, {0.16, 1.0}}), .breath = 0.2, .rasp = 45};
  Add(b, Utter(rng, 0.16, yelp, kGoblinMouth, Path({{0, 0}, {0.005, 1}, {0.1, 0.7}, {0.16, 0}})), 1.0, 0.004);
  const Voice whimper{.pitch = Sweep(420, 320, 0.12), .mouth = Const(0.8), .breath = 0.35};
  Add(b, Utter(rng, 0.12, whimper, kGoblinMouth, Path({{0, 0}, {0.02, 1}, {0.12, 0}})), 0.35, 0.15);
  return b;
}

Buffer Bird(dsp::Rng& rng) { // the flying lizard's screech, called twice, the second lower
  Buffer b = Screech(rng, 0.22, 1100);
  Add(b, Screech(rng, 0.17, 950), 0.8, 0.32);
  return b;
}

Buffer BirdHit(dsp::Rng& rng) { // the flying lizard is hit: a startled flap, a torn squawk, its wings beating away
  Buffer b = Click(rng, 2500, 0.004);
  Buffer flap = Noise(rng, 0.06, Pass::Band, Const(900), 1.2, Decay(0.003, 0.06, 1.5));
  Beats(flap, Const(30), 0.1);
  Add(b, flap, 0.6);
  const Voice squawk{.pitch = Path({{0, 950}, {0.03, 1050}, {0.18, 520}}), .mouth = Path({{0, 0.75}, {0.18, 0.55}}), .breath = 0.7, .rasp = 55};
  Add(b, Utter(rng, 0.18, squawk, kBeak, Path({{0, 0}, {0.005, 1}, {0.12, 0.6}, {0.18, 0}})), 1.0, 0.01);
  for (int i = 0; i < 3; ++i) Add(b, Noise(rng, 0.03, Pass::Band, Const(700), 1.2, Decay(0.004, 0.03, 2)), 0.3 - 0.08 * i, 0.19 + 0.03 * i);
  return b;
}

Buffer FrogSmall(dsp::Rng& rng) { return Croak(rng, kSmallFrog); } // a small frog's high "rib-bit"
Buffer FrogBig(dsp::Rng& rng) { return Croak(rng, kBigFrog); }     // a big frog's deep, slow croak

Buffer Bee(dsp::Rng& rng) { // the killer bee flying past: its wings whirring up, a wavering drone, the buzz fading away lower
  const double length = 0.8;
  // A slow drift as it turns, and a fast one: no two wing beats alike, which makes the hum a buzz.
  const Curve wings = Product(Product(Path({{0, 150}, {0.07, 225}, {0.4, 238}, {0.8, 200}}), Wobble(rng, length, 9, 0.35)), Wobble(rng, length, 45, 0.5));
  const Curve amp = Path({{0, 0}, {0.08, 0.8}, {0.35, 1}, {0.6, 0.8}, {length, 0}});
  Buffer b = Utter(rng, length, {.pitch = wings, .breath = 0.05}, {{600, 2, 1}, {1500, 3, 0.6}, {3200, 4, 0.6}, {5000, 5, 0.2}}, amp);
  Beats(b, wings, 0.3, 0.2); // each wing beat chops the air: a buzz, not a hum
  Pulsate(b, 13, 0.25);      // the flight wavering to and fro
  Buffer whirr = Noise(rng, length, Pass::Band, Const(2200), 1.0, amp);
  Beats(whirr, wings, 0.2, 0.25);
  Add(b, whirr, 0.6);
  return b;
}

Buffer Scorpion(dsp::Rng& rng) { // a large scorpion: its pincers clack twice, legs and tail rattle over a hiss, a last click
  Buffer b;
  Add(b, Chitin(rng, 2600), 0.7, 0.004); // clear of the fade-in every file opens with
  Add(b, Chitin(rng, 3100), 0.6, 0.045);
  Add(b, Noise(rng, 0.55, Pass::High, Const(4500), 0.7, Path({{0, 0}, {0.1, 0.6}, {0.3, 1}, {0.55, 0}})), 0.15, 0.05);
  for (int i = 0; i < 12; ++i) {
    const double at = 0.1 + 0.03 * i + 0.012 * rng.Unit();
    const double hz = 3000.0 + rng.Below(2500);
    Add(b, Chitin(rng, hz), 0.9 * (1 - i / 16.0), at);
  }
  Add(b, Noise(rng, 0.25, Pass::Band, Sweep(7000, 3500, 0.25), 1.5, Decay(0.02, 0.25, 1.5)), 0.25, 0.42); // the hiss dying
  Add(b, Chitin(rng, 2400), 0.6, 0.58);
  return b;
}

Buffer ScorpionHit(dsp::Rng& rng) { // a scorpion's shell cracks: the crack, the shell crunching over a hollow knock, a stuttering hiss
  Buffer b = Click(rng, 5000, 0.004);
  Add(b, Noise(rng, 0.03, Pass::High, Const(3000), 0.7, Decay(0.0005, 0.03, 2)), 0.7);
  Add(b, Partials(0.07, Sweep(230, 130, 0.06), {0.3}, Decay(0.002, 0.07)), 0.5);
  for (int i = 0; i < 5; ++i) {
    const double hz = 1500.0 + rng.Below(2500);
    Add(b, Chitin(rng, hz), 0.6 - 0.08 * i, 0.006 + 0.013 * i);
  }
  Buffer hiss = Noise(rng, 0.14, Pass::Band, Sweep(6500, 2500, 0.14), 1.2, Decay(0.01, 0.14, 1.5));
  Beats(hiss, Const(32), 0.15);
  Add(b, hiss, 0.35, 0.07);
  return b;
}

Buffer Boooo(dsp::Rng& rng) { // a ghost is hit: a breathy "b", a long hollow "oooo" sinking and wavering, a whistle above it, the hall ringing
  Buffer b = Noise(rng, 0.05, Pass::Low, Const(450), 0.8, Decay(0.003, 0.05, 2));
  Add(b, Noise(rng, 0.35, Pass::Band, Sweep(300, 900, 0.35), 0.9, Decay(0.12, 0.35, 1.5)), 0.25); // air drawn in
  const double length = 1.3;
  const Curve moan = Product(Path({{0, 190}, {0.2, 235}, {0.9, 190}, {length, 140}}), Vibrato(4.5, 0.6));
  const Curve swell = Path({{0, 0}, {0.2, 1}, {0.9, 0.8}, {length, 0}});
  const Voice oo{.pitch = moan, .mouth = Path({{0, 1.15}, {0.3, 1.0}, {length, 0.85}}), .breath = 0.3};
  Add(b, Utter(rng, length, oo, {{320, 6, 1}, {800, 8, 0.3}, {2300, 10, 0.06}}, swell), 1.0, 0.03);
  Add(b, Partials(length, Product(moan, Const(3.01)), {}, swell), 0.05, 0.15); // the whistle, a twelfth above
  return InRoom(b, 0.55, 1.0, 0.3, 0.6);
}

} // namespace sfx
