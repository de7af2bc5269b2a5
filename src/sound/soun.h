#pragma once
// The sound record: whether sound and speech were started.

inline constexpr int sound_slot_click = 122;  // "click.wav"

class soun_class {
 public:
  // Starts a slot's sound at that pitch and gain unless it is playing.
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
  // Stops every sound that is playing.
  void SOUND_stop_all();

  int sound_started = 0;
  int speech_started = 0;
  int has_sound = 0;         // "sim/operation/sound/has_sound"
  int sound_on = 0;          // "sim/operation/sound/sound_on"
  int has_speech_synth = 0;  // "sim/operation/sound/has_speech_synth"
  int speech_on = 0;         // "sim/operation/sound/speech_on"
};

extern soun_class soun;
