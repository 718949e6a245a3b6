// Composition: voiced chords, bass lines, arpeggios and drums by style, and melodies built from
// repeated rhythm cells over chord tones, phrased in four-bar halves that end on a cadence.
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Dsp.h"

namespace music {
namespace {

// Turns a piece into a score of timed notes, section by section and bar by bar. Chords are
// semitone offsets from the tonic; voicing, melody, bass and arpeggio each place them in their own
// range. A melody is composed once per section label and kept for its repeats, while the
// accompaniment is generated anew for each bar. Every note passes through Add, which applies the
// swing, and all random choices draw on one seeded generator, so adding or reordering a draw
// changes the music after it.
std::vector<int> ChordTones(const Chord& c) {
  const std::string t = c.type;
  // A type not listed below stays a major triad. Root 9 with "m" gives 9, 12, 16: offsets may pass
  // 12, as callers compare by pitch class.
  std::vector<int> iv = {0, 4, 7};
  if (t == "m") iv = {0, 3, 7};
  if (t == "7") iv = {0, 4, 7, 10};
  if (t == "m7") iv = {0, 3, 7, 10};
  if (t == "maj7") iv = {0, 4, 7, 11};
  if (t == "sus4") iv = {0, 5, 7};
  if (t == "dim") iv = {0, 3, 6};
  for (int& i : iv) i += c.root;
  return iv;
}

// The remainder is taken twice because % keeps the sign: pitch 57, tonic 60, class 7 gives -10,
// which becomes 2 and is no match.
bool InPitchClasses(int pitch, const std::vector<int>& classes, int tonic) {
  for (int c : classes)
    if (((pitch - tonic - c) % 12 + 12) % 12 == 0) return true;
  return false;
}

// All pitches in [lo, hi] whose class is among `classes` (relative to tonic).
std::vector<int> PitchesIn(const std::vector<int>& classes, int tonic, int lo, int hi) {
  std::vector<int> out;
  // The ascending order matters: MelodyFor and Embellish move along the scale by index.
  for (int p = lo; p <= hi; ++p)
    if (InPitchClasses(p, classes, tonic)) out.push_back(p);
  return out;
}

// The chord's tones between lo and hi closest to the previous voicing (smooth voice leading).
std::vector<int> Voice(const Chord& c, int tonic, const std::vector<int>& previous, int lo, int hi) {
  const std::vector<int> tones = ChordTones(c);
  std::vector<int> best;
  int bestCost = 1 << 30;
  // Each inversion starts on a different chord tone and stacks the others upwards, each at the
  // next pitch of its class. With tonic 60 and lo 55, the third inversion of a major triad is 55,
  // 60, 64.
  for (int inversion = 0; inversion < static_cast<int>(tones.size()); ++inversion) {
    for (int base = lo; base <= lo + 12; ++base) {
      if (!InPitchClasses(base, {tones[static_cast<std::size_t>(inversion)]}, tonic)) continue;
      std::vector<int> v = {base};
      for (std::size_t k = 1; k < tones.size(); ++k) {
        int p = v.back() + 1;
        while (!InPitchClasses(p, {tones[(static_cast<std::size_t>(inversion) + k) % tones.size()]}, tonic)) ++p;
        v.push_back(p);
      }
      if (v.back() > hi) continue;
      int cost = 0;
      // The first chord is drawn to the middle of the range: for 55 to 74 that is 64, so 60, 64,
      // 67 costs 7 and beats 55, 60, 64 at 13. Later chords are measured note by note against the
      // previous one; a fourth note after a triad is compared with its top note.
      for (std::size_t k = 0; k < v.size(); ++k) cost += previous.empty() ? std::abs(v[k] - (lo + hi) / 2) : std::abs(v[k] - previous[std::min(k, previous.size() - 1)]);
      if (cost < bestCost) {
        bestCost = cost;
        best = v;
      }
    }
  }
  // Empty when no inversion fits under hi; the next chord then starts from the middle again.
  return best;
}

// Gaps between notes are rests: {0, 4}, {6, 2} leaves sixteenths 4 and 5 silent.
struct Cell {
  std::vector<std::pair<int, int>> notes; // (start, length) in sixteenths within a bar
};

// Rhythm cells: calmer ones first, busier ones later; energy picks from the front or the back.
const std::vector<Cell> kCells = {
    {{{0, 8}, {8, 8}}},
    {{{0, 12}, {12, 4}}},
    {{{0, 6}, {6, 2}, {8, 8}}},
    {{{0, 4}, {4, 4}, {8, 8}}},
    {{{0, 3}, {3, 3}, {6, 2}, {8, 8}}},
    {{{0, 4}, {6, 2}, {8, 4}, {12, 4}}},
    {{{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}},
    {{{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}},
};
// Ends at sixteenth 12, leaving a beat of rest after the close.
const Cell kCadence = {{{0, 12}}};
const Cell kCadenceLead = {{{0, 4}, {4, 12}}};

// For one Run only: the score and the repeat counts build up in the members. The piece is held by
// reference and must outlive the composer.
class Composer {
public:
  explicit Composer(const Piece& piece) : p_(piece), rng_(piece.seed), beat_(60.0 / piece.bpm), bar_(4 * beat_) {}

  Score Run() {
    double at = 0;
    // Carried across section borders, so the first chord of a section also moves smoothly from the
    // last one.
    std::vector<int> padVoice;
    for (const Section& s : p_.sections) {
      std::vector<WrittenNote> melody = s.melody.empty() ? MelodyFor(s) : s.melody;
      // The second, fourth and later even occurrences of a label are embellished. This changes a
      // copy, so the next odd one is plain again; written melodies are neither counted nor
      // altered.
      if (s.melody.empty() && occurrences_[s.label]++ % 2 == 1) melody = Embellish(melody);
      for (std::size_t b = 0; b < s.chords.size(); ++b) {
        const double t = at + static_cast<double>(b) * bar_;
        // Over four bars at energy 0.8 a crescendo runs from 0.53 in the first to the full 0.8 in
        // the last.
        const double energy = s.crescendo ? s.energy * (0.55 + 0.45 * static_cast<double>(b + 1) / static_cast<double>(s.chords.size())) : s.energy;
        const Chord& chord = s.chords[b];
        const bool last = b + 1 == s.chords.size();
        // Voiced even when neither pad nor strings play, so that a later layer enters from the
        // right position.
        padVoice = Voice(chord, p_.tonic, padVoice, p_.tonic - 5, p_.tonic + 14);
        if (s.layers & kPad)
          for (int n : padVoice) Add(Instrument::Pad, t, bar_ * 0.98, n, 0.55 + 0.3 * energy);
        if (s.layers & kStrings)
          for (int n : padVoice) Add(Instrument::Strings, t, bar_ * 0.95, n + 12, 0.3 + 0.3 * energy);
        if (s.layers & kBass) Bass(chord, t, energy);
        if (s.layers & kArp) Arp(chord, t, energy);
        if (s.layers & kBell) Bells(chord, t, energy);
        if (s.layers & kDrums) Drums(t, energy, b == 0, last, s.crescendo);
      }
      for (const WrittenNote& n : melody) {
        const double start = at + n.beat * beat_;
        if (s.layers & kMelody) Add(p_.lead, start + Humanise(), n.beats * beat_ * 0.92, n.pitch, 0.55 + 0.35 * s.energy);
        if (s.layers & kCountermelody) Add(Instrument::Bell, start, n.beats * beat_, n.pitch + 12, 0.35);
      }
      // The chords alone set a section's length; a written melody does not extend it.
      at += static_cast<double>(s.chords.size()) * bar_;
    }
    score_.length = at + p_.tail;
    score_.fadeOut = std::min(2.0, p_.tail);
    score_.kit = p_.kit;
    return score_;
  }

private:
  void Add(Instrument i, double start, double length, double pitch, double velocity) {
    // Swing is applied here and not in the layers, so that notes written on the same step stay
    // together.
    score_.notes.push_back({i, std::max(0.0, Swung(start)), length, pitch, std::clamp(velocity, 0.0, 1.0)});
  }
  // The groove: off-beat eighths come late by the piece's swing, odd sixteenths by half of it.
  double Swung(double start) const {
    if (p_.swing <= 0) return start;
    // Sections start on whole bars, so sixteenths counted from the start of the piece match those
    // within the bar.
    const double steps = start / (beat_ / 4);
    const long k = std::lround(steps);
    // Tolerates a twentieth of a sixteenth, 6.25 ms at 120 bpm, so a slightly shifted note still
    // swings. Notes off the grid, such as triplets, stay where they are.
    if (std::fabs(steps - static_cast<double>(k)) > 0.05) return start;
    if (k % 4 == 2) return start + p_.swing * beat_;
    if (k % 2 == 1) return start + p_.swing * beat_ / 2;
    return start;
  }
  double Humanise() { return 0.004 * rng_.Uniform(); }

  std::vector<WrittenNote> MelodyFor(const Section& s) {
    auto found = melodies_.find(s.label);
    // The first section of a label settles the melody; later ones reuse it without drawing random
    // numbers.
    if (found != melodies_.end()) return found->second;
    std::vector<WrittenNote> notes;
    const int lo = p_.tonic + 5, hi = p_.tonic + 21;
    const std::vector<int> scale = PitchesIn(p_.scale, p_.tonic, lo, hi);
    // Opens on the chord tone nearest to the fifth or the octave above the tonic.
    int pitch = Nearest(PitchesIn(ChordTones(s.chords[0]), p_.tonic, lo, hi), p_.tonic + 7 + 5 * rng_.Below(2));
    // Two cells per phrase, chosen by the section's energy, repeated so the ear can follow.
    const int span = static_cast<int>(kCells.size()) - 3;
    // With eight cells span is 5, so the highest choice, base + 2, is still the last cell. Energy
    // 0.5 gives base 2: the first cell comes from 2 to 4, the second from 1 to 3.
    const int base = std::clamp(static_cast<int>(s.energy * span), 0, span);
    const Cell& a = kCells[static_cast<std::size_t>(base + rng_.Below(3))];
    const Cell& b = kCells[static_cast<std::size_t>(std::clamp(base + rng_.Below(3) - 1, 0, static_cast<int>(kCells.size()) - 1))];
    for (std::size_t bar = 0; bar < s.chords.size(); ++bar) {
      const std::vector<int> chordPitches = PitchesIn(ChordTones(s.chords[bar]), p_.tonic, lo, hi);
      // The answering phrase opens as the first one did: the section's motif, fitted to its chords.
      if (bar % 8 >= 4 && bar % 8 < 6) {
        const double from = static_cast<double>(bar - 4) * 4;
        for (std::size_t k = 0; k < notes.size(); ++k) {
          // A copy, because push_back below may move the vector's storage. The loop also meets the
          // notes it appends, but they lie 16 beats later and fail the range test.
          const WrittenNote n = notes[k];
          if (n.beat < from || n.beat >= from + 4) continue;
          const bool strong = std::fmod(n.beat, 2.0) == 0 || n.beats >= 1.5;
          // Only strong notes that clash with the new chord move. The result stays in pitch, from
          // which the next bar goes on.
          pitch = strong && !InPitchClasses(n.pitch, ChordTones(s.chords[bar]), p_.tonic) ? Nearest(chordPitches, n.pitch) : n.pitch;
          notes.push_back({n.beat + 16, n.beats, pitch});
        }
        continue;
      }
      const bool cadence = bar % 4 == 3;
      const bool final = bar + 1 == s.chords.size();
      // The fourth bar leads on into the answer, while the eighth, or a fourth bar that ends the
      // section, closes with one long note. A section ending on another bar gets no cadence.
      const Cell& cell = cadence ? (bar % 8 == 7 || final ? kCadence : kCadenceLead) : (bar % 2 == 0 ? a : b);
      // Rise through the phrase's first half, fall towards its cadence.
      const int direction = bar % 4 < 2 ? 1 : -1;
      for (std::size_t k = 0; k < cell.notes.size(); ++k) {
        const auto [start, length] = cell.notes[k];
        // The same test as for copied notes, here in sixteenths: beats 1 and 3, or at least a beat
        // and a half long.
        const bool strong = start % 8 == 0 || length >= 6;
        const bool closing = cadence && k + 1 == cell.notes.size();
        // Mostly steps along the scale, sometimes a skip, rarely a leap; a turn now and then.
        const int step = 1 + (rng_.Below(4) == 0 ? 1 : 0) + (rng_.Below(10) == 0 ? 2 : 0);
        const int turn = rng_.Below(5) == 0 ? -1 : 1;
        // A step covers one to four scale degrees, and a turn reverses the phrase's direction. The
        // clamp below holds the line at the ends of the scale.
        const int index = IndexOf(scale, pitch) + direction * turn * step;
        const int target = scale[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(scale.size()) - 1))];
        if (closing) {
          // The phrase closes on the chord's root (the second phrase of eight bars on the tonic).
          std::vector<int> roots = PitchesIn({s.chords[bar].root}, p_.tonic, lo, hi);
          // With tonic 60 the range is 65 to 81, so the only tonic to close on is 72.
          if (bar % 8 == 7 || final) roots = PitchesIn({0}, p_.tonic, lo, hi);
          pitch = Nearest(roots.empty() ? chordPitches : roots, target);
        } else if (strong) {
          // Leaves out the current pitch, so that a strong note moves on instead of repeating it.
          std::vector<int> fresh;
          for (int c : chordPitches)
            if (c != pitch) fresh.push_back(c);
          pitch = Nearest(fresh.empty() ? chordPitches : fresh, target);
        } else {
          pitch = target;
        }
        notes.push_back({static_cast<double>(bar) * 4 + start / 4.0, length / 4.0, pitch});
      }
    }
    melodies_[s.label] = notes;
    return notes;
  }

  // A repeat sounds fresher with turns: a long note outside the cadences dips to its upper
  // neighbour and back in its last beat.
  std::vector<WrittenNote> Embellish(const std::vector<WrittenNote>& melody) const {
    // Reaches beyond the generated melody's top of tonic + 21, so its highest notes still have an
    // upper neighbour.
    const std::vector<int> scale = PitchesIn(p_.scale, p_.tonic, p_.tonic, p_.tonic + 30);
    std::vector<WrittenNote> out;
    for (const WrittenNote& n : melody) {
      const int bar = static_cast<int>(n.beat / 4);
      if (n.beats < 2 || bar % 4 == 3) {
        out.push_back(n);
        continue;
      }
      const int upper = scale[static_cast<std::size_t>(std::min(IndexOf(scale, n.pitch) + 1, static_cast<int>(scale.size()) - 1))];
      // The three parts fill the old length: four beats from beat 4 become three beats, then
      // halves at 7 and 7.5.
      out.push_back({n.beat, n.beats - 1, n.pitch});
      out.push_back({n.beat + n.beats - 1, 0.5, upper});
      out.push_back({n.beat + n.beats - 0.5, 0.5, n.pitch});
    }
    return out;
  }

  // On a tie the lower degree wins, as the scale ascends and only a smaller distance replaces the
  // best.
  static int IndexOf(const std::vector<int>& scale, int pitch) {
    int best = 0;
    for (std::size_t i = 0; i < scale.size(); ++i)
      if (std::abs(scale[i] - pitch) < std::abs(scale[static_cast<std::size_t>(best)] - pitch)) best = static_cast<int>(i);
    return best;
  }

  // Without candidates the target itself comes back.
  static int Nearest(const std::vector<int>& candidates, int target) {
    int best = candidates.empty() ? target : candidates.front();
    for (int c : candidates)
      if (std::abs(c - target) < std::abs(best - target)) best = c;
    return best;
  }

  // Folds the root into 36 to 47 whatever the key: tonic 60 with root 7 goes from 67 to 43.
  int BassRoot(const Chord& c) const {
    int root = p_.tonic + c.root;
    while (root >= 48) root -= 12;
    while (root < 36) root += 12;
    return root;
  }

  void Bass(const Chord& c, double t, double energy) {
    const int root = BassRoot(c);
    const double v = 0.6 + 0.35 * energy;
    const double e = beat_ / 2, s16 = beat_ / 4;
    switch (p_.bass) {
    case BassStyle::Drone: Add(Instrument::Bass, t, bar_ * 0.97, root, v); break;
    case BassStyle::Pulse8:
      for (int i = 0; i < 8; ++i) Add(Instrument::Bass, t + i * e, e * 0.7, root + (i == 6 ? 7 : 0), v * (i % 2 ? 0.8 : 1));
      break;
    case BassStyle::Pulse16:
      // In the last beat the second and fourth sixteenths jump up an octave.
      for (int i = 0; i < 16; ++i) Add(Instrument::Bass, t + i * s16, s16 * 0.6, root + (i >= 12 && i % 2 ? 12 : 0), v * (i % 4 ? 0.7 : 1));
      break;
    case BassStyle::Octaves:
      for (int i = 0; i < 8; ++i) Add(Instrument::Bass, t + i * e, e * 0.75, root + (i % 2 ? 12 : 0), v * (i % 2 ? 0.8 : 1));
      break;
    case BassStyle::Gallop:
      for (int q = 0; q < 4; ++q) {
        Add(Instrument::Bass, t + q * beat_, e * 0.8, root, v);
        // Each beat is an eighth and two sixteenths; in the last beat the first sixteenth takes
        // the fifth.
        Add(Instrument::Bass, t + q * beat_ + e, s16 * 0.7, root + (q == 3 ? 7 : 0), v * 0.75);
        Add(Instrument::Bass, t + q * beat_ + e + s16, s16 * 0.7, root, v * 0.8);
      }
      break;
    case BassStyle::Walk: {
      const std::vector<int> tones = ChordTones(c);
      // The second step follows the chord, 3 semitones for minor and 4 for major; the others are
      // fixed, except that the last is 10 or 12 at random.
      const int steps[4] = {0, tones[1] - tones[0], 7, 10 + (rng_.Below(2) ? 2 : 0)};
      for (int q = 0; q < 4; ++q) Add(Instrument::Bass, t + q * beat_, beat_ * 0.85, root + steps[q], v * (q % 2 ? 0.8 : 1));
      break;
    }
    }
  }

  void Arp(const Chord& c, double t, double energy) {
    std::vector<int> tones = ChordTones(c);
    for (int& n : tones) n += p_.tonic + 12;
    // The octave on top makes at least four notes, as many as the broken pattern needs.
    tones.push_back(tones.front() + 12);
    const double v = 0.45 + 0.35 * energy;
    const int count = p_.arp == ArpStyle::UpDown16 ? 16 : 8;
    const double step = bar_ / count;
    static const int kBroken[8] = {0, 2, 1, 3, 0, 2, 1, 3};
    for (int i = 0; i < count; ++i) {
      const int n = static_cast<int>(tones.size());
      int index = i % n;
      // Every second pass runs backwards and repeats the turning note: four tones give 0 1 2 3 3 2
      // 1 0.
      if (p_.arp == ArpStyle::UpDown16) index = (i / n) % 2 ? n - 1 - i % n : i % n;
      if (p_.arp == ArpStyle::Broken8) index = kBroken[i] % n;
      Add(Instrument::Arp, t + i * step, step * 0.8, tones[static_cast<std::size_t>(index)], v * (i % 4 ? 0.75 : 1));
    }
  }

  void Bells(const Chord& c, double t, double energy) {
    std::vector<int> tones = ChordTones(c);
    const int picks = 2 + rng_.Below(2);
    for (int i = 0; i < picks; ++i) {
      const int n = p_.tonic + 24 + tones[static_cast<std::size_t>(rng_.Below(static_cast<int>(tones.size())))];
      // Starts on any eighth of the bar, so two bells may coincide and a late one rings into the
      // next bar.
      Add(Instrument::Bell, t + (rng_.Below(8)) * beat_ / 2, beat_ * 2, n, 0.3 + 0.3 * energy);
    }
  }

  void Drums(double t, double energy, bool firstBar, bool lastBar, bool crescendo) {
    const double s16 = beat_ / 4;
    const double v = 0.5 + 0.45 * energy;
    // 16 steps per bar: x hit, o softer hit.
    const char* kick = "x.......x.......";
    const char* snare = "....x.......x...";
    const char* hat = "x.x.x.x.x.x.x.x.";
    const char* shaker = "";
    // A style without a case keeps the patterns above; an empty pattern plays nothing.
    switch (p_.drums) {
    case DrumStyle::Soft: kick = "x.........x....."; snare = ""; hat = ""; shaker = "x.o.x.o.x.o.x.o."; break;
    case DrumStyle::Rock: kick = "x.......x.x....."; break;
    case DrumStyle::Drive: kick = "x...x...x...x..."; hat = "xoxoxoxoxoxoxoxo"; break;
    case DrumStyle::HalfTime: kick = "x......x..x....."; snare = "........x......."; hat = "x.o.x.o.x.o.x.o."; break;
    case DrumStyle::Toms: kick = "x...x...x...x..."; snare = ""; hat = "xoxoxoxoxoxoxoxo"; break;
    }
    auto play = [&](const char* pattern, Instrument i, double level, double pitch) {
      for (int k = 0; pattern[k]; ++k) {
        if (pattern[k] == '.') continue;
        // From step 8 of the last bar, kick and snare make way while hat and shaker keep time.
        if (lastBar && k >= 8 && i != Instrument::Hat && i != Instrument::Shaker) continue; // the fill takes over
        Add(i, t + k * s16 + Humanise(), s16, pitch, v * level * (pattern[k] == 'o' ? 0.6 : 1.0));
      }
    };
    play(kick, Instrument::Kick, 1.0, 0);
    play(snare, Instrument::Snare, 0.9, 0);
    play(hat, Instrument::Hat, 0.7, 0);
    play(shaker, Instrument::Shaker, 0.8, 0);
    if (p_.drums == DrumStyle::Toms)
      for (int k = 0; k < 4; ++k) Add(Instrument::Tom, t + (2 + 4 * k) * s16, s16, p_.tonic - 17 + 2 * k, v * 0.8);
    if (firstBar && energy > 0.5) Add(Instrument::Crash, t, bar_, 0, v * 0.8);
    if (lastBar) { // a fill into the next section, rising on the toms
      const int hits = crescendo || energy > 0.6 ? 8 : 4;
      for (int k = 0; k < hits; ++k) {
        // Eight hits fall on sixteenths, four on eighths, both from the middle of the bar.
        const double at = t + (8 + k * 8.0 / hits) * s16;
        // Above energy 0.6 the snare plays the whole fill; otherwise the toms take every second
        // hit.
        if (k % 2 == 0 || energy > 0.6)
          Add(Instrument::Snare, at, s16, 0, v * (0.6 + 0.05 * k));
        else
          Add(Instrument::Tom, at, s16, p_.tonic - 19 + 2 * k, v * 0.8);
      }
    }
  }

  const Piece& p_;
  dsp::Rng rng_;
  double beat_, bar_;
  Score score_;
  std::map<char, std::vector<WrittenNote>> melodies_;
  std::map<char, int> occurrences_;
};

} // namespace

// Each call gets a fresh composer, so nothing carries over from one piece to the next.
Score Compose(const Piece& piece) { return Composer(piece).Run(); }

} // namespace music
