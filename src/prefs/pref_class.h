#pragma once
// The preference files. Only the entry point start-up and shut-down call
// exists so far; the files' keys arrive with the preference subsystem.

inline constexpr int pref_screen_res = 10;  // "Zarvex Screen Res.prf"
inline constexpr int pref_main = 11;        // "Zarvex.prf"
inline constexpr int pref_calibration = 12; // "Zarvex Calibration.prf"
inline constexpr int pref_binary = 13;      // "Zarvex Binary.prf"

class pref_class {
 public:
  // Reads (mode 0) or writes (mode 1) the preference file of a kind. Until
  // the files exist every setting keeps its start value.
  void IO_set(int kind, int mode);
  // Reads or writes a binary preference file; kind 13 with an empty name
  // is "Zarvex Binary.prf".
  void IO_sta(int kind, int mode, const char* name);

  int replay_mode = 0;  // "sim/operation/prefs/replay_mode": a replay plays
};

extern pref_class pref;
