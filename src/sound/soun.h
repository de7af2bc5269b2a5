#pragma once
// The sound record: whether sound and speech were started.

inline constexpr int sound_slot_click = 122;  // "click.wav"

class soun_class {
 public:
  // Starts a slot's sound at that pitch and gain unless it is playing.
  void SOUND_set(int slot, float pitch, float gain);
  // Stops sources and buffers and closes the device, when sound was started.
  void SOUND_done();
  // Clears the speech-started flag.
  void SPEECH_done();

  int sound_started = 0;
  int speech_started = 0;
};

extern soun_class soun;
