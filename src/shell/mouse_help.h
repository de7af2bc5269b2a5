#pragma once
// The mouse-over help of the frame: the text that the widget under the
// pointer left, shown once the pointer has rested, and the pointer's look,
// which whatever is under it asks for one frame at a time through
// mnw.cursor_kind.
#include <string>

// Pointer kinds of mnw.cursor_kind; 3 and above pick a sprite of the
// interface texture.
inline constexpr int cursor_system = 0;
inline constexpr int cursor_plugin = 1;
inline constexpr int cursor_hidden = 2;

class help_class {
 public:
  // Shows the help text beside the resting pointer, empties it, and
  // settles the pointer for the frame; win is the window just drawn (0
  // for the world).
  void mouse_help_per_wind(int win);

  std::string text;  // set by the widget under the pointer, the last one wins
};

extern help_class help;

// 1 while the system pointer shows in the program's windows.
int MOUSE_os_pointer_showing();
