#pragma once
// The sound record: the 123 numbered sound slots, each one OpenAL buffer
// and source, the user's switches and group volumes, and the speech
// stand-ins that show text.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

inline constexpr int sound_slot_click = 122;  // "click.wav"
inline constexpr int sound_slot_autopilot_disco = 80;  // "autopilot_disco.wav"
inline constexpr int sound_slot_autopilot_fail = 81;   // "autopilot_fail.wav"
inline constexpr int soun_volume_count = 7;
inline constexpr int soun_slot_count = 123;  // numbered sound slots 0 to 122

// Sound slots 111 to 121 rotate for files played by path, never taken from
// an aircraft.
inline constexpr int soun_first_own_slot = 111;
inline constexpr int soun_last_own_slot = 121;

// The group volumes of volume_rat.
enum soun_volume_group {
  soun_vol_engines = 0,
  soun_vol_props = 1,
  soun_vol_contact = 2,
  soun_vol_weather = 3,
  soun_vol_warnings = 4,
  soun_vol_com_radio = 5,
  soun_vol_fan = 6,
};

// One wave sound as read: where it came from and its PCM samples as stored
// (8-bit unsigned or 16-bit signed little-endian, channels interleaved).
struct soun_buffer {
  std::string path;  // relative to the install folder (or absolute); empty while the slot is unfilled
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
  std::vector<std::uint8_t> pcm;
};

// The wave file's samples, or false with the reason in why (an alert line).
bool soun_read_wave(const std::vector<unsigned char>& file, soun_buffer& out, std::string& why);
// The play length in seconds: bytes / (rate x channels x bytes per sample).
float soun_duration(const soun_buffer& b);
// 1 for the slots made looping at start-up.
int soun_slot_loops(int slot);
// The volume_rat index a slot's volume is scaled by, or -1 for none.
int soun_slot_group(int slot);
// Whether the slot falls silent in the views from outside.
bool soun_slot_inside_only(int slot);

class soun_class {
 public:
  // Finds the slot's file (for slots 111 to 121 name is the whole path),
  // reads and uploads it; 1 when the slot now holds it. A file that cannot
  // be read raises an alert and leaves the slot silent; a path for the
  // rotating slots that is missing is ignored.
  int SOUND_fill_buffer(int slot, const std::string& folder, const std::string& name);
  // The user aircraft's folder (relative, ending in "/") and its file name
  // less extension, where SOUND_fill_buffer looks first.
  std::string user_acf_folder;
  std::string user_acf_name;
  // What each slot last read, kept so the tests and the options can see it.
  std::array<soun_buffer, soun_slot_count> buffers;

  // Starts a slot at that pitch and volume, retunes it while it sounds, or
  // silences it below audibility; 1 when the source was given new values.
  // Ignored while sound is off, while paused and for slots out of range.
  int SOUND_set(int slot, float pitch, float gain);
  // Opens OpenAL and a device and makes the slots; 1 on success. Without
  // the library or a device it returns 0 and the simulator runs silent.
  int SOUND_init();
  // Nonzero when speech is available; there is no speech on this platform.
  int SPEECH_init();
  // Stops and deletes every slot's source and buffer.
  void SOUND_done();
  // Clears the speech-synthesizer flag.
  void SPEECH_done();
  // Shows text as the spoken-text message; with show nonzero for 6 s plus
  // 0.125 s per character.
  int SPEECH_speakstring(const std::string& text, int show);
  // Adds text to the radio text window in colour flag and shows the window
  // for the same time.
  void SPEECH_speak_atc_string(const std::string& text, int flag);
  // Stops every slot that sounds.
  void SOUND_stop_all();
  void SOUND_stop_one(int slot);
  // 1 while the slot sounds.
  int SOUND_in_prog(int slot) const;
  // Plays a wave file given by path through the rotating slots; each file
  // is read once and kept.
  void soun_load_n_play(const std::string& path, float pitch, float gain);
  // Ends the spoken-text message now.
  void SPEECH_stopstring();
  // The per-frame Doppler, distance fade and continuous aircraft sounds.
  void SOUND_maintain();
  // The sound-options window: the switches, the group volumes, and which
  // speech and output device there are.
  void soun_wind();

  int warn_bb = 1;           // "sim/operation/prefs/warn_bb", "_warn_bb"
  int text_out = 1;          // "sim/operation/prefs/text_out", "_text_out"
  int has_speech_synth = 0;  // "sim/operation/sound/has_speech_synth"
  int speech_on = 0;         // "sim/operation/sound/speech_on", "_voice_on"
  int has_sound = 0;         // "sim/operation/sound/has_sound"
  int sound_on = 0;          // "sim/operation/sound/sound_on", "_sound_on"
  // "_volume_rat0" to "6": engines, propellers, ground contact, weather,
  // warning systems, com radio, avionics fan.
  float volume_rat[soun_volume_count] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float pitch_factor = 0.0f;   // Doppler of the outside views
  float volume_factor = 0.0f;  // distance fade of the outside views
  std::vector<unsigned> buffer_ids;
  std::vector<unsigned> source_ids;
  std::string sound_driver;  // "_sound_driver": the output device to open; empty, the default one
  std::string open_driver;   // the device actually opened
  std::vector<int> loops;
  std::vector<float> sample_rate;
  std::vector<float> duration;
  std::vector<int> loaded;
  std::vector<int> playing;
  std::vector<float> end_time;
  std::vector<float> pitch_jitter;
  std::vector<float> last_pitch;
  std::vector<float> last_volume;

  int sound_started = 0;
  int speech_started = 0;
  // Network time until which speech is busy; timed speech sets it.
  float speech_busy_until = 0.0f;

  // What callers last asked of each slot, kept whether or not a device is
  // open: with none, SOUND_in_prog answers from it, so the rest of the
  // program sees the playing state a device would give it.
  float slot_pitch[soun_slot_count] = {};
  float slot_gain[soun_slot_count] = {};
  int slot_playing[soun_slot_count] = {};
  int slot_starts[soun_slot_count] = {};
  int slot_sets[soun_slot_count] = {};
  std::string last_loaded_file;  // the path soun_load_n_play was last given

 private:
  void upload(int slot, const soun_buffer& b);
  void stop_slot(int slot);
  int rotating_slot = soun_first_own_slot;
  std::map<std::string, soun_buffer> by_path;  // files played by path, read once
};

extern soun_class soun;
