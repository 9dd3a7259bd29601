// Small signal-processing pieces shared by the sound generator and the
// tests that listen to its output: biquad filters and K-weighted loudness.
#pragma once

#include <cmath>
#include <cstddef>

namespace sounds {

inline constexpr double kPi = 3.14159265358979323846;

// A second-order filter in direct form I, designed with the usual
// audio-cookbook formulas.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

  void Set(double nb0, double nb1, double nb2, double na0, double na1, double na2) {
    b0 = nb0 / na0;
    b1 = nb1 / na0;
    b2 = nb2 / na0;
    a1 = na1 / na0;
    a2 = na2 / na0;
  }

  static Biquad LowPass(double rate, double freq, double q = 0.7071) {
    Biquad f;
    const double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    f.Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
  }
  static Biquad HighPass(double rate, double freq, double q = 0.7071) {
    Biquad f;
    const double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
  }
  static Biquad BandPass(double rate, double freq, double q) {
    Biquad f;
    const double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    f.Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    return f;
  }
  static Biquad HighShelf(double rate, double freq, double gainDb, double q) {
    Biquad f;
    const double a = std::pow(10.0, gainDb / 40), w = 2 * kPi * freq / rate, c = std::cos(w);
    const double alpha = std::sin(w) / (2 * q), s = 2 * std::sqrt(a) * alpha;
    f.Set(a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - s),
          (a + 1) - (a - 1) * c + s, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - s);
    return f;
  }
  // Changes the coefficients of a low-pass in place, keeping its state (for
  // filters that sweep).
  void RetuneLowPass(double rate, double freq, double q = 0.7071) {
    const Biquad fresh = LowPass(rate, freq, q);
    b0 = fresh.b0;
    b1 = fresh.b1;
    b2 = fresh.b2;
    a1 = fresh.a1;
    a2 = fresh.a2;
  }
};

// Loudness of interleaved stereo in LUFS-like units: the K-weighting of the
// broadcast loudness standard, without gating (these sounds are steady).
inline double KWeightedLoudness(const float* interleaved, std::size_t frames, double rate) {
  if (frames == 0) return -200.0;
  double sum = 0;
  for (int channel = 0; channel < 2; ++channel) {
    Biquad shelf = Biquad::HighShelf(rate, 1681.974450955532, 3.999843853973347, 0.7071752369554196);
    Biquad high = Biquad::HighPass(rate, 38.13547087602444, 0.5003270373238773);
    double square = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double z = high.Process(shelf.Process(interleaved[i * 2 + channel]));
      square += z * z;
    }
    sum += square / static_cast<double>(frames);
  }
  return -0.691 + 10 * std::log10(sum + 1e-30);
}

}  // namespace sounds
