// Sound-effect recipes: each builds one effect from tones, noise, struck modes and calls (the creatures' in Voices.cpp).
#include "Recipes.h"
#include "Voices.h"

namespace sfx {
namespace {

using dsp::Wave;

Buffer Magic(dsp::Rng& rng) { // the wizard's spell: a glassy spark, a rising, wavering arpeggio, a shimmer lingering
  Buffer b;
  const double notes[] = {69, 73, 76, 81, 85, 88};
  for (int i = 0; i < 6; ++i) { // odd overtones falling as a triangle's do
    const double hz = dsp::NoteHz(notes[i]);
    Add(b, Partials(0.5, [hz](double t) { return hz * (1 + 0.01 * std::sin(2 * dsp::kPi * 6 * t)); }, {0, 0.11, 0, 0.04},
                    Decay(0.01, 0.5)),
        0.35, i * 0.07);
  }
  Add(b, Noise(rng, 0.9, Pass::High, Const(6000), 0.7, Decay(0.2, 0.9, 2)), 0.12);
  Add(b, Click(rng, 8000, 0.002), 0.15);
  Add(b, Struck(0.5, {{dsp::NoteHz(100), 0.05, 0.4}, {dsp::NoteHz(104), 0.03, 0.3}}), 1.0, 0.4);
  return b;
}

Buffer Hit(dsp::Rng& rng) { // the player is hurt: the blow's smack, a body thump, a short grunt
  Buffer b = Click(rng, 1800, 0.006);
  Add(b, Partials(0.22, Sweep(170, 55, 0.18), {0.25, 0.1}, Decay(0.003, 0.22)), 1.0);
  Add(b, Noise(rng, 0.1, Pass::Low, Sweep(2500, 300, 0.1), 0.8, Decay(0.001, 0.1)), 0.5);
  Add(b, Utter(rng, 0.2, {.pitch = Sweep(190, 130, 0.2)}, {{600, 5, 1}, {1100, 6, 0.6}}, Decay(0.02, 0.2, 2)), 0.35, 0.02);
  return b;
}

Buffer Climb(dsp::Rng& rng, double creak) { // a hand on the rope: the slap of the palm, fibre creak, a soft grab
  Buffer b = Noise(rng, 0.12, Pass::Band, Sweep(creak, creak * 0.8, 0.12), 4, Decay(0.005, 0.12, 2));
  Add(b, Noise(rng, 0.05, Pass::Low, Const(500), 0.7, Decay(0.002, 0.05)), 0.6);
  Add(b, Click(rng, 1200, 0.004), 0.3); // the palm slaps the rope
  return b;
}
Buffer ClimbHigh(dsp::Rng& rng) { return Climb(rng, 1300); }
Buffer ClimbLow(dsp::Rng& rng) { return Climb(rng, 950); }

Buffer Shot(dsp::Rng& rng) { // the rifle: a sharp crack, the blast with its low boom, the report rolling off the walls
  Buffer b = Click(rng, 6000, 0.003);
  Add(b, Click(rng, 2500, 0.008), 0.8);
  Add(b, Noise(rng, 0.2, Pass::Low, Sweep(9000, 600, 0.12), 0.8, Decay(0.0005, 0.2, 4)), 1.0);
  Add(b, Partials(0.3, Sweep(120, 42, 0.22), {0.35, 0.15}, Decay(0.002, 0.3, 3)), 0.8);
  Add(b, Noise(rng, 0.3, Pass::Band, Sweep(1400, 350, 0.3), 0.9, Decay(0.02, 0.3, 2.5)), 0.35, 0.05);
  return b;
}

Buffer Jump(dsp::Rng& rng) { // a light spring upwards: boots scuff off the floor, a rising spring, a whoosh of air
  Buffer b = Noise(rng, 0.04, Pass::Band, Const(1800), 1.2, Decay(0.001, 0.04, 2));
  Add(b, Partials(0.18, Sweep(260, 620, 0.15), {0.12, 0.1}, Decay(0.005, 0.18, 2)), 1.0, 0.01);
  Add(b, Tone(0.18, Sweep(520, 1240, 0.15), Wave::Sine, Decay(0.005, 0.18, 2)), 0.25, 0.01);
  Add(b, Noise(rng, 0.2, Pass::Band, Sweep(900, 2600, 0.2), 0.9, Decay(0.06, 0.2, 1.5)), 0.3, 0.04);
  return b;
}

// A burning torch: a low roar and the draught's whoosh, flickering; the wood's crackles and pops; resin sizzling.
// It is started again as soon as it ends while the player stands at the torch, so the flicker (whole cycles over
// the sound's length, the same from either end) dips alike where it ends and starts: the join is a dip of the flame.
Buffer Torch(dsp::Rng& rng) {
  const double length = 2.4;
  const auto cycles = [length](double n, double t) { return 2 * dsp::kPi * n * t / length; };
  const Curve flicker = [=](double t) { return 0.8 - 0.2 * std::cos(cycles(3, t)) - 0.08 * std::cos(cycles(7, t)) + 0.06 * std::cos(cycles(13, t)); };
  Buffer b = Noise(rng, length, Pass::Low, Const(380), 0.7, flicker);
  Add(b, Noise(rng, length, Pass::Band, [=](double t) { return 1000 + 350 * std::sin(cycles(5, t)); }, 1.0, flicker), 0.35);
  Buffer sizzle = Noise(rng, length, Pass::High, Const(6000), 0.7, [=](double t) { return 0.5 - 0.5 * std::cos(cycles(4, t)); });
  Add(b, sizzle, 0.05);
  for (int i = 0; i < 40; ++i) {
    const double at = 0.03 + rng.Unit() * (length - 0.08), hz = 2500.0 + rng.Below(4500), gain = 0.08 + 0.2 * rng.Unit();
    Add(b, Click(rng, hz, 0.003), gain, at);
  }
  for (int i = 0; i < 4; ++i) { // a knot of the wood bursting
    const double at = 0.3 + 0.55 * i + 0.2 * rng.Unit();
    Add(b, Click(rng, 1400, 0.008), 0.5, at);
    Add(b, Partials(0.05, Sweep(140, 80, 0.04), {0.3}, Decay(0.001, 0.05)), 0.3, at);
  }
  return b;
}

Buffer Groovy(dsp::Rng& rng) { // a rocket picked up: a metal clack, a bright rising fanfare, the fuse's fizz after it
  Buffer b = Click(rng, 3000, 0.006);
  const double notes[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i) // odd overtones: the hollow ring of a square wave, without its folding
    Add(b, Partials(0.2, Const(dsp::NoteHz(notes[i])), {0.05, 0.3, 0.03, 0.15, 0, 0.08}, Decay(0.004, 0.2, 2)), 0.4, 0.06 * i);
  Add(b, Noise(rng, 0.3, Pass::Band, Sweep(2000, 6000, 0.3), 1.5, Decay(0.05, 0.3, 2)), 0.08, 0.08);
  return b;
}

Buffer LoadClip(dsp::Rng& rng) { // the rifle reloads: clip out, slid along the rail, clip in and seated
  Buffer b;
  Add(b, Click(rng, 3200, 0.01), 0.8);
  Add(b, Struck(0.08, {{2200, 0.3, 0.06}, {3700, 0.2, 0.04}}), 1.0);
  Add(b, Click(rng, 2600, 0.014), 1.0, 0.13);
  Add(b, Struck(0.12, {{1800, 0.35, 0.08}, {3100, 0.2, 0.05}}), 1.0, 0.13);
  Add(b, Noise(rng, 0.08, Pass::Band, Sweep(2500, 4000, 0.08), 8, Decay(0.02, 0.08, 1.5)), 0.05, 0.04);
  Add(b, Partials(0.08, Sweep(180, 100, 0.06), {0.3}, Decay(0.002, 0.08)), 0.5, 0.13);
  return b;
}

Buffer BottleRocket(dsp::Rng& rng) { // the bazooka: a hollow launch thump, the hiss climbing away over a rumble, sparks
  Buffer b = Click(rng, 1500, 0.01);
  Add(b, Partials(0.15, Sweep(150, 55, 0.12), {0.3, 0.1}, Decay(0.002, 0.15, 2.5)), 0.9);
  Add(b, Noise(rng, 0.8, Pass::Band, Sweep(900, 4000, 0.7), 1.2, Decay(0.02, 0.8, 1.5)), 1.0);
  Add(b, Noise(rng, 0.6, Pass::Low, Const(180), 0.7, Decay(0.01, 0.6)), 1.5);
  Add(b, Partials(0.6, Sweep(900, 1700, 0.6), {0.1}, Decay(0.08, 0.6, 1.5)), 0.06, 0.1); // the exhaust's whistle
  for (int i = 0; i < 8; ++i) {
    const double at = 0.1 + 0.08 * i + 0.03 * rng.Unit();
    Add(b, Click(rng, 3000 + rng.Below(3000), 0.003), 0.15, at);
  }
  return b;
}

Buffer Implosion(dsp::Rng& rng) { // a blast, or a jar caving in: a short inward rush, the bang and its boom, debris raining down
  const double bang = 0.12;
  Buffer b = Noise(rng, bang, Pass::Band, Sweep(300, 2500, bang), 1.5, [bang](double t) { return t / bang; });
  Add(b, Click(rng, 3000, 0.006), 1.0, bang);
  Add(b, Noise(rng, 0.4, Pass::Low, Sweep(5000, 180, 0.3), 0.8, Decay(0.001, 0.4, 3)), 1.2, bang);
  Add(b, Partials(0.4, Sweep(85, 32, 0.35), {0.4, 0.2}, Decay(0.002, 0.4, 2.5)), 0.9, bang);
  Add(b, Noise(rng, 0.41, Pass::Low, Const(350), 0.9, Decay(0.05, 0.41, 2)), 0.5, bang + 0.1); // the dust settling
  for (int i = 0; i < 7; ++i) {
    const double at = bang + 0.12 + 0.045 * i + 0.02 * rng.Unit();
    Add(b, Struck(0.1, {{900.0 + rng.Below(2500), 0.2, 0.06}, {3800.0 + rng.Below(2000), 0.1, 0.04}}), 0.8, at);
  }
  return b;
}

// A stone block moves: it breaks loose with a knock, grinds over a rumble (sticking and slipping, the scrape
// rising or falling with the way it goes), grit trickling, and comes to rest with a thud.
Buffer Grind(dsp::Rng& rng, double from, double to) {
  Buffer b = Click(rng, 700, 0.012);
  Add(b, Partials(0.12, Sweep(95, 60, 0.1), {0.35, 0.15}, Decay(0.002, 0.12, 2.5)), 0.8);
  Add(b, Struck(0.08, {{310, 0.25, 0.06}, {740, 0.12, 0.04}}), 0.6);
  const double length = 0.8;
  const Curve amp = Path({{0, 0}, {0.06, 1}, {0.6, 0.9}, {length, 0}});
  Add(b, Scrape(rng, length, Sweep(from, to, length), 16, amp), 0.8, 0.02);
  Add(b, Noise(rng, length, Pass::Low, Const(180), 1.0, amp), 0.6, 0.02);
  Add(b, Tone(length, Sweep(from / 6, to / 6, length), Wave::Triangle, amp), 0.25, 0.02);
  for (int i = 0; i < 7; ++i) {
    const double at = 0.1 + 0.75 * rng.Unit(), hz = 1800.0 + rng.Below(2500), gain = 0.1 + 0.1 * rng.Unit();
    Add(b, Click(rng, hz, 0.003), gain, at);
  }
  Add(b, Partials(0.1, Sweep(80, 55, 0.08), {0.3}, Decay(0.002, 0.1, 2.5)), 0.5, length);
  return b;
}
Buffer StoneUp(dsp::Rng& rng) { return Grind(rng, 250, 700); }
Buffer StoneDown(dsp::Rng& rng) { return Grind(rng, 700, 220); }

Buffer Energy(dsp::Rng&) { // a heart: warm rising major chord
  Buffer b;
  const double notes[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) Add(b, Tone(0.6 - 0.05 * i, Const(dsp::NoteHz(notes[i])), Wave::Sine, Decay(0.01, 0.6 - 0.05 * i, 2)), 0.3, 0.05 * i);
  Add(b, Tone(0.5, Const(dsp::NoteHz(84)), Wave::Sine, Decay(0.1, 0.5)), 0.08, 0.15);
  Add(b, Struck(0.25, {{dsp::NoteHz(96), 0.12, 0.2}, {dsp::NoteHz(103), 0.06, 0.15}}), 1.0); // a glint on the beat
  Echo(b, 0.09, 0.2, 1);
  return b;
}

Buffer Dead(dsp::Rng& rng) { // the player dies: he falls with a thud, a falling minor phrase over a low drone, the hall ringing
  Buffer b = Partials(0.3, Sweep(120, 45, 0.25), {0.3, 0.1}, Decay(0.003, 0.3, 2.5));
  Add(b, Noise(rng, 0.15, Pass::Low, Sweep(1800, 200, 0.15), 0.8, Decay(0.001, 0.15)), 0.6);
  Buffer phrase;
  const double notes[] = {67, 63, 60, 55};
  const double lengths[] = {0.3, 0.3, 0.35, 0.9};
  double at = 0;
  for (int i = 0; i < 4; ++i) {
    Buffer n = Tone(lengths[i] + 0.2, Const(dsp::NoteHz(notes[i])), Wave::Saw, Decay(0.01, lengths[i] + 0.2, 1.5));
    Add(n, Tone(lengths[i] + 0.2, Const(dsp::NoteHz(notes[i] - 12)), Wave::Square, Decay(0.01, lengths[i] + 0.2, 1.5)), 0.4);
    Add(phrase, LowPass(n, 1800), 0.4, at);
    at += lengths[i];
  }
  Add(phrase, Tone(at + 0.2, Const(dsp::NoteHz(36)), Wave::Triangle, Decay(0.2, at + 0.2, 1.2)), 0.35);
  Add(b, InRoom(phrase, 0.18, 1.0, 0.35, 0.35), 1.0, 0.02);
  return b;
}

Buffer Fireball(dsp::Rng& rng) { // a fire shot leaves its cannon: the muzzle's pop, a whoosh with crackles
  Buffer b = Noise(rng, 0.7, Pass::Band, Sweep(2500, 500, 0.6), 1.0, Decay(0.03, 0.7, 1.5));
  Add(b, Noise(rng, 0.5, Pass::Low, Const(250), 0.7, Decay(0.01, 0.5)), 0.8);
  for (int i = 0; i < 6; ++i) Add(b, Click(rng, 3000 + rng.Below(2000), 0.004), 0.3, 0.05 + rng.Unit() * 0.5);
  Add(b, Click(rng, 1200, 0.008), 0.6);
  Add(b, Partials(0.15, Sweep(110, 50, 0.12), {0.3}, Decay(0.002, 0.15)), 0.6);
  return b;
}

Buffer Klirr(dsp::Rng& rng) { // an urn shatters: the crack and the pot's dull knock, the crash, a rain of shards
  Buffer b = Noise(rng, 0.3, Pass::High, Const(2500), 0.7, Decay(0.001, 0.3, 3));
  for (int i = 0; i < 12; ++i)
    Add(b, Struck(0.25, {{3000.0 + rng.Below(4000), 0.25, 0.15}, {6500.0 + rng.Below(2000), 0.12, 0.08}}), 0.6,
        0.02 + 0.05 * i * rng.Unit() + 0.03 * i);
  Add(b, Click(rng, 2500, 0.005), 0.6);
  Add(b, Partials(0.12, Sweep(240, 160, 0.1), {0.2}, Decay(0.002, 0.12)), 0.4);
  Add(b, Struck(0.1, {{720, 0.3, 0.06}, {1650, 0.2, 0.05}}), 0.6);
  Add(b, Noise(rng, 0.6, Pass::Band, Const(5000), 3, Decay(0.1, 0.6, 2)), 0.02, 0.2); // grit settling
  return b;
}

Buffer Click26(dsp::Rng& rng) { // footsteps in the dark: a soft knock somewhere, the corridor answering
  Buffer b = Noise(rng, 0.05, Pass::Low, Const(900), 1.2, Decay(0.001, 0.05));
  Add(b, Click(rng, 1800, 0.005), 0.5);
  Add(b, Partials(0.04, Sweep(160, 90, 0.04), {0.2}, Decay(0.001, 0.04)), 0.3);
  Echo(b, 0.03, 0.3, 1);
  return b;
}

Buffer Bat(dsp::Rng& rng) { // the mad bat: leathery wing beats under three shrill, wobbling chirps
  Buffer b = Noise(rng, 0.4, Pass::Band, Const(700), 1.2, Decay(0.01, 0.4, 1.5));
  Pulsate(b, 11, 0.85); // the wings
  b = LowPass(b, 2000);
  for (int i = 0; i < 3; ++i) {
    const double at = i * 0.11 + 0.02 * rng.Unit();
    Add(b, Click(rng, 7000, 0.003), 0.25, at); // the attack: a lick of breath
    Buffer chirp = Partials(0.08, [](double t) { return (4800 - 15000 * t) * (1 + 0.03 * std::sin(2 * dsp::kPi * 95 * t)); }, {0.22},
                            Decay(0.004, 0.08, 1.6));
    Echo(chirp, 0.035, 0.3); // the cave answers
    Add(b, chirp, 0.5, at);
  }
  return b;
}

Buffer Crystal(dsp::Rng& rng) { // treasure: a glassy tick, a bright bell and a second after it, sparkles in the air
  Buffer b = Click(rng, 7000, 0.002);
  Add(b, Struck(0.7, {{2093, 0.5, 0.6}, {3136, 0.3, 0.45}, {5274, 0.15, 0.3}, {6650, 0.08, 0.2}}), 1.0);
  Add(b, Struck(0.5, {{2637, 0.35, 0.45}, {3951, 0.2, 0.3}}), 1.0, 0.06);
  Add(b, Struck(0.45, {{dsp::NoteHz(100), 0.1, 0.35}, {dsp::NoteHz(107), 0.05, 0.25}}), 1.0, 0.2);
  for (int i = 0; i < 6; ++i) { // sparkles hanging in the air
    const double hz = 6000.0 + rng.Below(4000);
    Add(b, Struck(0.12, {{hz, 0.05, 0.1}}), 1.0, 0.12 + 0.07 * i);
  }
  return b;
}

Buffer Rumble(dsp::Rng& rng) { // a heavy door, a shrine or a quake: a deep knock, stone grinding over a rumble, the settling thud
  Buffer b = Partials(0.25, Sweep(75, 45, 0.2), {0.4, 0.2}, Decay(0.002, 0.25, 2.5));
  Add(b, Noise(rng, 0.1, Pass::Low, Const(900), 0.8, Decay(0.001, 0.1)), 0.5);
  Buffer grind = Noise(rng, 1.2, Pass::Low, Const(160), 1.0, Decay(0.1, 1.2, 1.5));
  Pulsate(grind, 7, 0.5);
  Add(b, grind, 1.0);
  Add(b, Scrape(rng, 1.0, Sweep(650, 420, 1.0), 17, Decay(0.15, 1.0, 1.5)), 0.3, 0.05);
  Add(b, Partials(1.2, Sweep(48, 40, 1.2), {0.2}, Decay(0.1, 1.2, 1.5)), 0.5);
  Add(b, Partials(0.2, Sweep(60, 40, 0.15), {0.3}, Decay(0.003, 0.2, 2.5)), 0.4, 0.95);
  Add(b, Noise(rng, 0.08, Pass::Low, Const(600), 0.8, Decay(0.001, 0.08)), 0.3, 0.95);
  return b;
}

Buffer Slurp(dsp::Rng& rng) { // a drink: the lips' smack, a sliding slurp, a gulp and a few bubbles
  Buffer b = Click(rng, 2500, 0.004);
  Add(b, Noise(rng, 0.4, Pass::Band, Sweep(500, 1800, 0.4), 4, Decay(0.05, 0.4, 1.2)), 1.0, 0.01);
  Add(b, Partials(0.12, Sweep(260, 160, 0.1), {0.2}, Decay(0.01, 0.12, 2)), 0.5, 0.36);
  for (int i = 0; i < 4; ++i) Add(b, Partials(0.06, Sweep(350, 900, 0.06), {0.1}, Decay(0.002, 0.06)), 0.3, 0.4 + 0.06 * i);
  return b;
}

Buffer Blub(dsp::Rng& rng) { // a tally unit or a button under the cursor: a bubble rises and pops
  Buffer b = Tone(0.1, Sweep(320, 950, 0.08), Wave::Sine, Decay(0.004, 0.1, 2));
  Add(b, Click(rng, 2200, 0.003), 0.3, 0.075);                                          // the pop
  Add(b, Tone(0.05, Sweep(700, 1400, 0.04), Wave::Sine, Decay(0.003, 0.05, 2)), 0.2, 0.09); // a small one after it
  return b;
}

Buffer Lock(dsp::Rng& rng) { // a key turns: a scrape in the keyhole, two clacks with a metal ring, the bolt's thunk
  Buffer b;
  Add(b, Noise(rng, 0.05, Pass::Band, Sweep(3500, 5500, 0.05), 6, Decay(0.01, 0.05, 1.5)), 0.08);
  Add(b, Click(rng, 2500, 0.01), 1.0, 0.02);
  Add(b, Struck(0.29, {{1400, 0.4, 0.25}, {2750, 0.25, 0.15}, {4100, 0.1, 0.1}}), 1.0, 0.02);
  Add(b, Click(rng, 1900, 0.015), 1.0, 0.14);
  Add(b, Partials(0.1, Sweep(200, 110, 0.08), {0.3}, Decay(0.002, 0.1)), 0.5, 0.14);
  Add(b, Noise(rng, 0.08, Pass::Low, Const(400), 1.0, Decay(0.001, 0.08)), 0.8, 0.14);
  return b;
}

Buffer Machinery(dsp::Rng& rng) { // a gate or a sarcophagus moves: a catch clanks free, a ratchet over a labouring motor, a stop
  Buffer b = Click(rng, 1200, 0.012);
  Add(b, Struck(0.25, {{310, 0.4, 0.2}, {790, 0.25, 0.15}, {1650, 0.15, 0.1}}), 0.8);
  Add(b, LowPass(Tone(1.2, Sweep(55, 70, 1.2), Wave::Saw, Decay(0.1, 1.2, 1.0)), 500), 1.0);
  for (int i = 0; i < 18; ++i) {
    const double at = 0.08 + i * 0.055;
    Add(b, Click(rng, 1500 + rng.Below(400), 0.008), 0.5, at);
    Add(b, Struck(0.04, {{2400.0 + 60 * (i % 3), 0.15, 0.03}}), 0.5, at);
  }
  Add(b, Click(rng, 1000, 0.012), 1.0, 1.05);
  Add(b, Struck(0.15, {{240, 0.4, 0.12}, {610, 0.2, 0.08}}), 1.2, 1.05);
  return b;
}

Buffer Switch(dsp::Rng& rng) { // a lever: the handle's click, a metal clunk, the catch snapping in
  Buffer b = Click(rng, 2200, 0.008);
  Add(b, Partials(0.15, Sweep(140, 70, 0.12), {0.3, 0.1}, Decay(0.002, 0.15)), 1.6);
  Add(b, Struck(0.1, {{950, 0.3, 0.08}, {2450, 0.15, 0.05}}), 1.0, 0.005);
  Add(b, Click(rng, 3000, 0.006), 0.7, 0.09);
  Add(b, Struck(0.06, {{3400, 0.15, 0.04}}), 0.8, 0.09);
  return b;
}

Buffer Schepper(dsp::Rng& rng) { // a trap springs: the spring's snap, a metal clang, its jaws rattling still
  Buffer b = Struck(0.6, {{320, 0.5, 0.5}, {817, 0.35, 0.4}, {1390, 0.25, 0.3}, {2210, 0.2, 0.2}, {3370, 0.1, 0.12}});
  Add(b, Noise(rng, 0.05, Pass::High, Const(2000), 0.7, Decay(0.0005, 0.05)), 0.5);
  Add(b, Click(rng, 3000, 0.004), 0.6);
  Add(b, Partials(0.1, Sweep(110, 55, 0.08), {0.3}, Decay(0.001, 0.1)), 0.5);
  for (int i = 0; i < 4; ++i) Add(b, Struck(0.08, {{1900.0 + 150 * i, 0.12, 0.06}}), 1.0, 0.12 + 0.07 * i);
  return b;
}

Buffer Ammo(dsp::Rng& rng) { // an ammunition box: the lid's knock, the box's wooden thump, cartridges clinking
  Buffer b = Click(rng, 1400, 0.008);
  Add(b, Partials(0.12, Sweep(160, 90, 0.1), {0.3, 0.15}, Decay(0.002, 0.12)), 1.0);
  Add(b, Struck(0.1, {{420, 0.3, 0.07}, {1130, 0.15, 0.04}}), 0.6);
  Add(b, Noise(rng, 0.06, Pass::Low, Const(1200), 0.8, Decay(0.001, 0.06)), 0.5);
  for (int i = 0; i < 3; ++i) {
    const double hz = 3300.0 + 200 * i;
    Add(b, Struck(0.08, {{hz, 0.25, 0.06}, {hz * 2.76, 0.08, 0.03}}), 1.0, 0.1 + 0.06 * i);
  }
  return b;
}

Buffer MapPaper(dsp::Rng& rng) { // a map unfolds: the fold's crisp snap, paper rustling, a soft flap as it settles
  Buffer b = Click(rng, 4500, 0.004);
  for (int i = 0; i < 5; ++i) Add(b, Noise(rng, 0.09, Pass::Band, Const(3000 + rng.Below(2000)), 1.2, Decay(0.01, 0.09, 1.5)), 0.8, i * 0.08);
  Add(b, Noise(rng, 0.1, Pass::Low, Const(700), 0.8, Decay(0.005, 0.1, 2)), 0.5, 0.3);
  return b;
}

Buffer Splatter(dsp::Rng& rng) { // a monster dies: a wet smack, a squelching burst, drops pattering down
  Buffer b = Click(rng, 1200, 0.01);
  Add(b, Partials(0.2, Sweep(130, 50, 0.18), {0.3}, Decay(0.002, 0.2, 2.5)), 0.6);
  Add(b, Noise(rng, 0.45, Pass::Low, Sweep(4000, 250, 0.3), 1.5, Decay(0.001, 0.45, 2.5)), 1.0);
  Buffer squelch = Noise(rng, 0.25, Pass::Band, Sweep(1600, 350, 0.25), 5, Decay(0.005, 0.25, 1.8));
  Pulsate(squelch, 28, 0.6);
  Add(b, squelch, 0.6, 0.02);
  for (int i = 0; i < 5; ++i) {
    const double at = 0.14 + 0.05 * i + 0.02 * rng.Unit();
    Add(b, Partials(0.05, Sweep(650 - 40 * i, 260, 0.05), {0.15}, Decay(0.002, 0.05)), 0.22, at);
  }
  return b;
}

Buffer Refusal(dsp::Rng& rng) { // nothing to fire: the trigger's dry click, a dull buzz, twice
  Buffer b;
  for (int i = 0; i < 2; ++i) {
    Add(b, Click(rng, 2500, 0.004), 0.3, i * 0.15);
    Add(b, LowPass(Tone(0.12, Const(140), Wave::Square, Decay(0.005, 0.12, 1.2)), 1200), 0.6, i * 0.15);
  }
  return b;
}

Buffer Beep(dsp::Rng& rng) { // a letter lands, an option changes: a tap, a clear tone, its echo
  Buffer b;
  Add(b, Click(rng, 4000, 0.002), 0.3);
  Add(b, Partials(0.12, Const(880), {0.2, 0.08}, Decay(0.003, 0.12, 1.5)), 1.0);
  Echo(b, 0.07, 0.25, 1);
  return b;
}

Buffer Drop(dsp::Rng& rng) { // a drip falls: the tick of its landing, the plink, the cave's ripple after it
  Buffer b;
  Add(b, Click(rng, 5000, 0.002), 0.25);
  Add(b, Tone(0.18, Sweep(700, 1500, 0.03), Wave::Sine, Decay(0.002, 0.18, 2.5)), 1.0, 0.002);
  Add(b, Tone(0.12, Sweep(1400, 2600, 0.03), Wave::Sine, Decay(0.002, 0.12, 3)), 0.2, 0.002);
  Echo(b, 0.11, 0.3, 2);
  return b;
}

Buffer Chainsaw(dsp::Rng& rng) { // a chainsaw's run: the throttle opens from idle, the two-stroke screams over the rattling chain, then falls back
  const double length = 0.85;
  const Curve firing = Product(Path({{0, 42}, {0.1, 55}, {0.24, 175}, {0.55, 190}, {0.66, 150}, {length, 50}}), Wobble(rng, length, 30, 0.8));
  const Curve amp = Path({{0, 0}, {0.015, 0.7}, {0.24, 1}, {0.6, 1}, {0.78, 0.5}, {length, 0}});
  Buffer b = Utter(rng, length, {.pitch = firing, .breath = 1.2}, {{380, 2, 1}, {950, 3, 0.7}, {1700, 3, 0.6}, {2900, 4, 0.3}}, amp);
  Beats(b, firing, 0.2, 0.15); // each stroke's blat from the exhaust
  Add(b, LowPass(Tone(length, Product(firing, Const(0.5)), Wave::Saw, amp), 600), 0.3); // the uneven second stroke
  Buffer chain = Noise(rng, length, Pass::Band, Product(firing, Const(30)), 1.5, amp);
  Beats(chain, Product(firing, Const(2)), 0.4, 0.3); // the teeth running over the bar
  Add(b, chain, 0.3);
  Add(b, Click(rng, 1800, 0.006), 0.3); // the trigger
  return b;
}

// A rodent's squeak: a breathy onset, a quivering band-limited voice, a short tail of claws on stone.
Buffer Squeak(dsp::Rng& rng, double from, double to, double length, double quiver) {
  Buffer b = Noise(rng, 0.02, Pass::Band, Const(5000), 1.5, Decay(0.001, 0.02, 2));
  Add(b, Partials(length, [=](double t) { return (from + (to - from) * t / length) * (1 + quiver * std::sin(2 * dsp::kPi * 38 * t)); },
                  {0.3, 0.12}, Decay(0.006, length, 1.6)),
      0.8, 0.004);
  for (int k = 0; k < 3; ++k) Add(b, Click(rng, 3000 + 600 * k, 0.004), 0.12, length + 0.02 + 0.035 * k);
  return b;
}
Buffer Rat(dsp::Rng& rng) { // the rat's two squeaks
  Buffer b = Squeak(rng, 2600, 3200, 0.09, 0.02);
  Add(b, Squeak(rng, 2800, 3400, 0.07, 0.02), 0.8, 0.13);
  return b;
}
Buffer RatHit(dsp::Rng& rng) { // a rat is hit: a thump, a shrill squeal, a falling whimper
  Buffer b = Tone(0.05, Sweep(180, 80, 0.05), Wave::Sine, Decay(0.001, 0.05, 2));
  Add(b, Squeak(rng, 3400, 2000, 0.12, 0.04), 0.9, 0.01);
  Add(b, Partials(0.16, Sweep(1800, 1200, 0.16), {0.2}, Decay(0.02, 0.16, 1.5)), 0.25, 0.14);
  return b;
}

Buffer Step(dsp::Rng& rng) { // a footstep: the heel's tap, a thud, a little grit under the sole
  Buffer b = Click(rng, 900, 0.004);
  Add(b, Partials(0.09, Sweep(110, 60, 0.08), {0.3, 0.1}, Decay(0.002, 0.09)), 1.5);
  Add(b, Noise(rng, 0.07, Pass::Low, Const(1500), 0.8, Decay(0.001, 0.07)), 0.6);
  for (int i = 0; i < 3; ++i) {
    const double at = 0.02 + 0.015 * i + 0.01 * rng.Unit();
    Add(b, Click(rng, 3000 + rng.Below(1500), 0.002), 0.1, at);
  }
  return b;
}

} // namespace

const std::array<Recipe, 49> kRecipes{{
    {"Magic", -3, Magic},         {"Hit", -2, Hit},             {"Klettern", -8, ClimbHigh},
    {"Schuss", -1.5, Shot},       {"Sprung", -6, Jump},         {"Fire", -5, Torch},
    {"Groovy", -4, Groovy},       {"kletter2", -8, ClimbLow},   {"loadclip", -4, LoadClip},
    {"rocket", -2, BottleRocket}, {"implosion", -2, Implosion}, {"Bearhit", -2, BearHit},
    {"Bear", -2, Bear},           {"Koboldhit", -2, GoblinHit}, {"Kobold", -3, Goblin},
    {"Vogelhit", -2, BirdHit},    {"Vogel", -2, Bird},          {"SteinieUP", -3, StoneUp},
    {"SteinieDown", -3, StoneDown}, {"Energy", -3, Energy},     {"Dead", -1.5, Dead},
    {"Fireball", -3, Fireball},   {"Frogsmall", -2.5, FrogSmall}, {"Frogbig", -3, FrogBig},
    {"Biene", -4, Bee},           {"klirr", -2, Klirr},         {"click", -9, Click26},
    {"Bat", -5, Bat},             {"crystal", -3, Crystal},     {"Rumpel", -1.5, Rumble},
    {"Slurp", -3, Slurp},         {"Blub", -6, Blub},           {"Lock", -3, Lock},
    {"Mach", -3, Machinery},      {"Switch", -3, Switch},       {"Schepper", -2, Schepper},
    {"Ammo", -3, Ammo},           {"Map", -4, MapPaper},        {"Splatter", -2, Splatter},
    {"ScorpionHit", -2, ScorpionHit}, {"Scorpion", -2.5, Scorpion}, {"Groovy", -5, Refusal},
    {"Beep", -6, Beep},           {"Drop", -4, Drop},           {"Chainsaw", -2, Chainsaw},
    {"Rat", -4, Rat},             {"Rathit", -3, RatHit},       {"Boooo", -2, Boooo},
    {"Step", -7, Step},
}};

} // namespace sfx
