#pragma once
// The preference files: three text files of key lines and the binary one.
#include <string>

inline constexpr int pref_screen_res = 10;  // "Zarvex Screen Res.prf"
inline constexpr int pref_main = 11;        // the program's own: "Zarvex.prf", "Hullwright.prf"
inline constexpr int pref_calibration = 12; // "Zarvex Calibration.prf"
inline constexpr int pref_binary = 13;      // "Zarvex Binary.prf"
inline constexpr int pref_situation = 14;   // a situation file
inline constexpr int pref_replay = 15;      // a replay movie

class pref_class {
 public:
  // Reads (mode 0) or writes (mode 1) the text preference file of a kind
  // (screen resolution, main or calibration). A key the file lacks leaves
  // its setting alone. Nothing is written while "_save_preferences" is 0.
  void IO_set(int kind, int mode);
  // Reads (mode 0) or writes (mode 1) a binary state file: kind 13 the
  // binary preference file "Zarvex Binary.prf" (the name is ignored), 14 a
  // situation and 15 a replay at the path, relative to the install folder.
  // 1 when the file was written or read; 0 when nothing was, and then the
  // current state and an old file are unchanged. Nothing is written while
  // "_save_preferences" is 0; otherwise a "goodway.txt" start override is
  // applied afterwards, whatever the result.
  int IO_sta(int kind, int mode, const char* name);

  int replay_mode = 0;  // "sim/operation/prefs/replay_mode": a replay plays
};

extern pref_class pref;

// The text preference file of a kind, relative to the install folder;
// empty for a kind that is not a text file.
std::string pref_text_file_path(int kind);
