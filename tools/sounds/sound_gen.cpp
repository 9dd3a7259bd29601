// sound_gen: synthesises the program's eight listening sounds as 16-bit
// stereo WAV files at 44.1 kHz, each one an exact loop.
//
//   sound_gen OUTDIR
//
// How a loop is made seamless: every source is periodic with the loop's
// length L — noise is L random samples read round and round, events
// (notes, thunder, drops, birds) are placed once in [0, L) and repeated in
// every period. Two periods are rendered through all filters and reverbs;
// the second one, where everything has reached its steady state and the
// tails of the first period's events ring on, is written out. Its last
// sample therefore leads straight into its first.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dsp.h"

using namespace sounds;

namespace {

// The sample rate behind every length in samples, each oscillator and filter, and the WAV header.
constexpr int kRate = 44100;
using Mono = std::vector<float>;

// A 64-bit xorshift generator. Each sound uses its own fixed seed, so every run writes identical
// files. Every draw shifts all later ones, so adding or removing one call changes everything
// generated after it from that generator.
struct Rng {
  std::uint64_t state;
  explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  // The top 53 bits scaled by 2^-53, giving a value in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Bipolar() { return Uniform() * 2 - 1; }
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
};

// MIDI note 69 is 440 Hz and each semitone a factor of 2^(1/12), so note 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }
// Rounded to the nearest sample: 0.5 s gives 22050.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A sine by rotation: no sin() per sample.
struct Oscillator {
  // (x, y) is a unit vector rotated by the per-sample angle on each Next; c and s hold that
  // angle's cosine and sine.
  double c, s, x = 1, y = 0;
  explicit Oscillator(double freq, double phase = 0) {
    const double w = 2 * kPi * freq / kRate;
    c = std::cos(w);
    s = std::sin(w);
    x = std::cos(phase);
    y = std::sin(phase);
  }
  double Next() {
    // The value before rotating, so the first sample is sin(phase).
    const double value = y;
    const double nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return value;
  }
};

class Loop {
 public:
  // m_length is declared before the two channels, so it is already set when they are sized to two
  // periods.
  explicit Loop(double seconds) : m_length(Samples(seconds)), m_left(2 * m_length), m_right(2 * m_length) {}

  std::size_t Length() const { return m_length; }
  std::size_t Total() const { return 2 * m_length; }
  std::vector<float>& Left() { return m_left; }
  std::vector<float>& Right() { return m_right; }

  // Adds a mono sound at `seconds` into the loop (every period), panned
  // with equal power from -1 (left) to 1 (right).
  void Add(const Mono& sound, double seconds, double gain, double pan) {
    // Equal-power pan, scaled so that centre keeps the gain. Pan -1 gives left gain·√2 and right
    // 0, pan 0 gives the gain on both sides, and pan 1 gives right gain·√2.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
    AddStereo(sound, sound, seconds, gain * std::cos(angle) * std::sqrt(2.0), gain * std::sin(angle) * std::sqrt(2.0));
  }
  void AddStereo(const Mono& left, const Mono& right, double seconds, double gainLeft, double gainRight) {
    // The start wraps into one period, and the sound is written once into each period. Anything
    // that would run past the second period is dropped. A tail from the first period carries on
    // into the second, which is how late events reach round to the loop's start.
    const std::size_t start = Samples(seconds) % m_length;
    for (std::size_t period = 0; period < 2; ++period) {
      const std::size_t at = start + period * m_length;
      for (std::size_t i = 0; i < left.size() && at + i < Total(); ++i) m_left[at + i] += static_cast<float>(left[i] * gainLeft);
      for (std::size_t i = 0; i < right.size() && at + i < Total(); ++i) m_right[at + i] += static_cast<float>(right[i] * gainRight);
    }
  }

  // The steady second period, interleaved.
  std::vector<float> Period() const {
    // Only the second period is returned, as left-right pairs.
    std::vector<float> out(m_length * 2);
    for (std::size_t i = 0; i < m_length; ++i) {
      out[i * 2] = m_left[m_length + i];
      out[i * 2 + 1] = m_right[m_length + i];
    }
    return out;
  }

 private:
  std::size_t m_length;
  std::vector<float> m_left, m_right;
};

// ---- noise ----------------------------------------------------------------

// White noise that repeats every loop period, for two periods.
Mono PeriodicWhite(const Loop& loop, Rng& rng) {
  // The first period's values are copied into the second, so filtering the result sees the same
  // noise twice. Each call draws Length() values from the generator.
  Mono noise(loop.Total());
  for (std::size_t i = 0; i < loop.Length(); ++i) noise[i] = noise[i + loop.Length()] = static_cast<float>(rng.Bipolar());
  return noise;
}

// Pink (-3 dB/octave) by the usual six-pole approximation.
Mono Pinken(const Mono& white) {
  // Six leaky sums with fixed coefficients plus a direct term. b6 is set after it is used, so it
  // carries the previous sample's white value.
  Mono out(white.size());
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (std::size_t i = 0; i < white.size(); ++i) {
    const double w = white[i];
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    out[i] = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11);
    b6 = w * 0.115926;
  }
  return out;
}

// Brown (-6 dB/octave), leaky so it never wanders off.
Mono Brownen(const Mono& white) {
  // A leaky integrator: the 0.998 factor keeps it bounded, with a DC gain of 0.04 / 0.002 = 20.
  Mono out(white.size());
  double y = 0;
  for (std::size_t i = 0; i < white.size(); ++i) {
    y = 0.998 * y + white[i] * 0.04;
    out[i] = static_cast<float>(y);
  }
  return out;
}

// The filter arrives by value, so each call starts from the state it was given and leaves the
// caller's copy untouched.
void Filter(Mono& signal, Biquad filter) {
  for (float& sample : signal) sample = static_cast<float>(filter.Process(sample));
}

// Mixes over the shorter of the two lengths.
void Mix(Mono& into, const Mono& from, double gain) {
  for (std::size_t i = 0; i < into.size() && i < from.size(); ++i) into[i] += static_cast<float>(from[i] * gain);
}

// ---- reverb ---------------------------------------------------------------

// A plate-like stereo reverb (eight damped combs and four all-passes per
// side, the classic arrangement), mixed into the loop.
class Reverb {
 public:
  // room 0 to 1 gives comb feedback from 0.7 to 0.98, and damp 0 to 1 a damping of 0 to 0.4. The
  // right side's delays are 23 samples longer, so the two sides differ.
  Reverb(double room, double damp) : m_feedback(room * 0.28 + 0.7), m_damp(damp * 0.4) {
    static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kPasses[] = {556, 441, 341, 225};
    for (int side = 0; side < 2; ++side) {
      for (int length : kCombs) m_combs[side].push_back(Delay(length + side * 23));
      for (int length : kPasses) m_passes[side].push_back(Delay(length + side * 23));
    }
  }

  // Adds the reverb of (left, right) to the loop, `wet` loud.
  void Apply(const Mono& left, const Mono& right, Loop& loop, double wet) {
    // Runs over both periods; every delay line starts empty at sample 0.
    for (std::size_t i = 0; i < loop.Total(); ++i) {
      // Both channels are summed into one input for both sides and scaled down by 0.015.
      const double input = (left[i] + right[i]) * 0.015;
      double out[2];
      for (int side = 0; side < 2; ++side) {
        double sum = 0;
        for (Delay& comb : m_combs[side]) {
          const double output = comb.buffer[comb.index];
          // A one-pole low-pass in the comb's feedback: a higher m_damp keeps more of the previous
          // value and dulls the repeats.
          comb.store = output * (1 - m_damp) + comb.store * m_damp;
          comb.buffer[comb.index] = input + comb.store * m_feedback;
          comb.index = (comb.index + 1) % comb.buffer.size();
          sum += output;
        }
        for (Delay& pass : m_passes[side]) {
          const double buffered = pass.buffer[pass.index];
          // An all-pass with gain 0.5: the buffer takes the input plus half the delayed value, and
          // the output is the delayed value minus the input.
          pass.buffer[pass.index] = sum + buffered * 0.5;
          pass.index = (pass.index + 1) % pass.buffer.size();
          sum = buffered - sum;
        }
        out[side] = sum;
      }
      loop.Left()[i] += static_cast<float>(out[0] * wet);
      loop.Right()[i] += static_cast<float>(out[1] * wet);
    }
  }

 private:
  struct Delay {
    explicit Delay(int length) : buffer(static_cast<std::size_t>(length), 0.0) {}
    std::vector<double> buffer;
    std::size_t index = 0;
    double store = 0;
  };
  double m_feedback, m_damp;
  std::vector<Delay> m_combs[2], m_passes[2];
};

// A send bus: instruments add to it as to a loop; its reverb goes to the loop.
struct Send {
  // bus is a Loop of the same length, and instruments are added to it just as to the loop. Every
  // instrument must be in before Into, which builds a fresh Reverb and adds its output to the
  // loop.
  explicit Send(double seconds) : bus(seconds) {}
  Loop bus;
  void Into(Loop& loop, double room, double damp, double wet) {
    Reverb reverb(room, damp);
    reverb.Apply(bus.Left(), bus.Right(), loop, wet);
  }
};

// ---- instruments ----------------------------------------------------------

// Attack, then a decay, with a damper after `hold` seconds.
double NoteEnvelope(double t, double attack, double decay, double hold, double release) {
  // A linear attack up to 1 over `attack` seconds, times an exponential decay. Past `hold`, a
  // second exponential with time constant `release` damps it.
  double env = std::min(1.0, t / attack) * std::exp(-t / decay);
  if (t > hold) env *= std::exp(-(t - hold) / release);
  return env;
}

// Up to ten partials, each as two slightly detuned copies, lasting hold plus a 2.5 s tail.
Mono Piano(double freq, double hold, double velocity) {
  const double tail = 2.5;
  Mono out(Samples(hold + tail));
  // The fundamental's decay time: 4 s at 262 Hz and 2 s at 1048 Hz, kept within 1.2 to 8 s.
  const double t1 = std::clamp(4.0 * std::sqrt(262.0 / freq), 1.2, 8.0);
  for (int k = 1; k <= 10; ++k) {
    // Partials are stretched sharp, more so for higher k; the loop stops at the first one above
    // 9000 Hz.
    const double partial = k * freq * std::sqrt(1 + 0.00035 * k * k);
    if (partial > 9000) break;
    // Upper partials fall off as k^-1.4, and further when velocity is below 1.
    const double amp = std::pow(k, -1.4) * std::exp(-(k - 1) * (1 - velocity) * 0.45);
    const double decay = t1 / (1 + 0.5 * (k - 1));
    for (double detune : {0.9996, 1.0004}) {
      Oscillator osc(partial * detune, k * 0.7);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A 3 ms attack, then a fast and a slow decay mixed 55:45. After `hold`, a damper with a
        // 0.22 s time constant takes over.
        const double env = std::min(1.0, t / 0.003) * (0.55 * std::exp(-t / (0.22 * decay)) + 0.45 * std::exp(-t / decay)) *
                           (t > hold ? std::exp(-(t - hold) / 0.22) : 1.0);
        out[i] += static_cast<float>(osc.Next() * env * amp * 0.5 * velocity);
      }
    }
  }
  return out;
}

Mono Marimba(double freq, double velocity) {
  Mono out(Samples(2.0));
  const double t1 = std::clamp(0.9 * std::sqrt(440.0 / freq), 0.3, 1.5);
  // Three partials at these ratios of the frequency. The upper two die within a fraction of a
  // second, while the fundamental's decay follows t1.
  const double ratios[] = {1.0, 3.93, 9.0};
  const double amps[] = {1.0, 0.28, 0.06};
  const double decays[] = {t1, 0.15, 0.05};
  for (int p = 0; p < 3; ++p) {
    Oscillator osc(freq * ratios[p]);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      out[i] += static_cast<float>(osc.Next() * amps[p] * velocity * std::min(1.0, t / 0.0015) * std::exp(-t / decays[p]));
    }
  }
  return out;
}

Mono SteelPan(double freq, double velocity) {
  Mono out(Samples(2.5));
  // The partial at 1.003 times the fundamental beats slowly against it.
  const double ratios[] = {1.0, 1.003, 2.0, 3.0, 4.02};
  const double amps[] = {1.0, 0.3, 0.5, 0.25, 0.08};
  const double decays[] = {1.3, 1.1, 0.7, 0.35, 0.18};
  for (int p = 0; p < 5; ++p) {
    Oscillator osc(freq * ratios[p]);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      out[i] += static_cast<float>(osc.Next() * amps[p] * velocity * std::min(1.0, t / 0.002) * std::exp(-t / decays[p]));
    }
  }
  return out;
}

// A plucked nylon string: harmonics shaped by the plucking point.
Mono Pluck(double freq, double velocity) {
  Mono out(Samples(1.8));
  for (int k = 1; k <= 12; ++k) {
    if (k * freq > 8000) break;
    // Harmonic k gets |sin(0.22·k·π)| / k², the spectrum of a string plucked at 22 % of its
    // length.
    const double amp = std::abs(std::sin(k * kPi * 0.22)) / (k * k) * 2.2;
    const double decay = 1.1 / (1 + 0.7 * (k - 1));
    // Each harmonic starts at a phase of k radians.
    Oscillator osc(k * freq, k);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      out[i] += static_cast<float>(osc.Next() * amp * velocity * std::min(1.0, t / 0.002) * std::exp(-t / decay));
    }
  }
  return out;
}

Mono Bass(double freq, double hold, double velocity) {
  Mono out(Samples(hold + 0.3));
  // A fundamental with its second and third harmonics, mixed at 0.25 and 0.08.
  Oscillator h1(freq), h2(freq * 2), h3(freq * 3);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // An 8 ms attack, a 1.4 s decay and a 60 ms release after `hold`.
    const double env = NoteEnvelope(t, 0.008, 1.4, hold, 0.06);
    out[i] = static_cast<float>((h1.Next() + 0.25 * h2.Next() + 0.08 * h3.Next()) * env * velocity);
  }
  return out;
}

// One generator draw per sample, so the burst's length decides how far it moves the shared
// generator.
Mono NoiseBurst(Rng& rng, double seconds, double attack, double decay, Biquad filter, double velocity) {
  Mono out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(filter.Process(rng.Bipolar()) * std::min(1.0, t / attack) * std::exp(-t / decay) * velocity);
  }
  return out;
}

Mono Shaker(Rng& rng, double velocity) {
  // A 90 ms burst of noise around 7 kHz with a 12 ms attack.
  return NoiseBurst(rng, 0.09, 0.012, 0.025, Biquad::BandPass(kRate, 7000, 0.9), velocity);
}

Mono Conga(Rng& rng, double freq, double velocity) {
  Mono out(Samples(0.5));
  double phase = 0;
  Biquad slap = Biquad::BandPass(kRate, 1500, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch starts 30 % high and falls back with a 12 ms time constant. The phase is
    // accumulated because the frequency keeps changing.
    const double f = freq * (1 + 0.3 * std::exp(-t / 0.012));
    phase += 2 * kPi * f / kRate;
    const double body = std::sin(phase) * std::min(1.0, t / 0.001) * std::exp(-t / 0.18);
    // Band-passed noise around 1500 Hz with an 8 ms decay makes the slap.
    const double click = slap.Process(rng.Bipolar()) * std::exp(-t / 0.008);
    out[i] = static_cast<float>((body + 0.4 * click) * velocity);
  }
  return out;
}

Mono Clave(double velocity) {
  Mono out(Samples(0.15));
  Oscillator osc(2500), upper(4800);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>((osc.Next() + 0.2 * upper.Next()) * std::min(1.0, t / 0.0008) * std::exp(-t / 0.03) * velocity);
  }
  return out;
}

// A bird's note: a glide from f0 to f1 with a trill, soft at both ends.
Mono Chirp(double f0, double f1, double seconds, double trillHz, double trillDepth, double velocity) {
  Mono out(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // x runs from 0 to 1 over the note. The frequency glides linearly from f0 to f1, plus a
    // sinusoidal trill of trillDepth Hz.
    const double x = t / seconds;
    const double f = f0 + (f1 - f0) * x + trillDepth * std::sin(2 * kPi * trillHz * t);
    phase += 2 * kPi * f / kRate;
    // sin² is 0 at both ends, so the note starts and stops at zero amplitude.
    const double env = std::pow(std::sin(kPi * x), 2);
    out[i] = static_cast<float>((std::sin(phase) + 0.08 * std::sin(2 * phase)) * env * velocity);
  }
  return out;
}

// One thunder: a crack (for near ones) and a rolling rumble of several
// swells, low-passed by distance.
Mono Thunder(Rng& rng, double seconds, double distance) {
  Mono out(Samples(seconds));
  // Four to seven swells; on average each lies further into the sound than the last, and each is
  // quieter by exp(-0.25·s).
  const int swells = 4 + static_cast<int>(rng.Uniform() * 4);
  std::vector<double> at, width, height;
  for (int s = 0; s < swells; ++s) {
    // Swell s peaks between 0.1 and 0.6 of (s + 1)/swells of the duration.
    at.push_back(rng.Range(0.1, 0.6) * seconds * (s + 1) / swells);
    width.push_back(rng.Range(0.3, 1.2));
    height.push_back(rng.Range(0.4, 1.0) * std::exp(-s * 0.25));
  }
  // Low-passed by distance, but kept above the sub-bass so that it rolls
  // audibly instead of only moving the speaker.
  const double cutoff = 150 + 500 / distance;
  // The cutoff falls with distance: 2.5 gives 350 Hz and 1.2 about 567 Hz. Two identical
  // low-passes in series make the slope steeper, and the 45 Hz high-pass removes the lowest
  // content.
  Biquad rumble = Biquad::LowPass(kRate, cutoff, 0.8);
  Biquad rumble2 = Biquad::LowPass(kRate, cutoff, 0.8);
  Biquad floor = Biquad::HighPass(kRate, 45, 0.7);
  Biquad crack = Biquad::BandPass(kRate, 900, 0.7);
  double brown = 0;
  double roll = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = 0;
    for (int s = 0; s < swells; ++s) {
      const double d = (t - at[s]) / width[s];
      // A Gaussian rise before each swell's time and an exponential fall after it, both stretched
      // by the swell's width.
      env += height[s] * (d < 0 ? std::exp(-d * d * 8) : std::exp(-d * 1.6));
    }
    // A 50 ms fade-in and a 1.5 s fade-out bring the sound to zero at its end.
    env *= std::min(1.0, t / 0.05) * std::min(1.0, (seconds - t) / 1.5);
    // The roll: a random flutter of a few hertz on the loudness.
    roll = 0.9995 * roll + rng.Bipolar() * 0.03;
    // A leaky random walk, the rumble's raw material before the filters.
    brown = 0.99 * brown + rng.Bipolar() * 0.1;
    double sample = floor.Process(rumble2.Process(rumble.Process(brown))) * env * (0.7 + 0.3 * std::tanh(roll * 4)) * 4.0;
    // Only thunders nearer than 1.5 get the crack. It fades with a 0.12 s time constant and is
    // louder the nearer it is.
    if (distance < 1.5) sample += crack.Process(rng.Bipolar()) * std::exp(-t / 0.12) * std::min(1.0, t / 0.004) * 0.5 / distance;
    out[i] = static_cast<float>(sample);
  }
  return out;
}

// ---- beds -----------------------------------------------------------------

// Rain: a hiss of many drops plus the individual drops near by.
void AddRain(Loop& loop, Rng& rng, double intensity, double brightness) {
  // Each side gets its own noise, so the hiss is not centred.
  for (int side = 0; side < 2; ++side) {
    Mono hiss = Pinken(PeriodicWhite(loop, rng));
    Filter(hiss, Biquad::HighPass(kRate, 450));
    Filter(hiss, Biquad::LowPass(kRate, 4000 + 6000 * brightness));
    Mono body = Brownen(PeriodicWhite(loop, rng));
    Filter(body, Biquad::LowPass(kRate, 350));
    Mix(hiss, body, 0.5 * intensity);
    Mix(side == 0 ? loop.Left() : loop.Right(), hiss, 0.9 * intensity);
  }
  // The number of drops scales with whole seconds, because loop.Length() / kRate divides integers.
  // 60 s at intensity 1 gives 8400 drops, and 72 s at 1.3 gives 13104.
  const int drops = static_cast<int>(loop.Length() / kRate * 140 * intensity);
  for (int d = 0; d < drops; ++d) {
    const double freq = rng.Range(1800, 2500 + 4000 * brightness);
    // Band-passed clicks with random pitch and decay. The velocity is a uniform value raised to
    // the power 2.5, so most drops are quiet.
    Mono drop = NoiseBurst(rng, 0.012, 0.0005, rng.Range(0.0015, 0.004), Biquad::BandPass(kRate, freq, 2.5),
                           std::pow(rng.Uniform(), 2.5) * 0.6);
    loop.Add(drop, rng.Range(0, static_cast<double>(loop.Length()) / kRate), intensity, rng.Bipolar() * 0.9);
  }
}

// Wind: noise through a slowly wandering band, periodic in the loop.
void AddWind(Loop& loop, Rng& rng, double level) {
  const double seconds = static_cast<double>(loop.Length()) / kRate;
  for (int side = 0; side < 2; ++side) {
    Mono noise = Pinken(PeriodicWhite(loop, rng));
    Biquad band = Biquad::BandPass(kRate, 400, 1.5);
    const double phase = rng.Range(0, 2 * kPi);
    for (std::size_t i = 0; i < noise.size(); ++i) {
      // Time within the period, so the second period repeats the first.
      const double t = static_cast<double>(i % loop.Length()) / kRate;
      // Three cycles and two cycles per loop, multiplied, give a sweep in [0, 1] that repeats
      // exactly every period.
      const double sweep = 0.5 + 0.5 * std::sin(2 * kPi * 3 * t / seconds + phase) * std::sin(2 * kPi * 2 * t / seconds);
      // Every 64 samples the band's centre moves somewhere between 250 and 950 Hz. Only the
      // coefficients are copied, so the filter's state carries on.
      if (i % 64 == 0) {
        const Biquad fresh = Biquad::BandPass(kRate, 250 + 700 * sweep, 1.5);
        band.b0 = fresh.b0, band.b1 = fresh.b1, band.b2 = fresh.b2, band.a1 = fresh.a1, band.a2 = fresh.a2;
      }
      (side == 0 ? loop.Left() : loop.Right())[i] += static_cast<float>(band.Process(noise[i]) * level * (0.4 + sweep));
    }
  }
}

// ---- the eight sounds -------------------------------------------------------

Loop Rain() {
  // Sixty seconds, seed 1.
  Loop loop(60);
  Rng rng(1);
  AddRain(loop, rng, 1.0, 0.7);
  return loop;
}

Loop Sea() {
  Loop loop(80);
  Rng rng(2);
  const double seconds = 80;
  // Eight waves of 8-12 s, stretched to fill the loop exactly.
  std::vector<double> periods;
  double sum = 0;
  for (int w = 0; w < 8; ++w) {
    // Eight random periods of 8 to 12 s. Scaling by 80 over their sum makes them fill the loop
    // exactly; a raw sum of 85, for instance, shrinks each by 80/85.
    periods.push_back(rng.Range(8, 12));
    sum += periods.back();
  }
  struct Wave {
    double start, period, height, pan;
  };
  std::vector<Wave> waves;
  double at = 0;
  for (double p : periods) {
    const double period = p * seconds / sum;
    waves.push_back({at, period, rng.Range(0.6, 1.0), rng.Range(-0.5, 0.5)});
    at += period;
  }
  // The surge envelope of one side, periodic over the loop.
  auto envelope = [&](double t, int side) {
    // A floor of 0.12 even between waves.
    double env = 0.12;
    for (const Wave& wave : waves) {
      // Each wave is also tried one loop earlier and one later. A wave starting near the end then
      // still sounds at the start of the period, and the envelope is periodic.
      for (int k = -1; k <= 1; ++k) {
        const double tau = t - wave.start - k * seconds;
        const double rise = wave.period * 0.38;
        // Side 0 gets 1 - 0.6·pan, side 1 gets 1 + 0.6·pan.
        const double gain = wave.height * (1 + (side == 0 ? -wave.pan : wave.pan) * 0.6);
        if (tau < 0 || tau > wave.period * 2.5) continue;
        // A sin² rise over 38 % of the period, then an exponential fall whose time constant is a
        // third of the period, cut off 2.5 periods after the start.
        const double shape = tau < rise ? std::pow(std::sin(kPi / 2 * tau / rise), 2)
                                        : std::exp(-(tau - rise) / (wave.period * 0.33));
        env += gain * shape;
      }
    }
    return env;
  };
  for (int side = 0; side < 2; ++side) {
    Mono noise = Pinken(PeriodicWhite(loop, rng));
    Mono foam = PeriodicWhite(loop, rng);
    Biquad wash = Biquad::LowPass(kRate, 500, 0.6);
    Biquad hiss = Biquad::HighPass(kRate, 2500, 0.7);
    Biquad hissTop = Biquad::LowPass(kRate, 9000, 0.7);
    double env = 0;
    for (std::size_t i = 0; i < noise.size(); ++i) {
      // Every 32 samples the envelope is recomputed, and the wash low-pass opens with it. The
      // cutoff ranges from about 440 Hz at the 0.12 floor up to 2170 Hz where env is capped at
      // 1.2.
      if (i % 32 == 0) {
        env = envelope(static_cast<double>(i % loop.Length()) / kRate, side);
        wash.RetuneLowPass(kRate, 250 + 1600 * std::min(env, 1.2), 0.6);
      }
      const double water = wash.Process(noise[i]) * env * 1.6;
      // env² keeps the spray's hiss to the peaks of each wave.
      const double spray = hissTop.Process(hiss.Process(foam[i])) * env * env * 0.05;
      (side == 0 ? loop.Left() : loop.Right())[i] += static_cast<float>(water + spray);
    }
    // A low brown-noise floor under the waves on each side.
    Mono deep = Brownen(PeriodicWhite(loop, rng));
    Filter(deep, Biquad::LowPass(kRate, 180));
    Mix(side == 0 ? loop.Left() : loop.Right(), deep, 0.6);
  }
  return loop;
}

Loop Storm() {
  // Rain, then wind, then thunder, all drawing from the one generator in that order.
  Loop loop(72);
  Rng rng(3);
  AddRain(loop, rng, 1.3, 0.6);
  AddWind(loop, rng, 0.35);
  // Start, length, distance, gain and pan. The last thunder starts at 63.5 s and lasts 9 s, so its
  // end runs past 72 s and wraps to the loop's start.
  const struct {
    double at, seconds, distance, gain, pan;
  } thunders[] = {
      {5.0, 8.0, 2.5, 0.9, -0.3}, {19.5, 9.0, 1.2, 1.0, 0.2}, {36.0, 7.5, 3.5, 0.7, 0.5},
      {49.0, 8.5, 1.8, 0.95, -0.5}, {63.5, 9.0, 3.0, 0.8, 0.1},
  };
  for (const auto& t : thunders) loop.Add(Thunder(rng, t.seconds, t.distance), t.at, t.gain, t.pan);
  return loop;
}

Loop BirdsAndStorm() {
  const double seconds = 64;
  Loop loop(seconds);
  Rng rng(4);
  AddRain(loop, rng, 0.45, 0.35);
  // Three distant, quiet thunders under light rain.
  for (double at : {9.0, 33.0, 52.0}) loop.Add(Thunder(rng, 9.0, 5.0), at, 0.2, rng.Range(-0.6, 0.6));
  Send room(seconds);
  // Three kinds of bird, each with its own phrase.
  for (int phrase = 0; phrase < 46; ++phrase) {
    // 46 phrases at random times, pans and gains.
    const double at = rng.Range(0, seconds);
    const double pan = rng.Range(-0.85, 0.85);
    const double gain = rng.Range(0.08, 0.22);
    // kind is 0, 1 or 2 with equal chance.
    const int kind = static_cast<int>(rng.Uniform() * 3);
    Mono song;
    auto append = [&](const Mono& note, double gap) {
      song.insert(song.end(), note.begin(), note.end());
      // Each note is followed by `gap` seconds of silence.
      song.insert(song.end(), Samples(gap), 0.0f);
    };
    if (kind == 0) {  // a run of falling chirps
      const double top = rng.Range(3800, 5200);
      const int count = 3 + static_cast<int>(rng.Uniform() * 5);
      for (int n = 0; n < count; ++n) append(Chirp(top, top * 0.7, 0.07, 0, 0, 1), 0.05);
    } else if (kind == 1) {  // a two-note whistle, twice or three times
      const double high = rng.Range(3000, 4200);
      const int count = 2 + static_cast<int>(rng.Uniform() * 2);
      for (int n = 0; n < count; ++n) {
        append(Chirp(high, high * 1.02, 0.16, 0, 0, 1), 0.03);
        append(Chirp(high * 0.78, high * 0.76, 0.14, 0, 0, 0.8), 0.12);
      }
    } else {  // a warbling trill
      const double mid = rng.Range(2600, 3600);
      append(Chirp(mid, mid * 1.25, rng.Range(0.5, 0.9), rng.Range(22, 34), 250, 0.9), 0);
    }
    Filter(song, Biquad::LowPass(kRate, 7500));
    loop.Add(song, at, gain, pan);
    // The same song also goes onto the reverb bus at the same gain and pan.
    room.bus.Add(song, at, gain, pan);
  }
  // The reverb is added only once every bird is on the bus.
  room.Into(loop, 0.6, 0.5, 0.5);
  return loop;
}

// Notes on a beat grid: (beat, midi, beats).
struct Note {
  // Start and length in beats, pitch as a MIDI note.
  double beat, midi, beats;
};

Loop Holiday() {
  const double bpm = 104, beat = 60 / bpm;
  const int bars = 24;
  // 24 bars of 4 beats at 104 bpm make 96 × 60/104 ≈ 55.4 s, so the beat grid fills the loop
  // exactly.
  const double seconds = bars * 4 * beat;
  Loop loop(seconds);
  Rng rng(5);
  Send room(seconds);
  // Melody phrases in G major, one per four bars (beats from the phrase start).
  const std::vector<Note> a = {{0, 83, 1}, {1, 86, .5}, {1.5, 83, .5}, {2, 79, 1}, {3, 81, 1},
                               {4, 83, 1.5}, {5.5, 79, .5}, {6, 76, 2},
                               {8, 76, .5}, {8.5, 79, .5}, {9, 84, 1}, {10, 83, 1}, {11, 81, 1},
                               {12, 81, 1.5}, {13.5, 78, .5}, {14, 74, 1}};
  const std::vector<Note> a2 = {{0, 83, 1}, {1, 86, .5}, {1.5, 83, .5}, {2, 79, 1}, {3, 83, 1},
                                {4, 88, 1.5}, {5.5, 86, .5}, {6, 83, 2},
                                {8, 84, 1}, {9, 83, .5}, {9.5, 81, .5}, {10, 79, 1}, {11, 76, 1},
                                {12, 78, 1}, {13, 81, 1}, {14, 86, 2}};
  const std::vector<Note> b = {{0, 86, .5}, {.5, 86, .5}, {1, 83, 1}, {2, 86, .5}, {2.5, 88, .5}, {3, 86, 1},
                               {4, 83, 1}, {5, 79, 1}, {6, 76, 2},
                               {8, 88, .5}, {8.5, 88, .5}, {9, 84, 1}, {10, 88, .5}, {10.5, 91, .5}, {11, 88, 1},
                               {12, 86, 2}, {14, 81, 1}, {15, 78, 1}};
  const std::vector<Note> b2 = {{0, 79, 1}, {1, 83, 1}, {2, 86, 1}, {3, 91, 1},
                                {4, 88, 1.5}, {5.5, 86, .5}, {6, 83, 2},
                                {8, 84, 1}, {9, 88, 1}, {10, 86, 1}, {11, 84, 1},
                                {12, 81, 2}, {14, 78, 1}, {15, 81, 1}};
  // Six four-bar phrases of 16 beats each, 96 beats in all: the whole loop.
  const std::vector<const std::vector<Note>*> form = {&a, &a2, &b, &b2, &a, &a2};
  for (std::size_t phrase = 0; phrase < form.size(); ++phrase)
    for (const Note& n : *form[phrase]) {
      const double at = (phrase * 16 + n.beat) * beat;
      // Velocity varies a little, between 0.75 and 0.85.
      const Mono note = Marimba(MidiToHz(n.midi), 0.75 + 0.1 * rng.Uniform());
      loop.Add(note, at, 0.55, 0.15);
      room.bus.Add(note, at, 0.55, 0.15);
    }
  // G – Em – C – D: bass on 1 and 3, a nylon strum on 2 and 4, shaker eighths.
  const int roots[] = {43, 40, 36, 38};
  const std::vector<std::vector<int>> chords = {{55, 59, 62, 67}, {52, 55, 59, 64}, {48, 52, 55, 60}, {50, 54, 57, 62}};
  for (int bar = 0; bar < bars; ++bar) {
    const int c = bar % 4;
    const double start = bar * 4 * beat;
    loop.Add(Bass(MidiToHz(roots[c]), beat * 1.6, 0.9), start, 0.55, 0);
    loop.Add(Bass(MidiToHz(roots[c] + 7), beat * 0.8, 0.75), start + 2 * beat, 0.55, 0);
    // Strums on beats 2 and 4 (offsets 1 and 3), with the strings staggered by 12 ms.
    for (double strum : {1.0, 3.0}) {
      for (std::size_t k = 0; k < chords[c].size(); ++k) {
        const Mono string = Pluck(MidiToHz(chords[c][k]), 0.55);
        loop.Add(string, start + strum * beat + k * 0.012, 0.35, -0.35);
        room.bus.Add(string, start + strum * beat + k * 0.012, 0.35, -0.35);
      }
    }
    // Eighth-note shaker, louder on the off-beats.
    for (int e = 0; e < 8; ++e) loop.Add(Shaker(rng, e % 2 ? 0.55 : 0.3), start + e * beat / 2, 0.22, 0.45);
  }
  room.Into(loop, 0.55, 0.4, 0.35);
  return loop;
}

Loop Tropical() {
  const double bpm = 112, beat = 60 / bpm;
  const int bars = 24;
  // 24 bars at 112 bpm, about 51.4 s.
  const double seconds = bars * 4 * beat;
  Loop loop(seconds);
  Rng rng(6);
  Send room(seconds);
  // An eight-bar steel pan tune over C – F – G – C.
  const std::vector<Note> tune = {
      {0, 76, .5}, {.5, 79, .5}, {1, 84, .75}, {1.75, 79, .75}, {2.5, 76, .5}, {3, 79, 1},
      {4, 81, .75}, {4.75, 81, .75}, {5.5, 84, .5}, {6, 81, 1}, {7, 77, 1},
      {8, 83, .5}, {8.5, 86, .5}, {9, 83, .75}, {9.75, 79, .75}, {10.5, 77, .5}, {11, 74, 1},
      {12, 76, 1.5}, {13.5, 72, .5}, {14, 79, 1}, {15, 76, 1},
      {16, 79, .75}, {16.75, 79, .75}, {17.5, 81, .5}, {18, 79, .5}, {18.5, 76, .5}, {19, 72, 1},
      {20, 77, .75}, {20.75, 81, .75}, {21.5, 84, 1}, {22.5, 86, .5}, {23, 84, 1},
      {24, 83, .75}, {24.75, 81, .75}, {25.5, 79, .5}, {26, 77, .5}, {26.5, 74, .5}, {27, 71, 1},
      {28, 72, 2}, {30, 76, .5}, {30.5, 79, .5}, {31, 84, 1}};
  // Once plain, once with a third above, then the groove alone.
  for (int round = 0; round < 2; ++round)
    for (const Note& n : tune) {
      // The 32-beat tune is played twice and fills the first 16 bars; the last 8 bars are left to
      // the groove.
      const double at = (round * 32 + n.beat) * beat;
      Mono note = SteelPan(MidiToHz(n.midi), 0.8);
      if (round == 1) {
        // A third above, in the key: major on C, F and G, minor elsewhere.
        const int pitchClass = static_cast<int>(n.midi) % 12;
        // Pitch classes 0, 5 and 7 (C, F and G) get a major third, the others a minor one: E at
        // midi 76 gets 79.
        const int third = (pitchClass == 0 || pitchClass == 5 || pitchClass == 7) ? 4 : 3;
        Mix(note, SteelPan(MidiToHz(n.midi + third), 0.5), 1.0);
      }
      loop.Add(note, at, 0.45, 0.2);
      room.bus.Add(note, at, 0.45, 0.2);
    }
  const int roots[] = {36, 41, 43, 36};
  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {60, 65, 69}, {59, 62, 67}, {60, 64, 67}};
  for (int bar = 0; bar < bars; ++bar) {
    const int c = bar % 4;
    const double start = bar * 4 * beat;
    // Calypso bass: the 3-3-2 of the eighths.
    loop.Add(Bass(MidiToHz(roots[c]), beat * 1.3, 0.9), start, 0.6, 0);
    // Bass on eighths 0, 3 and 6 of the bar, which are beats 0, 1.5 and 3.
    loop.Add(Bass(MidiToHz(roots[c]), beat * 1.3, 0.8), start + 1.5 * beat, 0.6, 0);
    loop.Add(Bass(MidiToHz(roots[c] + 7), beat * 0.9, 0.8), start + 3 * beat, 0.6, 0);
    // Offbeat strums.
    for (double off : {0.5, 1.5, 2.5, 3.5})
      for (std::size_t k = 0; k < chords[c].size(); ++k)
        loop.Add(Pluck(MidiToHz(chords[c][k]), 0.45), start + off * beat + k * 0.008, 0.28, -0.4);
    // Sixteenths, accented on the third one of each beat.
    for (int s = 0; s < 16; ++s) loop.Add(Shaker(rng, s % 4 == 2 ? 0.6 : 0.3), start + s * beat / 4, 0.16, 0.5);
    // Son clave, three-two.
    const std::vector<int> clave = bar % 2 == 0 ? std::vector<int>{0, 6, 12} : std::vector<int>{4, 8};
    // Clave hits counted in sixteenths: 0, 6 and 12 in even bars, 4 and 8 in odd ones.
    for (int s : clave) loop.Add(Clave(0.5), start + s * beat / 4, 0.2, 0.3);
    // Conga on sixteenths 7, 14 and 15, the first at 200 Hz and the others at 165 Hz.
    for (int s : {7, 14, 15}) loop.Add(Conga(rng, s == 7 ? 200 : 165, 0.6), start + s * beat / 4, 0.3, -0.2);
  }
  room.Into(loop, 0.5, 0.4, 0.3);
  return loop;
}

Loop CalmPiano() {
  const double bpm = 72, beat = 60 / bpm;
  const int bars = 16;
  // 16 bars at 72 bpm: 64 beats, about 53.3 s.
  const double seconds = bars * 4 * beat;
  Loop loop(seconds);
  Send room(seconds);
  // Root, then the broken-chord intervals of the left hand, per bar.
  const struct {
    int root;
    // Semitones above the root for the bar's eight eighth notes.
    std::vector<int> arpeggio;
  } harmony[] = {
      {48, {0, 7, 12, 16, 19, 16, 12, 7}}, {45, {0, 7, 12, 15, 19, 15, 12, 7}},
      {41, {0, 7, 12, 16, 19, 16, 12, 7}}, {43, {0, 7, 12, 16, 21, 16, 12, 7}},
      {48, {0, 7, 12, 16, 19, 16, 12, 7}}, {40, {0, 7, 12, 15, 19, 15, 12, 7}},
      {41, {0, 7, 12, 16, 19, 16, 12, 7}}, {43, {0, 7, 12, 17, 19, 16, 12, 7}},
      {45, {0, 7, 12, 15, 19, 15, 12, 7}}, {40, {0, 7, 12, 15, 19, 15, 12, 7}},
      {41, {0, 7, 12, 16, 19, 16, 12, 7}}, {40, {0, 8, 12, 15, 20, 15, 12, 8}},
      {38, {0, 7, 12, 15, 19, 15, 12, 7}}, {43, {0, 7, 12, 17, 19, 17, 12, 7}},
      {41, {0, 7, 12, 16, 19, 16, 12, 7}}, {43, {0, 7, 12, 14, 17, 14, 12, 7}},
  };
  // Melody notes placed by absolute beat across all 64 beats.
  const std::vector<Note> melody = {
      {0, 76, 2}, {2, 74, 1}, {3, 72, 1},       {4, 72, 1.5}, {5.5, 71, .5}, {6, 69, 2},
      {8, 69, 1}, {9, 72, 1}, {10, 76, 2},      {12, 76, 2}, {14, 74, 2},
      {16, 79, 2}, {18, 76, 1}, {19, 74, 1},    {20, 76, 1}, {21, 74, 1}, {22, 71, 2},
      {24, 72, 1}, {25, 69, 1}, {26, 72, 1}, {27, 77, 1}, {28, 76, 2}, {30, 74, 2},
      {32, 72, 1}, {33, 76, 1}, {34, 81, 2},    {36, 79, 1.5}, {37.5, 76, .5}, {38, 74, 2},
      {40, 81, 1}, {41, 79, 1}, {42, 77, 1}, {43, 76, 1}, {44, 76, 2}, {46, 79, 2},
      {48, 77, 1}, {49, 76, 1}, {50, 74, 2},    {52, 72, 2}, {54, 74, 2},
      {56, 69, 1}, {57, 72, 1}, {58, 76, 2},    {60, 74, 1.5}, {61.5, 72, .5}, {62, 71, 1}, {63, 74, 1}};
  for (int bar = 0; bar < bars; ++bar) {
    const double start = bar * 4 * beat;
    const auto& h = harmony[bar];
    // An octave below the root, held the whole bar. Its 2.5 s tail runs into the next bar, and the
    // last bar's tail runs into the loop's start.
    const Mono low = Piano(MidiToHz(h.root - 12), 4 * beat, 0.5);
    loop.Add(low, start, 0.5, -0.25);
    room.bus.Add(low, start, 0.5, -0.25);
    for (int e = 0; e < 8; ++e) {
      // The first eighth of each bar is played a little louder, and the pan steps from -0.1 to
      // 0.18 across the bar.
      const Mono note = Piano(MidiToHz(h.root + h.arpeggio[e]), beat * 1.2, e == 0 ? 0.45 : 0.35);
      loop.Add(note, start + e * beat / 2, 0.42, -0.1 + 0.04 * e);
      room.bus.Add(note, start + e * beat / 2, 0.42, -0.1 + 0.04 * e);
    }
  }
  for (const Note& n : melody) {
    const Mono note = Piano(MidiToHz(n.midi), n.beats * beat, 0.6);
    loop.Add(note, n.beat * beat, 0.55, 0.2);
    room.bus.Add(note, n.beat * beat, 0.55, 0.2);
  }
  room.Into(loop, 0.75, 0.5, 0.55);
  return loop;
}

// Binaural waves: 200 Hz on the left, 206 Hz on the right (a 6 Hz theta
// beat inside the head), under a soft A-minor pad. Every frequency is a
// whole multiple of 1/60 Hz, so the 60 s loop holds whole cycles.
Loop BrainWaves() {
  const double seconds = 60;
  Loop loop(seconds);
  Rng rng(8);
  // Rounds to a multiple of 1/60 Hz: midi 52, about 164.814 Hz, becomes 9889/60 ≈ 164.817 Hz.
  auto quantise = [&](double hz) { return std::round(hz * seconds) / seconds; };
  Oscillator left(200), right(206);
  struct Voice {
    Oscillator a, b;
    double gain, pan, lfo, phase;
  };
  std::vector<Voice> pad;
  // Seven pad notes. Their gains fall with n from 0.11, and their pans follow sin(1.7·n)·0.6.
  const double notes[] = {45, 52, 57, 60, 64, 67, 71};
  int n = 0;
  for (double midi : notes) {
    const double f = quantise(MidiToHz(midi));
    // Two slightly apart, for a slow chorus; the swell of each voice comes
    // back every 60/k s.
    pad.push_back(Voice{Oscillator(f - 0.1, rng.Range(0, 6)), Oscillator(f + 0.1, rng.Range(0, 6)),
                        0.11 / (1 + 0.25 * n), std::sin(n * 1.7) * 0.6, static_cast<double>(1 + n % 3),
                        rng.Range(0, 2 * kPi)});
    ++n;
  }
  // Pink air, low-passed at 900 Hz and mixed at 0.08 on both sides.
  Mono air = Pinken(PeriodicWhite(loop, rng));
  Filter(air, Biquad::LowPass(kRate, 900));
  for (std::size_t i = 0; i < loop.Total(); ++i) {
    // The oscillators run on through both periods; whole cycles per period make the second period
    // identical to the first.
    const double t = static_cast<double>(i) / kRate;
    double l = left.Next() * 0.22, r = right.Next() * 0.22;
    for (Voice& v : pad) {
      // Each voice's swell has 1 to 3 cycles per loop and ranges from 0.1 to 1.
      const double swell = 0.55 + 0.45 * std::sin(2 * kPi * v.lfo * t / seconds + v.phase);
      const double s = (v.a.Next() + v.b.Next()) * v.gain * swell;
      // A pan of -0.6 puts 0.8 on the left and 0.2 on the right.
      l += s * (1 - v.pan) * 0.5;
      r += s * (1 + v.pan) * 0.5;
    }
    loop.Left()[i] += static_cast<float>(l + air[i] * 0.08);
    loop.Right()[i] += static_cast<float>(r + air[i] * 0.08);
  }
  return loop;
}

// ---- finishing ------------------------------------------------------------

constexpr double kTargetLoudness = -21.0;
constexpr double kCeiling = 0.84;  // -1.5 dBFS, headroom for the encoder

// Memoryless, so the loop stays a loop: transparent below the knee, then
// rounding off towards the ceiling.
float SoftLimit(double x) {
  // The knee is at 0.63. Above it, tanh squeezes the value towards the ceiling without reaching
  // it: an input of 0.84 comes out at about 0.79.
  const double knee = kCeiling * 0.75;
  const double a = std::abs(x);
  if (a <= knee) return static_cast<float>(x);
  const double over = (a - knee) / (kCeiling - knee);
  const double shaped = knee + (kCeiling - knee) * std::tanh(over);
  return static_cast<float>(x < 0 ? -shaped : shaped);
}

// A 44-byte header: RIFF size 36 + data, then a 16-byte PCM fmt chunk for two channels of 16 bits,
// 4 bytes per frame.
bool WriteWav(const std::string& path, const std::vector<float>& interleaved) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const std::uint32_t frames = static_cast<std::uint32_t>(interleaved.size() / 2);
  const std::uint32_t dataBytes = frames * 4;
  auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, file); };
  auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, file); };
  std::fwrite("RIFF", 1, 4, file);
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  u32(16);
  u16(1);
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, file);
  u32(dataBytes);
  // A fixed seed of 99, so the dither is the same on every run and in every file.
  Rng dither(99);
  std::vector<std::int16_t> pcm(interleaved.size());
  for (std::size_t i = 0; i < interleaved.size(); ++i) {
    // The difference of two uniforms is triangular on (-1, 1) LSB.
    const double tpdf = (dither.Uniform() - dither.Uniform());  // ±1 LSB triangular
    // Scaled to 16 bits with the dither added, then rounded and clamped to the int16 range.
    pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(interleaved[i] * 32767.0 + tpdf), -32768l, 32767l));
  }
  std::fwrite(pcm.data(), 2, pcm.size(), file);
  // The result is fclose's, which also flushes buffered data.
  return std::fclose(file) == 0;
}

bool Finish(Loop loop, const std::string& path) {
  std::vector<float> out = loop.Period();
  // Loudness is measured on the written period only.
  const double before = KWeightedLoudness(out.data(), out.size() / 2, kRate);
  // The gain that reaches the target: a measured -27 gives 10^(6/20) ≈ 2.0.
  const double gain = std::pow(10.0, (kTargetLoudness - before) / 20);
  double peak = 0;
  for (float& s : out) {
    s = SoftLimit(s * gain);
    peak = std::max(peak, static_cast<double>(std::abs(s)));
  }
  // The limiter can lower the loudness, so it is measured again for the report.
  const double after = KWeightedLoudness(out.data(), out.size() / 2, kRate);
  std::printf("%-28s %5.1f s  loudness %6.2f  peak %6.2f dBFS\n", path.c_str(), out.size() / 2.0 / kRate, after,
              20 * std::log10(peak));
  return WriteWav(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output directory.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // &= keeps going after a failed write, so every file is attempted; the exit status is 1 if any
  // failed.
  bool ok = true;
  ok &= Finish(Rain(), dir + "/dest.wav");
  ok &= Finish(Sea(), dir + "/more.wav");
  ok &= Finish(Storm(), dir + "/bourka.wav");
  ok &= Finish(BirdsAndStorm(), dir + "/ptaci.wav");
  ok &= Finish(Holiday(), dir + "/dovolena.wav");
  ok &= Finish(Tropical(), dir + "/tropicka-hudba.wav");
  ok &= Finish(CalmPiano(), dir + "/piano.wav");
  ok &= Finish(BrainWaves(), dir + "/brain-vlny.wav");
  return ok ? 0 : 1;
}
