// The plans of the eight tracks: key, tempo, styles, and the chords of every section.
#include "Pieces.h"

#include <stdexcept>

namespace music {
namespace {

const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

constexpr unsigned kFull = kMelody | kPad | kBass | kDrums;

// 1: intro and spoken sequences. Slow D minor with a flat-second shadow, bells in the dark.
const Piece kMystery = {
    72, 62, kMinor, BassStyle::Drone, DrumStyle::Soft, ArpStyle::Broken8, Instrument::Strings,
    {
        {'i', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}}, kPad | kBell, 0.2},
        // The speech runs through this section (from 14 s after the intro's start, or 5 s into a later
        // sequence, for about half a minute): pad, low bass and far bells only, nothing in the voices' range.
        {'A', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}, {0, "m"}, {1, ""}, {5, "m"}, {7, "7"}}, kPad | kBass | kBell, 0.22},
        {'B', {{8, "maj7"}, {5, "m7"}, {1, ""}, {7, "sus4"}, {8, ""}, {5, "m"}, {1, ""}, {7, ""}}, kFull | kArp, 0.4},
        {'o', {{0, "m"}, {0, "m"}}, kPad | kBell | kBass, 0.2},
    },
    4.0, 101};

// 2: main menu and score table. A bright C major march with a minor bridge.
const Piece kAdventure = {
    112, 60, kMajor, BassStyle::Octaves, DrumStyle::Rock, ArpStyle::UpDown16, Instrument::Lead,
    {
        {'i', {{0, ""}, {7, ""}, {9, "m"}, {5, ""}}, kPad | kBass | kArp, 0.4},
        {'A', {{0, ""}, {7, ""}, {9, "m"}, {5, ""}, {0, ""}, {7, ""}, {5, ""}, {7, ""}}, kFull, 0.6},
        {'A', {{0, ""}, {7, ""}, {9, "m"}, {5, ""}, {0, ""}, {7, ""}, {5, ""}, {7, ""}}, kFull | kStrings, 0.7},
        {'B', {{9, "m"}, {5, ""}, {0, ""}, {7, ""}, {9, "m"}, {5, ""}, {2, "m"}, {7, "sus4"}}, kFull | kArp, 0.7},
        {'A', {{0, ""}, {7, ""}, {9, "m"}, {5, ""}, {0, ""}, {7, ""}, {5, ""}, {7, ""}}, kFull | kStrings | kArp, 0.85},
        {'C', {{9, "m"}, {4, "m"}, {5, ""}, {0, ""}, {2, "m"}, {9, "m"}, {10, ""}, {7, ""}}, kFull | kStrings, 0.55},
        {'A', {{0, ""}, {7, ""}, {9, "m"}, {5, ""}, {0, ""}, {7, ""}, {5, ""}, {7, ""}}, kFull | kStrings | kArp | kCountermelody, 0.9},
        {'o', {{0, ""}, {5, ""}, {7, "sus4"}, {0, ""}}, kPad | kStrings | kBass, 0.5},
    },
    3.0, 202};

// 3: play. E minor at a running pace: heroic brass over a pulsing bass and a tight four-on-the-floor.
const Piece kPlayRunning = {
    124, 64, kMinor, BassStyle::Pulse8, DrumStyle::Drive, ArpStyle::UpDown16, Instrument::Brass,
    {
        {'i', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}}, kPad | kBass | kArp | kDrums, 0.5},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, "7"}}, kFull, 0.6},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, "7"}}, kFull | kArp, 0.65},
        {'B', {{5, "m"}, {7, "m"}, {8, ""}, {10, ""}, {5, "m"}, {7, "m"}, {8, ""}, {7, "7"}}, kFull | kStrings | kArp, 0.7},
        {'k', {{0, "m"}, {8, ""}, {0, "m"}, {10, ""}}, kPad | kBell | kBass, 0.35},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, "7"}}, kFull | kArp, 0.7},
        {'C', {{8, ""}, {10, ""}, {0, "m"}, {3, ""}, {8, ""}, {10, ""}, {7, "7"}, {7, "7"}}, kFull | kStrings, 0.8},
        {'B', {{5, "m"}, {7, "m"}, {8, ""}, {10, ""}, {5, "m"}, {7, "m"}, {8, ""}, {7, "7"}}, kFull | kStrings | kArp, 0.75},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, "7"}}, kFull | kArp | kCountermelody, 0.85},
        {'o', {{0, "m"}, {0, "m"}}, kPad | kBass, 0.4},
    },
    3.0, 303, DrumKit::Tight};

// 4: play. A harmonic minor in the tombs: a reedy organ, frame drums at half time, a galloping bass.
const Piece kPlayGallop = {
    100, 57, kHarmonicMinor, BassStyle::Gallop, DrumStyle::HalfTime, ArpStyle::Broken8, Instrument::Organ,
    {
        {'i', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}}, kPad | kBass | kDrums, 0.45},
        {'A', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}, {0, "m"}, {10, ""}, {8, ""}, {7, "7"}}, kFull, 0.6},
        {'B', {{5, "m"}, {0, "m"}, {8, ""}, {7, ""}, {5, "m"}, {0, "m"}, {2, "dim"}, {7, "7"}}, kFull | kArp | kStrings, 0.7},
        {'A', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}, {0, "m"}, {10, ""}, {8, ""}, {7, "7"}}, kFull | kArp, 0.7},
        {'k', {{0, "m"}, {8, ""}, {0, "m"}, {7, ""}}, kPad | kBell | kBass, 0.3},
        {'C', {{8, ""}, {10, ""}, {0, "m"}, {3, ""}, {8, ""}, {10, ""}, {7, "sus4"}, {7, ""}}, kFull | kStrings, 0.8},
        {'A', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}, {0, "m"}, {10, ""}, {8, ""}, {7, "7"}}, kFull | kArp | kCountermelody, 0.8},
        {'B', {{5, "m"}, {0, "m"}, {8, ""}, {7, ""}, {5, "m"}, {0, "m"}, {2, "dim"}, {7, "7"}}, kFull | kArp | kStrings, 0.8},
        {'o', {{0, "m"}, {0, "m"}}, kPad | kBass, 0.35},
    },
    3.0, 404, DrumKit::Hands};

// 5: play. D dorian in the jungle: a marimba swinging over a walking bass and brushed drums.
const Piece kPlayWalking = {
    108, 62, kDorian, BassStyle::Walk, DrumStyle::Rock, ArpStyle::Up8, Instrument::Marimba,
    {
        {'i', {{0, "m7"}, {5, "7"}, {0, "m7"}, {5, "7"}}, kPad | kBass | kDrums, 0.45},
        {'A', {{0, "m7"}, {5, "7"}, {0, "m7"}, {5, "7"}, {3, "maj7"}, {10, ""}, {5, ""}, {0, "m"}}, kFull, 0.6},
        {'A', {{0, "m7"}, {5, "7"}, {0, "m7"}, {5, "7"}, {3, "maj7"}, {10, ""}, {5, ""}, {0, "m"}}, kFull | kArp, 0.65},
        {'B', {{8, "maj7"}, {10, ""}, {0, "m"}, {7, "m"}, {8, ""}, {10, ""}, {7, "7"}, {7, "7"}}, kFull | kStrings, 0.7},
        {'C', {{5, "m7"}, {7, "m7"}, {8, ""}, {10, ""}, {5, "m7"}, {7, "m7"}, {0, "m"}, {10, ""}}, kFull | kArp, 0.75},
        {'A', {{0, "m7"}, {5, "7"}, {0, "m7"}, {5, "7"}, {3, "maj7"}, {10, ""}, {5, ""}, {0, "m"}}, kFull | kArp, 0.75},
        {'B', {{8, "maj7"}, {10, ""}, {0, "m"}, {7, "m"}, {8, ""}, {10, ""}, {7, "7"}, {7, "7"}}, kFull | kStrings | kArp, 0.8},
        {'A', {{0, "m7"}, {5, "7"}, {0, "m7"}, {5, "7"}, {3, "maj7"}, {10, ""}, {5, ""}, {0, "m"}}, kFull | kCountermelody, 0.85},
        {'o', {{0, "m7"}, {0, "m7"}}, kPad | kBass, 0.4},
    },
    3.0, 505, DrumKit::Brushes, 1.0 / 6};

// 6: play. C minor at the quickest pace: a biting plucked line over octave bass, a driving climb.
const Piece kPlayDriving = {
    132, 60, kMinor, BassStyle::Octaves, DrumStyle::Drive, ArpStyle::UpDown16, Instrument::Pluck,
    {
        {'i', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}}, kPad | kBass | kDrums | kArp, 0.5},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, ""}}, kFull, 0.65},
        {'B', {{5, "m"}, {8, ""}, {10, ""}, {0, "m"}, {5, "m"}, {8, ""}, {7, "sus4"}, {7, "7"}}, kFull | kStrings | kArp, 0.75},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, ""}}, kFull | kArp, 0.7},
        {'k', {{0, "m"}, {8, ""}, {0, "m"}, {10, ""}}, kPad | kBell | kBass, 0.35},
        {'B', {{5, "m"}, {8, ""}, {10, ""}, {0, "m"}, {5, "m"}, {8, ""}, {7, "sus4"}, {7, "7"}}, kFull | kStrings | kArp, 0.8},
        {'C', {{8, ""}, {10, ""}, {0, "m"}, {0, "m"}, {8, ""}, {10, ""}, {7, ""}, {7, ""}}, kFull | kStrings, 0.9},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, ""}}, kFull | kArp, 0.85},
        {'A', {{0, "m"}, {8, ""}, {3, ""}, {10, ""}, {0, "m"}, {8, ""}, {10, ""}, {7, ""}}, kFull | kArp | kCountermelody, 0.9},
        {'o', {{0, "m"}, {8, ""}, {7, ""}, {0, "m"}}, kPad | kBass, 0.4},
    },
    3.0, 606};

// 7: game over. One sad phrase falling to the tonic over A minor.
const Piece kGameOver = {
    66, 57, kHarmonicMinor, BassStyle::Drone, DrumStyle::Soft, ArpStyle::Broken8, Instrument::Strings,
    {
        {'s', {{0, "m"}, {8, ""}, {5, "m"}, {7, ""}, {0, "m"}}, kMelody | kPad | kBass | kBell, 0.4, false,
         {{0, 3, 76}, {3, 1, 74}, {4, 2, 72}, {6, 2, 69}, {8, 2, 74}, {10, 1, 77}, {11, 1, 76}, {12, 2, 74}, {14, 2, 68}, {16, 4, 69}}},
    },
    2.4, 707};

// 8: the stage map. Toms and a sixteenth pulse swell under a climbing line to the dominant.
const Piece kStageMap = {
    126, 57, kHarmonicMinor, BassStyle::Pulse16, DrumStyle::Toms, ArpStyle::UpDown16, Instrument::Strings,
    {
        {'m', {{0, "m"}, {0, "m"}, {8, ""}, {7, "sus4"}, {7, "7"}}, kMelody | kPad | kBass | kArp | kDrums | kStrings, 0.9, true,
         {{0, 2, 69}, {2, 2, 71}, {4, 2, 72}, {6, 2, 74}, {8, 2, 76}, {10, 2, 77}, {12, 4, 76}, {16, 2, 80}, {18, 2, 81}}},
    },
    0.8, 808};

const Piece* const kPieces[] = {&kMystery, &kAdventure, &kPlayRunning, &kPlayGallop, &kPlayWalking, &kPlayDriving, &kGameOver, &kStageMap};

} // namespace

const Piece& PieceFor(int track) {
  if (track < 1 || track > 8) throw std::out_of_range("no track " + std::to_string(track));
  return *kPieces[track - 1];
}

} // namespace music
