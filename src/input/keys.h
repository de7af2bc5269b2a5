#pragma once
// The keyboard: turns X key events into virtual keys, characters and
// flags, offers each key event to its consumers in turn, and runs the
// commands bound to keys. Main thread only.
#include <X11/Xlib.h>

#include <string>
#include <vector>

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

// One key with its modifiers bound to one command.
struct key_binding {
  int vkey = 0;        // 0: no key, the binding never fires
  int flags = 0;       // modifiers only
  int cmnd_index = 0;  // command run
  int down = 0;        // held since a matching press
};

// The file that keeps the key bindings, in the preferences folder.
inline constexpr const char* key_file_name = "Zarvex Keys.prf";
inline constexpr int key_file_version = 860;
// A key file may create at most this many commands of its own, so a
// damaged or hostile file cannot flood the command registry.
inline constexpr int key_file_max_custom_cmnds = 1000;

class keys_class {
 public:
  // Translates and dispatches one X key press or release.
  int handle_key_raw(XKeyEvent* event);
  // The last stage of dispatch: the developer console, Return and Enter
  // for the floating windows, then the bindings.
  int handle_key(int vkey, int flags);
  // Runs the press or release of every binding of the key.
  int execute_key_cmnd(int vkey, int flags);
  // Once per frame: the held action of every binding that is down.
  void run_repeat_keys();
  // 0: the default bindings, then the key file over them; 1: writes the
  // key file. Any other value does nothing.
  void keys_io(int mode);
  // The page of the joystick window that assigns commands: 0 to keys, 1 to
  // joystick buttons.
  int keys_wind(int mode);
  void debug() {}

  // Key names and characters.
  bool ascii_to_vkey(int ch, int& vkey, int& flags) const;
  int str_to_vkey(const std::string& name) const;
  std::string vkey_to_str(int vkey) const;
  std::string vkey_to_code(int vkey) const;
  std::string flag_to_str(int flags) const;
  std::string flag_to_code(int flags) const;
  int str_to_flag(const std::string& text) const;

  // Queries of the binding list; the first binding in list order wins.
  int key_bound_to(int vkey, int flags) const;
  std::string get_key_for_cmnd(int command) const;

  // Replaces the list with the bindings of the built-in command table.
  void set_default_bindings();

  std::vector<key_binding> bindings;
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

