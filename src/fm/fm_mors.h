#pragma once
// Keys the Morse identifier of the radio stations the pilot listens to:
// when the last identifier has finished, a timed sequence of dots, dashes
// and gaps is composed from the selected station's identifier, and each
// entry's tone plays when its start time has come.

inline constexpr int mors_entries = 20;  // four letters of four symbols and four gaps

// Entry codes: 0 a gap or already played, then the station tones and the
// higher tones of distance-measuring stations (shared with the middle
// marker). Each code is also its sound slot's key.
inline constexpr int mors_station_dot = 1;
inline constexpr int mors_station_dash = 2;
inline constexpr int mors_dme_dot = 83;
inline constexpr int mors_dme_dash = 84;

// Entry durations, s, each including the silence after the tone.
inline constexpr float mors_dot_sec = 0.3f;
inline constexpr float mors_dash_sec = 0.6f;
inline constexpr float mors_gap_sec = 0.6f;
// A new identifier starts this long after the start of the last one's
// final gap.
inline constexpr float mors_repeat_sec = 3.0f;

class mors_class {
 public:
  int tone_code[mors_entries] = {};
  int tone_count = 0;                  // entries composed in the current sequence
  float tone_start[mors_entries] = {}; // network time, s
  int last_tone = 0;                   // index of the sequence's final entry

  // Once per frame while the avionics are powered: composes a new sequence
  // when the last one has finished, then plays every entry that is due.
  void mors_per_frame();

  // The International Morse code of an upper-case letter, as '.' and '-';
  // empty for any other character.
  static const char* morse_of(char c);

 private:
  void compose(float now);
  void append(int code, float duration);
};

extern mors_class mors;
