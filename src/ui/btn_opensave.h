#pragma once
// The program's one file dialog, modal, over the folders under the install
// folder. Paths are relative to the install folder, "/"-separated, and a
// folder path ends with "/".
#include <string>

inline constexpr int opensave_open = 998;
inline constexpr int opensave_save = 999;

// Runs whole frames until the user decides. 1 when a file was chosen (path
// then holds it), 0 when cancelled or closed (path unchanged). open_save is
// opensave_open or opensave_save; file_type selects what is listed.
int BTN_opensave(int open_save, int file_type, std::string& path);
