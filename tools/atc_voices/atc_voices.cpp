// Speaks the ATC voices at build time with espeak-ng: for each voice, every
// vocabulary word (digits in three intonations, the phonetic alphabet, the
// unit and role words) and every plain-word fragment of the phrases,
// filtered to sound like a radio, plus the microphone clicks and the
// background noises, and the voice file whose aliases name them. Writes
// into <install>/Resources/default scenery/default apt dat/atc/voices/<voice>/.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../make_sounds/wave_synth.h"
#include "atc_phrases.h"
#include "radio_filter.h"

extern char** environ;

namespace {

struct voice_def {
  const char* folder;
  const char* espeak_voice;
  int pitch;  // espeak's 0-99
  int speed;  // words per minute
};

// Two controllers and two pilots, each a distinct speaker.
constexpr voice_def voices[] = {
    {"controller_1", "en-us", 40, 175},
    {"controller_2", "en-us+f3", 55, 170},
    {"pilot_1", "en-gb-x-rp+m3", 35, 185},
    {"pilot_2", "en-us+m7", 50, 180},
};

// Intonation: a number's first digit rises, the middle ones stay level, the
// last one falls.
constexpr int beg_pitch_up = 10;
constexpr int end_pitch_down = 8;
constexpr const char* intonation_names[3] = {"beg", "mid", "end"};

struct utterance {
  std::string file;    // sample file name
  std::string spoken;  // espeak text
  int pitch_offset = 0;
};

std::string file_name(const std::string& words)
{
  std::string out;
  for (char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == ' ' && !out.empty() && out.back() != '_') out += '_';
  }
  return out + ".wav";
}

// Turns a phrase template into its wave alias: each run of plain words
// (ended by a call or a comma) becomes one fragment file.
std::string wave_alias(const std::string& tmpl, std::map<std::string, std::string>& fragments)
{
  std::string out, run;
  auto flush = [&] {
    while (!run.empty() && run.back() == ' ') run.pop_back();
    if (run.empty()) return;
    const std::string f = file_name(run);
    fragments[f] = run;
    out += (out.empty() ? "" : " ") + f;
    run.clear();
  };
  std::size_t i = 0;
  while (i < tmpl.size()) {
    const char c = tmpl[i];
    if (c == '.' && i + 1 < tmpl.size() && std::isalnum(static_cast<unsigned char>(tmpl[i + 1]))) {
      flush();
      const std::size_t close = tmpl.find(')', i);
      out += (out.empty() ? "" : " ") + tmpl.substr(i, close - i + 1);
      i = close + 1;
    } else if (c == ',') {
      flush();
      ++i;
    } else {
      if (c != ' ' || !run.empty()) run += c;
      ++i;
    }
  }
  flush();
  return out;
}

// espeak-ng's wave output for the text, as 16-bit mono samples.
bool speak(const voice_def& v, const utterance& u, std::vector<std::int16_t>& out)
{
  int pipe_fd[2];
  if (pipe(pipe_fd) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
  const std::string pitch = std::to_string(v.pitch + u.pitch_offset), speed = std::to_string(v.speed);
  std::vector<std::string> args = {ESPEAK_NG, "-v", v.espeak_voice, "-p", pitch, "-s", speed, "--stdout", u.spoken};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ESPEAK_NG, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fd[1]);
  std::vector<unsigned char> bytes;
  unsigned char buf[65536];
  for (ssize_t n; spawned == 0 && (n = read(pipe_fd[0], buf, sizeof buf)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
  close(pipe_fd[0]);
  int status = 1;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || status != 0) return false;
  // The stream's sizes are left open; the samples follow the "data" header.
  const std::string s(bytes.begin(), bytes.end());
  const std::size_t data = s.find("data");
  if (data == std::string::npos) return false;
  out.clear();
  for (std::size_t i = data + 8; i + 1 < bytes.size(); i += 2)
    out.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
  return !out.empty();
}

// Without espeak's silence before and after, samples run on into each
// other as one spoken sentence.
std::vector<std::int16_t> trimmed(const std::vector<std::int16_t>& s)
{
  constexpr int threshold = 600;          // of 32767
  constexpr std::size_t margin = synth_rate / 50;  // 20 ms
  std::size_t first = 0, last = s.size();
  while (first < s.size() && std::abs(s[first]) < threshold) ++first;
  while (last > first && std::abs(s[last - 1]) < threshold) --last;
  if (first >= last) return s;
  first = first > margin ? first - margin : 0;
  last = std::min(s.size(), last + margin);
  return {s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last)};
}

std::vector<utterance> vocabulary(std::vector<std::string>& alias_lines)
{
  std::vector<utterance> u;
  for (int d = 0; d < 10; ++d) {
    for (int k = 0; k < 3; ++k) {
      const std::string call = std::to_string(d) + intonation_names[k];
      const int offset = k == 0 ? beg_pitch_up : (k == 2 ? -end_pitch_down : 0);
      // A comma keeps the voice up, a full stop lets it fall.
      u.push_back({call + ".wav", std::string(digit_words[d]) + (k == 2 ? "." : ","), offset});
      alias_lines.push_back("ALIAS_TEXT ." + call + "() = " + std::to_string(d));
      alias_lines.push_back("ALIAS_WAVE ." + call + "() = " + call + ".wav");
    }
  }
  for (int l = 0; l < 26; ++l) {
    const std::string call(1, static_cast<char>('a' + l));
    u.push_back({std::string("letter_") + call + ".wav", letter_words[l], 0});
    alias_lines.push_back("ALIAS_TEXT ." + call + "() = " + static_cast<char>('A' + l));
    alias_lines.push_back("ALIAS_WAVE ." + call + "() = letter_" + call + ".wav");
  }
  for (const vocab_word& w : vocab_words) {
    const std::string file = "word_" + std::string(w.call) + ".wav";
    u.push_back({file, w.spoken, 0});
    alias_lines.push_back("ALIAS_TEXT ." + std::string(w.call) + "() = " + w.text);
    alias_lines.push_back("ALIAS_WAVE ." + std::string(w.call) + "() = " + file);
  }
  return u;
}

std::vector<utterance> phrase_fragments(std::vector<std::string>& alias_lines)
{
  std::map<std::string, std::string> fragments;
  for (const phrase& p : phrases) {
    alias_lines.push_back(std::string("ALIAS_TEXT ") + p.signature + " = " + p.text);
    alias_lines.push_back(std::string("ALIAS_WAVE ") + p.signature + " = " +
                          wave_alias(p.wave != nullptr ? p.wave : p.text, fragments));
  }
  std::vector<utterance> u;
  for (const auto& [file, words] : fragments) u.push_back({file, words, 0});
  return u;
}

// Clicks and the noise of each kind of radio, 1 s each, looping.
bool write_sounds(const std::filesystem::path& dir)
{
  const struct {
    const char* file;
    wave_synth s;
    double peak;
  } sounds[] = {
      {"mic_open.wav", wave_synth(0.08, false, 11).noise(1.0, 4000.0, 500.0).envelope(0.001, 0.02), 0.5},
      {"mic_close.wav", wave_synth(0.12, false, 12).noise(1.0, 6000.0, 800.0).envelope(0.001, 0.05), 0.4},
      {"bg_ground.wav", wave_synth(1.0, true, 21).noise(1.0, 3000.0, 300.0).tone(60.0, 0.15), 0.25},
      {"bg_jet.wav", wave_synth(1.0, true, 22).noise(1.0, 1200.0, 80.0).noise(0.4, 5000.0, 2000.0), 0.4},
      {"bg_turbo.wav", wave_synth(1.0, true, 23).noise(1.0, 1500.0, 100.0).tone(410.0, 0.3).tone(820.0, 0.1), 0.4},
      {"bg_prop.wav", wave_synth(1.0, true, 24).noise(1.0, 700.0, 60.0).harmonics(80.0, 6, 0.6, 0.6).swing(40.0, 0.4),
       0.4},
      {"bg_helo.wav", wave_synth(1.0, true, 25).noise(1.0, 900.0, 60.0).swing(5.0, 0.8).tone(110.0, 0.2), 0.4},
  };
  for (const auto& s : sounds)
    if (!write_wave((dir / s.file).string(), s.s.samples(s.peak))) return false;
  return true;
}

bool make_voice(const voice_def& v, const std::filesystem::path& root)
{
  const std::filesystem::path dir = root / v.folder;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::vector<std::string> aliases;
  std::vector<utterance> all = vocabulary(aliases);
  for (utterance& u : phrase_fragments(aliases)) all.push_back(u);
  std::uint32_t seed = 1;
  for (const utterance& u : all) {
    std::vector<std::int16_t> speech;
    if (!speak(v, u, speech)) {
      std::fprintf(stderr, "atc_voices: espeak-ng could not speak '%s'\n", u.spoken.c_str());
      return false;
    }
    if (!write_wave((dir / u.file).string(), radio_filter(trimmed(speech), synth_rate, seed++))) return false;
  }
  if (!write_sounds(dir)) return false;
  for (const sound_alias& s : sound_aliases) aliases.push_back(std::string("ALIAS_WAVE ") + s.call + " = " + s.file);
  std::ofstream f(dir / "voice.txt");
  f << "A\n900 version\nATCVOICE\n\n# Generated at build time: the words this voice speaks.\n";
  for (const std::string& a : aliases) f << a << "\n";
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: atc_voices <install folder>\n");
    return 2;
  }
  // In the default airports' package, whose library names them to the
  // controllers and pilots.
  const std::filesystem::path root =
      std::filesystem::path(argv[1]) / "Resources" / "default scenery" / "default apt dat" / "atc" / "voices";
  // One thread per voice: the work is waiting for espeak-ng.
  bool ok[std::size(voices)] = {};
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < std::size(voices); ++i)
    workers.emplace_back([&, i] { ok[i] = make_voice(voices[i], root); });
  for (std::thread& t : workers) t.join();
  for (bool b : ok)
    if (!b) return 1;
  return 0;
}
