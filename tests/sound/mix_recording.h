#pragma once
// Records what the sound layer plays: OpenAL's wave-file writer backend,
// set up for this test process only, writes the mix to a file that the
// test then reads back as 16-bit mono samples.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/soun.h"
#include "support/temp_dir.h"

inline constexpr int mix_rate = 22050;

class mix_recording {
 public:
  mix_recording()
  {
    wav_ = dir_.path().string() + "/mix.wav";
    dir_.write("alsoft.conf", "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=" +
                                  std::to_string(mix_rate) + "\n[wave]\nfile=" + wav_ + "\n");
    setenv("ALSOFT_CONF", (dir_.path().string() + "/alsoft.conf").c_str(), 1);
  }
  // Call as the device opens: sample times count from here.
  void started() { t0_ = std::chrono::steady_clock::now(); }
  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count(); }

  // The samples of the finished recording (the device must be closed).
  std::vector<float> samples() const
  {
    std::ifstream in(wav_, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    for (std::size_t at = 12; at + 8 <= b.size();) {
      const std::uint32_t size = b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 | static_cast<std::uint32_t>(b[at + 7]) << 24;
      if (std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) == "data") {
        for (std::size_t i = at + 8; i + 1 < b.size() && i + 1 < at + 8 + size; i += 2)
          out.push_back(static_cast<std::int16_t>(b[i] | b[i + 1] << 8) / 32768.0f);
        break;
      }
      at += 8 + size + (size & 1);
    }
    return out;
  }

 private:
  temp_dir dir_;
  std::string wav_;
  std::chrono::steady_clock::time_point t0_;
};

// The loudest sample of a stretch.
inline float mix_peak(const std::vector<float>& s)
{
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

inline float mix_rms(const std::vector<float>& s)
{
  double e = 0.0;
  for (float v : s) e += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(e / static_cast<double>(s.size())));
}

// A 16-bit mono wave file as samples; empty when it is not one.
inline std::vector<float> mix_wave_file(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  soun_buffer s;
  std::string why;
  if (!soun_read_wave(b, s, why) || s.bits != 16 || s.channels != 1) return {};
  std::vector<float> out;
  for (std::size_t i = 0; i + 1 < s.pcm.size(); i += 2)
    out.push_back(static_cast<std::int16_t>(s.pcm[i] | s.pcm[i + 1] << 8) / 32768.0f);
  return out;
}

// Normalised correlation of the recording at offset with a sample.
inline double mix_match(const std::vector<float>& mix, long offset, const std::vector<float>& s)
{
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const long at = offset + static_cast<long>(i);
    const double x = at >= 0 && at < static_cast<long>(mix.size()) ? mix[static_cast<std::size_t>(at)] : 0.0;
    xy += x * s[i], xx += x * x, yy += static_cast<double>(s[i]) * s[i];
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

// The strongest frequency from 20 Hz to 2 kHz, in Hz, of a windowed stretch.
inline float mix_dominant_hz(const std::vector<float>& s)
{
  const double n = static_cast<double>(s.size()), pi = 3.141592653589793;
  float best_hz = 0.0f;
  double best = -1.0;
  for (int k = static_cast<int>(20.0 * n / mix_rate) + 1; k < static_cast<int>(2000.0 * n / mix_rate); ++k) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / n);
      const double a = 2.0 * pi * k * static_cast<double>(i) / n;
      re += w * s[i] * std::cos(a);
      im -= w * s[i] * std::sin(a);
    }
    const double m = re * re + im * im;
    if (m > best) best = m, best_hz = static_cast<float>(k * mix_rate / n);
  }
  return best_hz;
}
