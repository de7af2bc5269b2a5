#pragma once
// The sound record: whether sound and speech were started.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int sound_slot_click = 122;  // "click.wav"
inline constexpr int sound_slot_autopilot_disco = 80;  // "autopilot_disco.wav"
inline constexpr int sound_slot_autopilot_fail = 81;   // "autopilot_fail.wav"
inline constexpr int soun_volume_count = 7;
inline constexpr int soun_slot_count = 128;  // numbered sound slots 0 to 127

// One loaded wave sound: where it came from and its PCM samples as stored.
struct soun_buffer {
  std::string path;  // relative to the install folder; empty while the slot is unfilled
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
  std::vector<std::uint8_t> pcm;
};

// Sound slots 111 to 121 are the simulator's own, never taken from an aircraft.
inline constexpr int soun_first_own_slot = 111;
inline constexpr int soun_last_own_slot = 121;

class soun_class {
 public:
  // Loads the RIFF/WAVE PCM sound folder + file into slot. For the other
  // slots the user aircraft's own file in user_acf_folder goes first:
  // below slot 16 "engn", below 32 "star", below 48 "prop", each followed
  // by the engine number (slot mod 8 + 1) and the last 8 characters of
  // file; from slot 48 file itself. Otherwise the simulator's sound folder.
  // A file that cannot be read raises an alert and leaves the slot as it was.
  void SOUND_fill_buffer(int slot, const std::string& folder, const std::string& file);
  // The user aircraft's folder (relative, ending in "/") that
  // SOUND_fill_buffer looks in first.
  std::string user_acf_folder;
  std::array<soun_buffer, soun_slot_count> buffers;

  // Starts a slot's sound at that pitch and gain unless it is playing, or
  // adjusts it while it plays; a gain of 0 silences it. Ignored while sound
  // is off, while the simulation is paused and for slots out of range.
  void SOUND_set(int slot, float pitch, float gain);
  // Nonzero when sound output could be started. No device is opened yet:
  // the simulator runs silent.
  int SOUND_init();
  // Nonzero when speech is available; there is no speech on this platform.
  int SPEECH_init();
  // Stops sources and buffers and closes the device, when sound was started.
  void SOUND_done();
  // Clears the speech-started flag.
  void SPEECH_done();
  // Makes text the current spoken text (kept in stls); with no speech on
  // this platform nothing is heard. With timed nonzero the speech is busy
  // until the network time + 6 s + 0.125 s per character.
  void SPEECH_speakstring(const std::string& text, int timed);
  // Stops every sound that is playing.
  void SOUND_stop_all();
  // Stops one slot.
  void SOUND_stop_one(int slot);
  // Nonzero while the slot is playing.
  int SOUND_in_prog(int slot) const;
  // Loads a sound file into a slot if needed and plays it.
  void soun_load_n_play(const std::string& file, float pitch, float gain);
  // Ends the speech now: the busy-until time becomes the network time.
  void SPEECH_stopstring();

  int sound_started = 0;
  int speech_started = 0;
  int has_sound = 0;         // "sim/operation/sound/has_sound"
  int sound_on = 0;          // "sim/operation/sound/sound_on", "_sound_on"
  int has_speech_synth = 0;  // "sim/operation/sound/has_speech_synth"
  int speech_on = 0;         // "sim/operation/sound/speech_on", "_voice_on"
  int text_out = 0;          // "_text_out": ATC text output
  int warn_bb = 0;           // "_warn_bb": the aural warning voice of aircraft so equipped
  std::string sound_driver;  // "_sound_driver": the output device to open; empty, the default one
  // "_volume_rat0" to "6": engines, propellers, ground contact, weather,
  // warning systems, com radio, avionics fan.
  float volume_rat[soun_volume_count] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

  // Network time until which speech is busy; timed speech sets it.
  float speech_busy_until = 0.0f;
  // What each slot was last set to. With no output device nothing is heard,
  // but the slots keep their state as a device would see it: playing from
  // a start until stopped or silenced, and the number of starts and sets.
  float slot_pitch[soun_slot_count] = {};
  float slot_gain[soun_slot_count] = {};
  int slot_playing[soun_slot_count] = {};
  int slot_starts[soun_slot_count] = {};
  int slot_sets[soun_slot_count] = {};
  std::string last_loaded_file;  // the file soun_load_n_play was last given
};

extern soun_class soun;
