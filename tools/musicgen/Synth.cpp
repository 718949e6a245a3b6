// Voices of the synthesiser: subtractive leads, pads and basses, FM bells, synthetic drums.
#include "Synth.h"

#include <array>

namespace music {
namespace {

using dsp::Wave;

struct Patch {
  Wave wave1, wave2;
  double detuneCents;  // second oscillator against the first
  double mix2;         // level of the second oscillator
  double octave2;      // second oscillator's octave shift
  double attack, decay, sustain, release;
  double cutoff, cutoffEnv, cutoffDecay, resonance; // filter: base Hz, added Hz at the onset, decay s
  double vibratoDepth, vibratoDelay;                // semitones, seconds before it sets in
  double pan;          // -1 left .. 1 right
  double reverb;       // send level
  double gain;
  double fmRatio = 0;  // non-zero: a two-operator FM voice instead (modulator ratio, index, index fade per s)
  double fmIndex = 0, fmFade = 0;
};

// Instruments in the order of Instrument; drums have their own renderers below.
const Patch kPatches[] = {
    /* Lead    */ {Wave::Saw, Wave::Pulse25, 7, 0.5, 0, 0.02, 0.3, 0.7, 0.25, 1400, 2200, 0.35, 1.2, 0.18, 0.35, 0.1, 0.30, 0.38},
    /* Pad     */ {Wave::Saw, Wave::Saw, 12, 0.9, 0, 0.8, 1.0, 0.8, 1.2, 900, 500, 1.5, 0.8, 0.05, 0.5, 0.0, 0.55, 0.08},
    /* Bass    */ {Wave::Saw, Wave::Square, 0, 0.6, -1, 0.005, 0.25, 0.6, 0.08, 300, 900, 0.12, 1.5, 0, 0, 0.0, 0.05, 0.26},
    /* Arp     */ {Wave::Square, Wave::Triangle, 3, 0.5, 1, 0.003, 0.18, 0.0, 0.1, 1200, 2500, 0.12, 1.4, 0, 0, -0.35, 0.35, 0.16},
    /* Bell    */ {Wave::Sine, Wave::Sine, 0, 0, 0, 0.003, 2.5, 0.0, 1.5, 8000, 0, 1, 0.7, 0, 0, 0.3, 0.6, 0.22, 3.5, 3.0, 3.0},
    /* Strings */ {Wave::Saw, Wave::Saw, 9, 0.8, 0, 0.25, 0.6, 0.85, 0.6, 1800, 600, 0.8, 0.7, 0.12, 0.2, -0.2, 0.5, 0.20},
    // The play tracks' leads, one each: a reedy organ, a plucked string, a swelling brass, a wooden marimba.
    /* Organ   */ {Wave::Square, Wave::Sine, 4, 0.7, 1, 0.012, 0.2, 0.9, 0.09, 2600, 400, 0.2, 0.8, 0.06, 0.0, 0.1, 0.35, 0.26},
    /* Pluck   */ {Wave::Saw, Wave::Square, 5, 0.4, 0, 0.002, 0.35, 0.0, 0.18, 500, 5200, 0.09, 1.3, 0, 0, 0.1, 0.3, 0.42},
    /* Brass   */ {Wave::Saw, Wave::Saw, 6, 0.8, 0, 0.06, 0.3, 0.75, 0.16, 700, 2600, 0.28, 1.0, 0.15, 0.3, 0.1, 0.3, 0.30},
    /* Marimba */ {Wave::Sine, Wave::Sine, 0, 0, 0, 0.002, 0.5, 0.0, 0.3, 8000, 0, 1, 0.7, 0, 0, 0.1, 0.3, 0.42, 4.0, 2.2, 14.0},
};

// How each kit's drums sound: kick (resting pitch, sweep, its speed, length), snare (tone Hz, tone level, noise
// band Hz and Q, length) and hat (cutoff Hz, length).
struct Kit {
  double kickHz, kickSweep, kickSpeed, kickLength;
  double snareHz, snareTone, snareNoiseHz, snareQ, snareLength;
  double hatHz, hatLength;
};
const Kit kKits[] = {
    /* Studio  */ {45, 110, 30, 0.35, 190, 0.6, 3500, 0.6, 0.25, 8000, 0.05},
    /* Tight   */ {55, 170, 48, 0.22, 240, 0.4, 5200, 0.9, 0.14, 10000, 0.03},
    /* Hands   */ {62, 55, 12, 0.45, 330, 0.9, 1800, 1.8, 0.20, 5500, 0.07}, // frame drums: a low doum, a bright tek
    /* Brushes */ {42, 70, 20, 0.40, 170, 0.25, 2400, 0.5, 0.40, 6500, 0.12},
};

double Hz(double midi) { return dsp::NoteHz(midi); }

// One melodic note into the stereo buffer.
void RenderTone(dsp::Buffer& out, dsp::Buffer& send, const Note& n, const Patch& p, dsp::Rng& rng) {
  const double total = n.length + p.release;
  const std::size_t first = static_cast<std::size_t>(n.start * kRate);
  const std::size_t frames = static_cast<std::size_t>(total * kRate);
  dsp::Osc o1(rng.Unit()), o2(rng.Unit()), o3(rng.Unit());
  dsp::Svf filter;
  const double f = Hz(n.pitch);
  const double detune = std::pow(2.0, p.detuneCents / 1200.0) * std::pow(2.0, p.octave2);
  const float left = static_cast<float>(std::sqrt(0.5 * (1 - p.pan))), right = static_cast<float>(std::sqrt(0.5 * (1 + p.pan)));
  const bool fm = p.fmRatio > 0;
  for (std::size_t i = 0; i < frames && first + i < out.size() / 2; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double vib = t > p.vibratoDelay ? p.vibratoDepth * std::min(1.0, (t - p.vibratoDelay) * 2) * std::sin(2 * dsp::kPi * 5.2 * t) : 0;
    const double freq = f * std::pow(2.0, vib / 12.0);
    double v;
    if (fm) { // two-operator FM: a clear tone whose brightness dies away
      const double index = p.fmIndex * std::exp(-t * p.fmFade);
      const float mod = o2.Next(freq * p.fmRatio, Wave::Sine, kRate);
      v = std::sin(2 * dsp::kPi * freq * t + index * mod);
    } else {
      v = o1.Next(freq, p.wave1, kRate) + p.mix2 * o2.Next(freq * detune, p.wave2, kRate);
      if (&p == &kPatches[static_cast<int>(Instrument::Pad)]) v += 0.7 * o3.Next(freq / detune, Wave::Saw, kRate);
      const double cutoff = p.cutoff + p.cutoffEnv * n.velocity * std::exp(-t / p.cutoffDecay);
      v = filter.Low(static_cast<float>(v), std::min(cutoff, 16000.0), p.resonance, kRate);
    }
    const double env = dsp::Adsr(t, n.length, p.attack, p.decay, p.sustain, p.release);
    const float s = static_cast<float>(v * env * n.velocity * p.gain);
    out[2 * (first + i)] += s * left;
    out[2 * (first + i) + 1] += s * right;
    send[first + i] += s * static_cast<float>(p.reverb);
  }
}

// Drums: each a short synthetic hit; pan and reverb send fixed per kind.
void RenderDrum(dsp::Buffer& out, dsp::Buffer& send, const Note& n, const Kit& kit, dsp::Rng& rng) {
  double length = 0.3, pan = 0, reverb = 0.1;
  switch (n.instrument) {
  case Instrument::Kick: length = kit.kickLength; break;
  case Instrument::Snare: length = kit.snareLength; reverb = 0.25; break;
  case Instrument::Hat: length = kit.hatLength; pan = 0.3; break;
  case Instrument::Tom: length = 0.4; pan = -0.25; reverb = 0.2; break;
  case Instrument::Shaker: length = 0.08; pan = -0.4; break;
  case Instrument::Crash: length = 2.0; pan = -0.2; reverb = 0.3; break;
  default: break;
  }
  const std::size_t first = static_cast<std::size_t>(n.start * kRate);
  const std::size_t frames = static_cast<std::size_t>(length * kRate);
  const float left = static_cast<float>(std::sqrt(0.5 * (1 - pan))), right = static_cast<float>(std::sqrt(0.5 * (1 + pan)));
  dsp::Svf filter;
  double phase = 0;
  for (std::size_t i = 0; i < frames && first + i < out.size() / 2; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    switch (n.instrument) {
    case Instrument::Kick: {
      phase += (kit.kickHz + kit.kickSweep * std::exp(-t * kit.kickSpeed)) / kRate;
      v = 0.75 * std::sin(2 * dsp::kPi * phase) * dsp::Env(t, 0.002, length, 2.5);
      break;
    }
    case Instrument::Snare: {
      phase += (kit.snareHz - 40 * t) / kRate;
      const double tone = kit.snareTone * std::sin(2 * dsp::kPi * phase) * std::exp(-t * 25);
      v = tone + 0.9 * filter.Band(rng.Uniform(), kit.snareNoiseHz, kit.snareQ, kRate) * dsp::Env(t, 0.001, length, 3);
      break;
    }
    case Instrument::Hat:
      v = 0.35 * filter.High(rng.Uniform(), kit.hatHz, 0.9, kRate) * dsp::Env(t, 0.001, length, 3);
      break;
    case Instrument::Shaker:
      v = 0.25 * filter.Band(rng.Uniform(), 6000, 1.2, kRate) * dsp::Env(t, 0.02, length, 2);
      break;
    case Instrument::Tom: {
      phase += Hz(n.pitch) * (1 + 0.5 * std::exp(-t * 20)) / kRate;
      v = 0.7 * std::sin(2 * dsp::kPi * phase) * dsp::Env(t, 0.002, length, 3);
      break;
    }
    case Instrument::Crash:
      v = 0.22 * filter.High(rng.Uniform(), 5000, 0.7, kRate) * dsp::Env(t, 0.002, length, 2.5);
      break;
    default: break;
    }
    const float s = static_cast<float>(v * n.velocity);
    out[2 * (first + i)] += s * left;
    out[2 * (first + i) + 1] += s * right;
    send[first + i] += s * static_cast<float>(reverb);
  }
}

} // namespace

dsp::Buffer Render(const Score& score, unsigned seed) {
  const std::size_t frames = static_cast<std::size_t>(score.length * kRate);
  dsp::Buffer out(frames * 2, 0.0f), send(frames, 0.0f);
  dsp::Rng rng(seed);
  for (const Note& n : score.notes) {
    if (n.instrument >= Instrument::Kick)
      RenderDrum(out, send, n, kKits[static_cast<int>(score.kit)], rng);
    else
      RenderTone(out, send, n, kPatches[static_cast<int>(n.instrument)], rng);
  }
  // A room shared by all instruments, slightly different on each side for width.
  dsp::Reverb roomLeft(kRate, 1.3, 0.35, 0), roomRight(kRate, 1.3, 0.35, 23);
  for (std::size_t i = 0; i < frames; ++i) {
    out[2 * i] += 0.5f * roomLeft.Process(send[i], 0.84f);
    out[2 * i + 1] += 0.5f * roomRight.Process(send[i], 0.84f);
  }
  dsp::RemoveDc(out, kRate, 2);
  // Gentle saturation keeps rare peaks round before the final level is set.
  const float peak = dsp::Peak(out);
  if (peak > 0)
    for (float& v : out) v = std::tanh(1.2f * v / peak) / std::tanh(1.2f);
  dsp::FadeEdges(out, kRate, 0.01, std::max(score.fadeOut, 0.05), 2);
  dsp::NormalizePeak(out, -2.0); // headroom for the encoder's overshoot
  return out;
}

} // namespace music
