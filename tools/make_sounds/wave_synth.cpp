/*
 * Builds one mono signal in a buffer of doubles and turns it into a 16-bit WAV file. Calls chain
 * and run in order: tones and noise add to the buffer, while swings, pulses, envelopes and windows
 * multiply what is already there, so a sound added after an envelope is not shaped by it. The loop
 * flag set at construction changes how most steps treat the two ends. Levels are relative until
 * samples() scales the whole signal, and write_wave then stores that result.
 */
#include "wave_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double fade_s = 0.005;
constexpr double square_top_hz = 5000.0;

// Rounds a frequency to whole cycles over a loop of n samples.
double whole_cycles(double hz, std::size_t n)
{
  // In a half-second loop 3 Hz would make 1.5 cycles, which rounds to 2 and gives 4 Hz. At least
  // one cycle is kept, so n must be above zero.
  const double len = static_cast<double>(n) / synth_rate;
  return std::max(1.0, std::round(hz * len)) / len;
}

void put_le(std::vector<unsigned char>& out, std::uint32_t v, int bytes)
{
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// A part sample at the end is dropped. Seed 0 becomes 1, because the shifts and xors of
// next_random() would keep a zero state at zero for ever.
wave_synth::wave_synth(double seconds, bool loops, std::uint32_t seed)
    : s_(static_cast<std::size_t>(seconds * synth_rate), 0.0), loops_(loops), state_(seed ? seed : 1u)
{
}

double wave_synth::next_random()
{
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

wave_synth& wave_synth::tone(double hz, double amp, double to_hz)
{
  const std::size_t n = s_.size();
  if (loops_) hz = whole_cycles(hz, n);
  // A loop ignores the glide, since its end would meet its start at another pitch.
  const double end_hz = to_hz > 0.0 && !loops_ ? to_hz : hz;
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    s_[i] += amp * std::sin(phase);
    const double f = hz + (end_hz - hz) * static_cast<double>(i) / static_cast<double>(n);
    // Adding up the phase step by step lets the frequency change without a jump in the wave.
    phase = std::fmod(phase + two_pi * f / synth_rate, two_pi);
  }
  return *this;
}

wave_synth& wave_synth::square(double hz, double amp)
{
  // Odd harmonics at 1/k of the level: 1000 Hz gives 1000 and 3000, and 5000 is already out. hz
  // must be above zero or the bound is never met. In a loop tone() rounds each harmonic by itself.
  for (int k = 1; k * hz < square_top_hz; k += 2) tone(k * hz, amp / k);
  return *this;
}

wave_synth& wave_synth::harmonics(double hz, int count, double amp, double fall)
{
  double a = amp;
  // Nothing limits the frequency here, so count * hz should stay below half of synth_rate, 11025
  // Hz, or the upper harmonics fold back down.
  for (int k = 1; k <= count; ++k, a *= fall) tone(k * hz, a);
  return *this;
}

wave_synth& wave_synth::noise(double amp, double cutoff_hz, double highpass_hz)
{
  const std::size_t n = s_.size();
  std::vector<double> w(n);
  for (double& x : w) x = next_random();
  const auto one_pole = [&](double hz, bool high) {
    if (hz <= 0.0) return;
    const double k = 1.0 - std::exp(-two_pi * hz / synth_rate);
    double y = 0.0;
    // A looping sound runs the filter round twice, so its state at the
    // start is the one the end leaves.
    const int passes = loops_ ? 2 : 1;
    for (int p = 0; p < passes; ++p)
      for (std::size_t i = 0; i < n; ++i) {
        y += k * (w[i] - y);
        // Only the last pass overwrites w, so the first still reads the unfiltered input.
        if (p == passes - 1) w[i] = high ? w[i] - y : y;
      }
  };
  // Running the low-pass twice makes the cut steeper.
  one_pole(cutoff_hz, false);
  one_pole(cutoff_hz, false);
  one_pole(highpass_hz, true);
  // Scaling to the noise's own peak makes amp its top level whatever the filters took away; the
  // tiny floor avoids dividing by zero.
  double peak = 1e-9;
  for (double x : w) peak = std::max(peak, std::fabs(x));
  for (std::size_t i = 0; i < n; ++i) s_[i] += amp * w[i] / peak;
  return *this;
}

wave_synth& wave_synth::swing(double hz, double depth)
{
  const std::size_t n = s_.size();
  if (loops_) hz = whole_cycles(hz, n);
  for (std::size_t i = 0; i < n; ++i)
    s_[i] *= 1.0 - depth * 0.5 * (1.0 + std::cos(two_pi * hz * static_cast<double>(i) / synth_rate));
  return *this;
}

wave_synth& wave_synth::pulses(double hz, double duty)
{
  const std::size_t n = s_.size();
  if (loops_) hz = whole_cycles(hz, n);
  for (std::size_t i = 0; i < n; ++i) {
    const double p = std::fmod(hz * static_cast<double>(i) / synth_rate, 1.0);
    // Each pulse is half a sine, so it starts and ends at zero instead of clicking. With duty 0.25
    // it peaks at p = 0.125.
    s_[i] *= p < duty ? std::sin(std::numbers::pi * p / duty) : 0.0;
  }
  return *this;
}

wave_synth& wave_synth::envelope(double attack_s, double decay_s)
{
  for (std::size_t i = 0; i < s_.size(); ++i) {
    const double t = static_cast<double>(i) / synth_rate;
    double g = attack_s > 0.0 && t < attack_s ? t / attack_s : 1.0;
    // The decay starts from full level where the attack ends, and has fallen to about 0.37 after
    // decay_s more.
    if (decay_s > 0.0 && t >= attack_s) g *= std::exp(-(t - attack_s) / decay_s);
    s_[i] *= g;
  }
  return *this;
}

wave_synth& wave_synth::window(double from_s, double to_s)
{
  for (std::size_t i = 0; i < s_.size(); ++i) {
    const double t = static_cast<double>(i) / synth_rate;
    if (t < from_s || t >= to_s) s_[i] = 0.0;
  }
  return *this;
}

std::vector<std::int16_t> wave_synth::samples(double peak) const
{
  double top = 1e-9;
  for (double x : s_) top = std::max(top, std::fabs(x));
  const std::size_t n = s_.size();
  const auto fade = static_cast<std::size_t>(fade_s * synth_rate);
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    double g = peak / top;
    // The fade is 110 samples long, and the first and last samples are exactly zero.
    if (!loops_) g *= std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(n - 1 - i) / fade});
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s_[i] * g, -1.0, 1.0) * 32767.0));
  }
  return out;
}

bool write_wave(const std::string& path, const std::vector<std::int16_t>& samples)
{
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> b;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size of 236
  // and a file of 244.
  put_le(b, 36 + data_bytes, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put_le(b, 16, 4);
  put_le(b, 1, 2);  // PCM
  put_le(b, 1, 2);  // mono
  put_le(b, synth_rate, 4);
  put_le(b, synth_rate * 2, 4);  // bytes per second
  put_le(b, 2, 2);               // bytes per frame
  put_le(b, 16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put_le(b, data_bytes, 4);
  for (std::int16_t s : samples) put_le(b, static_cast<std::uint16_t>(s), 2);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // The file is closed even after a short write, and a failed close counts as failure because
  // buffered bytes may be lost there.
  return std::fclose(f) == 0 && ok;
}
