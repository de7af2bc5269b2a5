#pragma once
// A transmission as the install's voices say it, and where its words lie in
// a recording of the mix: each word sample is found by its normalised
// correlation with the recording, in the order the speech player queued
// them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "atc/atc_builtins.h"
#include "atc/atc_radio.h"
#include "atc/atc_txon.h"
#include "atc/atc_voice.h"
#include "sound/mix_recording.h"

// What one transmission says in one voice: its line of text, its samples
// (file names beside the voice file) and the noise under them.
struct spoken_txon {
  std::string voice_dir, text, background;
  std::vector<std::string> files;
};

inline bool load_voice(const std::string& path, ATCVoice& v)
{
  if (gText_Builtins.empty()) Init_Builtins(&gText_Builtins, &gWav_Builtins);
  return ATC_parse_voice(path, v) && !v.textAliases.empty();
}

inline spoken_txon compose(const ATCTxon& txon)
{
  spoken_txon s;
  std::string samples;
  ATCRadio::Compose(txon, s.text, samples, s.background);
  s.voice_dir = txon.mVoice->path.substr(0, txon.mVoice->path.rfind('/') + 1);
  for (std::size_t at = 0; (at = samples.find_first_not_of(' ', at)) != std::string::npos;) {
    const std::size_t end = std::min(samples.find(' ', at), samples.size());
    s.files.push_back(samples.substr(at, end - at));
    at = end;
  }
  return s;
}

// One word found in the recording: where it starts (in samples) and how
// well it matches there.
struct heard_word {
  std::string file;
  long at = 0;
  double match = 0.0;
};

// The best match of s at offsets from first to last, coarse then fine
// (the radio band's correlations are some ten samples wide).
inline heard_word best_match(const std::vector<float>& mix, const std::vector<float>& s, long first, long last)
{
  heard_word best{"", first, -1.0};
  for (long at = first; at <= last; at += 4) {
    const double m = mix_match(mix, at, s);
    if (m > best.match) best.at = at, best.match = m;
  }
  const long centre = best.at;
  for (long at = std::max(first, centre - 4); at <= std::min(last, centre + 4); ++at) {
    const double m = mix_match(mix, at, s);
    if (m > best.match) best.at = at, best.match = m;
  }
  return best;
}

// Where a transmission starts: among the onsets (in samples) of bursts of
// sound, the one followed, after the click, by its first word; `at` is the
// click's start.
inline heard_word find_start(const std::vector<float>& mix, const spoken_txon& t, const std::vector<long>& onsets)
{
  heard_word best{"", -1, -1.0};
  if (t.files.size() < 2) return best;
  const long click = static_cast<long>(mix_wave_file(t.voice_dir + t.files[0]).size());
  // The word's first fifth of a second tells it; a burst starts within a
  // block of 50 ms of its first sound.
  std::vector<float> first = mix_wave_file(t.voice_dir + t.files[1]);
  first.resize(std::min(first.size(), static_cast<std::size_t>(mix_rate / 5)));
  for (long onset : onsets) {
    const heard_word h = best_match(mix, first, onset + click - mix_rate / 8, onset + click + mix_rate / 8);
    if (h.match > best.match) best = {t.files[0], h.at - click, h.match};
  }
  return best;
}

// Follows the transmission's words through the recording from its first
// word, found within `search` samples of `near`: each next word is looked
// for within `slack` samples of where the one before it ended, so a word
// played out of order, or not at all, matches poorly where it is sought.
inline std::vector<heard_word> follow_words(const std::vector<float>& mix, const spoken_txon& t, long near, long search,
                                            long slack)
{
  std::vector<heard_word> out;
  long next = near;
  for (std::size_t i = 0; i < t.files.size(); ++i) {
    const std::vector<float> w = mix_wave_file(t.voice_dir + t.files[i]);
    if (w.empty()) return out;
    const long reach = i == 0 ? search : slack;
    heard_word h = best_match(mix, w, std::max(0L, next - reach), next + reach);
    h.file = t.files[i];
    out.push_back(h);
    next = h.at + static_cast<long>(w.size());
  }
  return out;
}

// The background as the player lays it under speech of `length` samples:
// copies of the file back to back, started so that they end with the
// speech.
inline std::vector<float> background_under(const std::vector<float>& bg, long length)
{
  std::vector<float> under;
  if (bg.empty()) return under;
  const long n = static_cast<long>(bg.size());
  const long copies = (length + n - 1) / n;
  const long start = copies * n - length;
  for (long i = 0; i < length; ++i) under.push_back(bg[static_cast<std::size_t>((start + i) % n)]);
  return under;
}
