// Small synthesis kit: deterministic noise, band-limited oscillators, envelopes, filters, reverb.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dsp {

constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

// xorshift32: the same seed gives the same sounds on every build.
class Rng {
public:
  explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float Uniform() { return static_cast<float>(Next() >> 8) / 8388608.0f - 1.0f; } // -1..1
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }          // 0..1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
  std::uint32_t s_;
};

// PolyBLEP correction for a discontinuity at phase 0 (t and dt in cycles).
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// One oscillator; frequency may change every sample.
class Osc {
public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float Next(double freq, Wave wave, double rate) {
    const double dt = std::clamp(freq / rate, 0.0, 0.49);
    const double t = phase_;
    float v = 0;
    switch (wave) {
    case Wave::Sine: v = static_cast<float>(std::sin(2 * kPi * t)); break;
    case Wave::Triangle: v = static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t); break;
    case Wave::Saw: v = static_cast<float>(2 * t - 1) - PolyBlep(t, dt); break;
    case Wave::Square:
    case Wave::Pulse25: {
      const double width = wave == Wave::Square ? 0.5 : 0.25;
      v = (t < width ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 1 - width, 1.0), dt);
      break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return v;
  }

private:
  double phase_;
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
public:
  struct Out {
    float low, band, high;
  };
  Out Process(float x, double cutoff, double q, double rate) {
    const double g = std::tan(kPi * std::clamp(cutoff, 10.0, rate * 0.45) / rate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + g * a1 * v3;
    const double v2 = ic2_ + g * v1;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
  }
  float Low(float x, double cutoff, double q, double rate) { return Process(x, cutoff, q, rate).low; }
  float Band(float x, double cutoff, double q, double rate) { return Process(x, cutoff, q, rate).band; }
  float High(float x, double cutoff, double q, double rate) { return Process(x, cutoff, q, rate).high; }

private:
  double ic1_ = 0, ic2_ = 0;
};

// Attack, then exponential-ish decay to silence: 1 at the peak, 0 at the end.
inline float Env(double t, double attack, double length, double curve = 3.0) {
  if (t < 0 || t >= length) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  const double rest = (t - attack) / std::max(length - attack, 1e-6);
  return static_cast<float>(std::pow(1.0 - rest, curve));
}

// Note envelope: attack, decay to sustain, release after the gate closes.
inline float Adsr(double t, double gate, double a, double d, double s, double r) {
  if (t < 0) return 0;
  auto held = [&](double u) {
    if (u < a) return u / a;
    if (u < a + d) return 1.0 - (1.0 - s) * (u - a) / d;
    return s;
  };
  if (t < gate) return static_cast<float>(held(t));
  const double level = held(gate);
  const double u = (t - gate) / r;
  return u >= 1 ? 0.0f : static_cast<float>(level * (1 - u) * (1 - u));
}

inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline float DbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// A Schroeder-style reverb: four combs into two allpasses, per channel with spread lengths.
class Reverb {
public:
  Reverb(double rate, double size, double damping, int spread) {
    static const int kComb[4] = {1116, 1188, 1277, 1356};
    static const int kAll[2] = {556, 441};
    const double scale = rate / 44100.0 * size;
    for (int i = 0; i < 4; ++i) combs_[i].buffer.assign(static_cast<std::size_t>((kComb[i] + spread) * scale), 0.0f);
    for (int i = 0; i < 2; ++i) alls_[i].buffer.assign(static_cast<std::size_t>((kAll[i] + spread) * scale), 0.0f);
    damping_ = static_cast<float>(damping);
  }
  float Process(float x, float feedback) {
    float out = 0;
    for (Comb& c : combs_) {
      float& slot = c.buffer[c.pos];
      const float y = slot;
      c.store = y * (1 - damping_) + c.store * damping_;
      slot = x + c.store * feedback;
      c.pos = (c.pos + 1) % c.buffer.size();
      out += y;
    }
    for (Comb& a : alls_) {
      float& slot = a.buffer[a.pos];
      const float y = slot;
      slot = out + y * 0.5f;
      out = y - out;
      a.pos = (a.pos + 1) % a.buffer.size();
    }
    return out * 0.25f;
  }

private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t pos = 0;
    float store = 0;
  };
  Comb combs_[4], alls_[2];
  float damping_;
};

// Removes any DC offset (a gentle high-pass at about 15 Hz), in place.
inline void RemoveDc(Buffer& b, double rate, int channels = 1) {
  const float r = static_cast<float>(1.0 - 2 * kPi * 15.0 / rate);
  for (int c = 0; c < channels; ++c) {
    float x1 = 0, y1 = 0;
    for (std::size_t i = static_cast<std::size_t>(c); i < b.size(); i += static_cast<std::size_t>(channels)) {
      const float y = b[i] - x1 + r * y1;
      x1 = b[i];
      y1 = y;
      b[i] = y;
    }
  }
}

// Short raised-cosine fades at both ends so no sound starts or stops with a click.
inline void FadeEdges(Buffer& b, double rate, double inSeconds, double outSeconds, int channels = 1) {
  const std::size_t frames = b.size() / static_cast<std::size_t>(channels);
  const std::size_t in = std::min(frames, static_cast<std::size_t>(inSeconds * rate));
  const std::size_t out = std::min(frames, static_cast<std::size_t>(outSeconds * rate));
  for (std::size_t f = 0; f < frames; ++f) {
    float g = 1;
    if (f < in) g *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(f) / static_cast<double>(in)));
    if (f + out >= frames && out > 0)
      g *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(frames - 1 - f) / static_cast<double>(out)));
    for (int c = 0; c < channels; ++c) b[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *= g;
  }
}

// Halves the rate of a mono buffer: a Blackman-windowed sinc low-pass at cutoff (Hz, of the input's rate),
// then every second sample. 255 taps give about 74 dB of stop band two kilohertz above the cutoff.
inline Buffer Decimate2(const Buffer& in, double rate, double cutoff) {
  constexpr int kTaps = 255, kHalf = kTaps / 2;
  std::vector<double> h(kTaps);
  double sum = 0;
  for (int n = 0; n < kTaps; ++n) {
    const double m = n - kHalf, x = 2 * cutoff / rate * m;
    const double sinc = m == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
    const double w = 0.42 - 0.5 * std::cos(2 * kPi * n / (kTaps - 1)) + 0.08 * std::cos(4 * kPi * n / (kTaps - 1));
    h[static_cast<std::size_t>(n)] = sinc * w;
    sum += h[static_cast<std::size_t>(n)];
  }
  Buffer out((in.size() + 1) / 2);
  for (std::size_t o = 0; o < out.size(); ++o) {
    double acc = 0;
    const long centre = static_cast<long>(2 * o);
    for (int n = 0; n < kTaps; ++n) {
      const long i = centre + n - kHalf;
      if (i >= 0 && i < static_cast<long>(in.size())) acc += h[static_cast<std::size_t>(n)] * in[static_cast<std::size_t>(i)];
    }
    out[o] = static_cast<float>(acc / sum);
  }
  return out;
}

inline float Peak(const Buffer& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::fabs(v));
  return p;
}

// Scales so the highest peak sits at `db` dBFS (silence stays silence).
inline void NormalizePeak(Buffer& b, double db) {
  const float p = Peak(b);
  if (p <= 0) return;
  const float g = DbToGain(db) / p;
  for (float& v : b) v *= g;
}

} // namespace dsp
