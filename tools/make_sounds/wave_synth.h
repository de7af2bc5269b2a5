#pragma once
// A small additive and subtractive synthesiser for the simulator's own
// sounds: one mono signal at a fixed rate, built from tones, filtered
// noise and envelopes, then written as 16-bit PCM. Every step is
// deterministic, so the same program writes the same bytes every run.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int synth_rate = 22050;

class wave_synth {
 public:
  // A signal of the given length. A looping signal is built so that its
  // end runs on into its start: tones and modulations are whole cycles per
  // loop and filtered noise wraps round.
  wave_synth(double seconds, bool loops, std::uint32_t seed);

  // A sine tone; with a second frequency it glides there over the length.
  wave_synth& tone(double hz, double amp, double to_hz = -1.0);
  // A tone rich in odd harmonics (up to 5 kHz): horns and buzzers.
  wave_synth& square(double hz, double amp);
  // A buzz of `count` harmonics of hz whose levels fall by `fall` each.
  wave_synth& harmonics(double hz, int count, double amp, double fall);
  // White noise through a one-pole low-pass at cutoff_hz (0: unfiltered),
  // optionally high-passed at highpass_hz.
  wave_synth& noise(double amp, double cutoff_hz, double highpass_hz = 0.0);
  // Multiplies everything so far by a level that swings between 1 - depth
  // and 1 at hz.
  wave_synth& swing(double hz, double depth);
  // Gates everything so far to pulses: on for `duty` of each period.
  wave_synth& pulses(double hz, double duty);
  // Multiplies everything so far by an attack of attack_s seconds then an
  // exponential decay with time constant decay_s (0: none).
  wave_synth& envelope(double attack_s, double decay_s);
  // Keeps everything so far only between the two times (seconds).
  wave_synth& window(double from_s, double to_s);

  // The signal scaled to the peak as 16-bit samples, with short fades at
  // both ends unless it loops.
  std::vector<std::int16_t> samples(double peak) const;

 private:
  double next_random();  // -1 to 1
  std::vector<double> s_;
  bool loops_;
  std::uint32_t state_;
};

// The RIFF/WAVE file of mono 16-bit samples at synth_rate; false when it
// could not be written.
bool write_wave(const std::string& path, const std::vector<std::int16_t>& samples);
