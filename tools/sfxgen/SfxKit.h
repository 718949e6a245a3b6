// Layers the sound-effect recipes are built from: tones, filtered noise, struck modes, vocal calls.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "Dsp.h"

namespace sfx {

using dsp::Buffer;
using Curve = std::function<double(double t)>; // a value over time in seconds

// Effects are synthesised at twice the rate of their files and filtered down (sfxgen's main): whatever an
// oscillator folds back above the files' band is cut away with the band.
inline constexpr int kFileRate = 44100;
inline constexpr int kRate = 2 * kFileRate; // the rate the recipes are rendered at
inline constexpr double kBandTop = 16000;   // the files hold nothing above this (but the filter's skirt)

inline Curve Const(double v) {
  return [v](double) { return v; };
}
// From a to b over `seconds`, exponential (pitch-like) when both are positive.
inline Curve Sweep(double a, double b, double seconds) {
  return [=](double t) {
    const double u = std::clamp(t / seconds, 0.0, 1.0);
    return a > 0 && b > 0 ? a * std::pow(b / a, u) : a + (b - a) * u;
  };
}
inline Curve Decay(double attack, double length, double curve = 3.0) {
  return [=](double t) { return dsp::Env(t, attack, length, curve); };
}

// Straight lines through (time, value) points, held flat before the first and after the last.
struct Point {
  double t, v;
};
inline Curve Path(std::vector<Point> points) {
  return [points = std::move(points)](double t) {
    if (t <= points.front().t) return points.front().v;
    for (std::size_t i = 1; i < points.size(); ++i)
      if (t < points[i].t) return points[i - 1].v + (points[i].v - points[i - 1].v) * (t - points[i - 1].t) / (points[i].t - points[i - 1].t);
    return points.back().v;
  };
}
// A factor swinging around 1 by `semitones` either way, `hz` times a second.
inline Curve Vibrato(double hz, double semitones) {
  return [=](double t) { return std::pow(2.0, semitones / 12.0 * std::sin(2 * dsp::kPi * hz * t)); };
}
inline Curve Product(Curve a, Curve b) {
  return [a = std::move(a), b = std::move(b)](double t) { return a(t) * b(t); };
}
// A factor that drifts at random around 1 by up to `semitones`, eased between new values `hz` times a second:
// a pitch that never holds quite still, an engine's uneven revs.
inline Curve Wobble(dsp::Rng& rng, double seconds, double hz, double semitones) {
  std::vector<double> points(static_cast<std::size_t>(seconds * hz) + 2);
  for (double& p : points) p = std::pow(2.0, semitones / 12.0 * rng.Uniform());
  return [points, hz](double t) {
    const double x = std::max(0.0, t * hz);
    const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
    const double eased = 0.5 - 0.5 * std::cos(dsp::kPi * std::min(1.0, x - static_cast<double>(i)));
    return points[i] + (points[i + 1] - points[i]) * eased;
  };
}

inline std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Adds `layer` into `into` starting at `at` seconds, scaled by gain; grows `into` as needed.
inline void Add(Buffer& into, const Buffer& layer, double gain = 1.0, double at = 0.0) {
  const std::size_t offset = Frames(at);
  if (into.size() < offset + layer.size()) into.resize(offset + layer.size(), 0.0f);
  for (std::size_t i = 0; i < layer.size(); ++i) into[offset + i] += static_cast<float>(gain) * layer[i];
}

inline Buffer Tone(double seconds, const Curve& hz, dsp::Wave wave, const Curve& amp) {
  Buffer b(Frames(seconds));
  dsp::Osc osc;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    b[i] = static_cast<float>(amp(t)) * osc.Next(hz(t), wave, kRate);
  }
  return b;
}

enum class Pass { Low, Band, High };

inline Buffer Noise(dsp::Rng& rng, double seconds, Pass pass, const Curve& cutoff, double q, const Curve& amp) {
  Buffer b(Frames(seconds));
  dsp::Svf filter;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const dsp::Svf::Out o = filter.Process(rng.Uniform(), cutoff(t), q, kRate);
    const float v = pass == Pass::Low ? o.low : (pass == Pass::Band ? o.band : o.high);
    b[i] = static_cast<float>(amp(t)) * v;
  }
  return b;
}

struct Mode {
  double hz, gain, decay; // decay: seconds to fall by 60 dB
};

// A struck object: decaying sine partials (bells, glass, metal).
inline Buffer Struck(double seconds, std::initializer_list<Mode> modes, double pitchScale = 1.0) {
  Buffer b(Frames(seconds));
  for (const Mode& m : modes) {
    const double k = std::log(1000.0) / m.decay;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      b[i] += static_cast<float>(m.gain * std::exp(-k * t) * std::sin(2 * dsp::kPi * m.hz * pitchScale * t));
    }
  }
  return b;
}

struct Formant {
  double hz, q, gain;
};

// Raw white noise, for a mouth or a filter to shape.
inline Buffer White(dsp::Rng& rng, double seconds) {
  Buffer b(Frames(seconds));
  for (float& v : b) v = rng.Uniform();
  return b;
}

// A source through parallel formant band-passes, all moved together by `shift`: above 1 the mouth opens,
// below it closes (a vowel gliding, a jaw dropping).
inline Buffer Mouth(const Buffer& source, const std::vector<Formant>& formants, const Curve& shift = Const(1)) {
  Buffer b(source.size());
  std::vector<dsp::Svf> filters(formants.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double s = shift(static_cast<double>(i) / kRate);
    float v = 0;
    for (std::size_t k = 0; k < formants.size(); ++k)
      v += static_cast<float>(formants[k].gain) * filters[k].Band(source[i], formants[k].hz * s, formants[k].q, kRate);
    b[i] = v;
  }
  return b;
}

// Multiplies by an envelope, in place.
inline void Scale(Buffer& b, const Curve& amp) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(amp(static_cast<double>(i) / kRate));
}

// Shapes the sound into beats at `rate` a second (which may change as it goes): each beat opens quickly and
// dies away over `ring` of its length, down to `floor` (a frog's pulsed croak, an engine firing, a throat's rasp).
inline void Beats(Buffer& b, const Curve& rate, double floor, double ring = 0.3) {
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double open = std::min(1.0, phase / 0.06); // not at once: a hard edge every beat would buzz
    b[i] *= static_cast<float>(floor + (1 - floor) * open * std::exp(-phase / ring));
    phase += rate(static_cast<double>(i) / kRate) / kRate;
    if (phase >= 1) phase -= 1;
  }
}

// A creature's voice: a band-limited saw (with breath noise beside it) through its mouth's formants.
struct Voice {
  Curve pitch;            // Hz
  Curve mouth = Const(1); // the formants' shift (see Mouth)
  double breath = 0.15;   // noise beside the saw
  double rasp = 0;        // a rough throat: beats a second, 0 for a smooth voice
};

inline Buffer Utter(dsp::Rng& rng, double seconds, const Voice& voice, const std::vector<Formant>& formants, const Curve& amp) {
  Buffer throat(Frames(seconds));
  dsp::Osc osc;
  for (std::size_t i = 0; i < throat.size(); ++i)
    throat[i] = osc.Next(voice.pitch(static_cast<double>(i) / kRate), dsp::Wave::Saw, kRate) + static_cast<float>(voice.breath) * rng.Uniform();
  Buffer b = Mouth(throat, formants, voice.mouth);
  if (voice.rasp > 0) Beats(b, Const(voice.rasp), 0.25, 0.35);
  Scale(b, amp);
  return b;
}

// Stone on stone: friction that sticks and slips, in bursts at an uneven `slips` a second, through a rough
// resonance at `hz` and a fainter one above it (the formants at 1 Hz, moved by hz).
inline Buffer Scrape(dsp::Rng& rng, double seconds, const Curve& hz, double slips, const Curve& amp) {
  Buffer b = Mouth(White(rng, seconds), {{1, 4, 1}, {2.3, 5, 0.4}}, hz);
  Beats(b, Product(Const(slips), Wobble(rng, seconds, slips, 9)), 0.15, 0.25);
  Scale(b, amp);
  return b;
}

// Amplitude modulation by a raised sine (a flight wavering, wing beats, a squelch).
inline void Pulsate(Buffer& b, double hz, double depth) {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    b[i] *= static_cast<float>(1.0 - depth * (0.5 + 0.5 * std::cos(2 * dsp::kPi * hz * t)));
  }
}

inline Buffer LowPass(Buffer b, double cutoff, double q = 0.707) {
  dsp::Svf f;
  for (float& v : b) v = f.Low(v, cutoff, q, kRate);
  return b;
}

// A band-limited tone: a sine fundamental with a few sine overtones (gains by harmonic number from 2 on),
// each dropped while it would lie above the files' band.
inline Buffer Partials(double seconds, const Curve& hz, std::initializer_list<double> overtones, const Curve& amp) {
  Buffer b(Frames(seconds));
  std::vector<double> phase(overtones.size() + 1, 0.0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, f = hz(t);
    double v = std::sin(2 * dsp::kPi * phase[0]);
    phase[0] += f / kRate;
    std::size_t k = 1;
    for (double gain : overtones) {
      const double fk = f * static_cast<double>(k + 1);
      if (fk < kBandTop) v += gain * std::sin(2 * dsp::kPi * phase[k]);
      phase[k] += fk / kRate;
      ++k;
    }
    b[i] = static_cast<float>(amp(t) * v);
  }
  return b;
}

// The same layer again, quieter and later: a small room answering.
inline void Echo(Buffer& b, double delay, double gain, int repeats = 2) {
  const Buffer dry = b;
  for (int r = 1; r <= repeats; ++r) Add(b, dry, std::pow(gain, r), delay * r);
}

// The sound in a stone hall: a reverb mixed in, the buffer grown by `tail` seconds for it to ring out.
inline Buffer InRoom(const Buffer& dry, double tail, double size, double damping, double mix) {
  dsp::Reverb room(kRate, size, damping, 0);
  Buffer wet(dry.size() + Frames(tail), 0.0f);
  for (std::size_t i = 0; i < wet.size(); ++i) {
    const float x = i < dry.size() ? dry[i] : 0.0f;
    wet[i] = x + static_cast<float>(mix) * room.Process(x, 0.8f);
  }
  return wet;
}

// A sharp transient: a few milliseconds of bright noise.
inline Buffer Click(dsp::Rng& rng, double hz, double length = 0.012) {
  return Noise(rng, length + 0.01, Pass::Band, Const(hz), 2.5, Decay(0.0005, length, 2.0));
}

} // namespace sfx
