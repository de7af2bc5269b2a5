#pragma once
// The program's key code space: virtual keys, the modifier and event flags
// of a key event, and the translation of X11 key symbols into virtual keys.
#include <X11/X.h>

// Flags of one key event.
inline constexpr int key_flag_shift = 1;
inline constexpr int key_flag_option = 2;
inline constexpr int key_flag_control = 4;
inline constexpr int key_flag_down = 8;
inline constexpr int key_flag_up = 16;
inline constexpr int key_modifier_bits = key_flag_shift | key_flag_option | key_flag_control;

// Virtual keys the key handling itself acts on.
inline constexpr int vkey_back = 8;
inline constexpr int vkey_return = 13;
inline constexpr int vkey_escape = 27;
inline constexpr int vkey_delete = 46;
inline constexpr int vkey_enter = 187;

// The highest virtual key with a name; unknown keys get codes that
// collide with none of the named ones.
inline constexpr int max_named_vkey = 189;

// True for the lock and modifier key symbols that never make a key event.
bool KEY_is_modifier_sym(KeySym sym);

// Modifier flags from the state field of an X key event.
int KEY_modifiers_from_state(unsigned int state);

// The virtual key of a physical key: its index-0 symbol in the X11 table,
// else either symbol's low 7 bits in the character table, else the spare
// code of the X key code.
int KEY_vkey_for(KeySym sym0, KeySym sym1, unsigned int keycode);

// The spare code of X key code k.
int KEY_spare_vkey(unsigned int keycode);

// The character of a key symbol as far as it stands for one by itself
// (printable Latin-1, a Unicode symbol, or the keysym table); 0 otherwise.
int KEY_char_for_sym(KeySym sym);

// The character a virtual key types regardless of the layout (controls,
// arrows, keypad digits), or ch when the key has no such character.
int KEY_override_char(int vkey, int ch);
