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

// A voiced call: a saw (with some breath noise) through parallel formant band-passes.
inline Buffer Call(dsp::Rng& rng, double seconds, const Curve& pitch, std::initializer_list<Formant> formants,
                   const Curve& amp, double breath = 0.15, double vibratoHz = 0, double vibratoDepth = 0) {
  Buffer b(Frames(seconds));
  dsp::Osc osc;
  std::vector<dsp::Svf> filters(formants.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double vib = vibratoDepth > 0 ? std::pow(2.0, vibratoDepth / 12.0 * std::sin(2 * dsp::kPi * vibratoHz * t)) : 1.0;
    const float source = osc.Next(pitch(t) * vib, dsp::Wave::Saw, kRate) + static_cast<float>(breath) * rng.Uniform();
    float v = 0;
    std::size_t k = 0;
    for (const Formant& f : formants) v += static_cast<float>(f.gain) * filters[k++].Band(source, f.hz, f.q, kRate);
    b[i] = static_cast<float>(amp(t)) * v;
  }
  return b;
}

// Amplitude modulation by a raised sine (croaks, buzzes, rattles).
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
