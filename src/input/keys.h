#pragma once
// The keyboard: turns X key events into virtual keys, characters and
// flags, and offers each key event to its consumers in turn. Main thread
// only.
#include <X11/Xlib.h>

// One X key event as the program sees it.
struct key_event {
  int vkey = 0;   // virtual key, 0 none
  int ch = 0;     // character code (Unicode), 0 none
  int flags = 0;  // modifiers, plus key_flag_down or key_flag_up
};

// Translates a key event whose key has symbols sym0 (plain) and sym1
// (shifted); typed is the character the input method gave for a press, 0
// when none.
key_event KEY_translate(int type, unsigned int state, unsigned int keycode, KeySym sym0, KeySym sym1,
                        int typed);

class keys_class {
 public:
  // Translates and dispatches one X key press or release.
  int handle_key_raw(XKeyEvent* event);
  // The last stage of dispatch: the developer console, then the bindings.
  int handle_key(int vkey, int flags);
  // Reads (0) or writes (1) the key bindings, "Zarvex Keys.prf" in the
  // preferences folder. The bindings arrive with the command system; until
  // then there is nothing to read or write.
  void keys_io(int mode);
  // Once per frame: the held action of every binding that is down.
  void run_repeat_keys();

  int hit_vkey = 0;   // the last key event that reached the bindings
  int hit_flags = 0;  // its modifiers

 private:
  int dispatch(key_event k);

  // The last press, so that its release reports the character it typed.
  int last_vkey = 0;
  int last_uni_code = 0;
  int last_flags = 0;
};

extern keys_class keys;
