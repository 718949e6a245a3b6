// The composer: turns a piece's plan (key, tempo, chords per section, styles) into a score.
#pragma once
#include <vector>

#include "Score.h"

namespace music {

struct Chord {
  int root;         // semitones above the key's tonic
  const char* type; // "", "m", "7", "m7", "maj7", "sus4", "dim"
};

enum Layer : unsigned {
  kMelody = 1, kPad = 2, kBass = 4, kArp = 8, kDrums = 16, kBell = 32, kStrings = 64, kCountermelody = 128,
};

enum class BassStyle { Drone, Pulse8, Octaves, Gallop, Walk, Pulse16 };
enum class DrumStyle { Soft, Rock, Drive, HalfTime, Toms };
enum class ArpStyle { Up8, UpDown16, Broken8 };

struct WrittenNote {
  double beat;   // from the start of the section
  double beats;  // length
  int pitch;     // MIDI
};

struct Section {
  char label;                // sections with the same label share their melody
  std::vector<Chord> chords; // one per bar
  unsigned layers;
  double energy;             // 0..1, loudness and density
  bool crescendo = false;    // louder bar by bar, a fill at the end
  std::vector<WrittenNote> melody = {}; // written out instead of composed
};

struct Piece {
  double bpm;
  int tonic;                 // MIDI note of the key
  std::vector<int> scale;    // semitones of the mode, from the tonic
  BassStyle bass;
  DrumStyle drums;
  ArpStyle arp;
  Instrument lead;           // the melody's instrument
  std::vector<Section> sections;
  double tail;               // seconds after the last bar: the final chord rings out
  unsigned seed;
  DrumKit kit = DrumKit::Studio;
  double swing = 0;          // beats an off-beat eighth comes late (1/6: triplet swing); 0 plays straight
};

Score Compose(const Piece& piece);

} // namespace music
