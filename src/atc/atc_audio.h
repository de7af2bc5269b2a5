#pragma once
// The ATC speech player: two sound-library sources of its own, one for a
// transmission's speech samples queued back to back and one for the
// background noise under them, and the silence clock the radio reads to
// tell whether the user's frequency is free.
#include <string>

class xmap_class;

// LoadWavFile's result for a file that exists but is not a PCM wave; it is
// logged and skipped.
inline constexpr int atc_wav_malformed = -1;

class ATCAudio {
 public:
  ATCAudio() = default;
  ~ATCAudio();
  ATCAudio(const ATCAudio&) = delete;
  ATCAudio& operator=(const ATCAudio&) = delete;

  // 1 when both sources were made; nothing without a sound device.
  int Initialize();
  // 1 when an initialised player was shut down.
  int Shutdown();
  // Queues the samples (names separated by spaces, relative to the voice
  // file's folder) and plays them over the background; 1 when the speech
  // plays, duration then holds the seconds this call queued.
  int PlayCommand(std::string samples, std::string background, std::string voice_path, float* duration);
  // Queues copies of the background until they cover seconds and starts it
  // so that it ends with the speech.
  void QueueBGSound(const std::string& background, const std::string& voice_path, float seconds);
  // 1 while speech plays; silence gets the seconds the speech source has been
  // quiet, by the silence clock, which runs without a device too.
  int IsPlaying(float* silence);
  // Once per frame, before the rest of the ATC work.
  void UpdateSilenceDuration();
  // Deletes the buffers the source has finished playing.
  static void UnqueueUsedBuffers(unsigned source);
  // Reads the sample beside the voice file into a new buffer: 1 when done,
  // 0 when there is no such file, atc_wav_malformed (logged) when it is not
  // a PCM wave.
  static int LoadWavFile(std::string name, std::string voice_path, unsigned* data_bytes, unsigned* bytes_per_sec,
                         unsigned* frames, unsigned* buffer);

  int initialized = 0;
  float silenceStart = 0.0f;  // simulated time the speech was first seen quiet; 0 while it plays
  unsigned speechSource = 0;
  unsigned backgroundSource = 0;
};

extern ATCAudio* gAudio;

// Moves the scanner past the next "abcd"; true only when a byte follows it.
bool find4(xmap_class* x, char a, char b, char c, char d);
