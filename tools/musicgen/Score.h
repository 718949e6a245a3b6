// The musical data the composer writes and the synthesiser plays: notes on instruments, in seconds.
#pragma once
#include <string>
#include <vector>

namespace music {

// Melodic voices first, then the drums (the synthesiser tells them apart by that order).
enum class Instrument {
  Lead, Pad, Bass, Arp, Bell, Strings, Organ, Pluck, Brass, Marimba, Kick, Snare, Hat, Tom, Shaker, Crash, Count
};

// The drums' sound: each play track has its own kit.
enum class DrumKit { Studio, Tight, Hands, Brushes };

struct Note {
  Instrument instrument;
  double start;    // seconds
  double length;   // seconds the key is held
  double pitch;    // MIDI note number (ignored by most drums)
  double velocity; // 0..1
};

struct Score {
  std::vector<Note> notes;
  double length = 0;      // seconds until the music ends (reverb tail included)
  double fadeOut = 0;     // seconds of fade at the very end
  DrumKit kit = DrumKit::Studio;
};

} // namespace music
