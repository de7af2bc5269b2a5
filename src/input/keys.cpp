/*
 * Carries an X key event through translation and a chain of consumers, each of which may end its
 * journey. handle_key_raw fetches the key's symbols and typed character, KEY_translate makes a
 * key_event of them, and dispatch offers it to the plug-in hook, the focused widget and the open
 * window before handle_key runs bindings. handle_key can also be entered directly, as remote input
 * does, which bypasses the earlier stages. The last press is remembered between calls so that its
 * release can report the same character.
 */
#include "input/keys.h"

#include <X11/XKBlib.h>

#include "input/key_app_hooks.h"
#include "input/key_codes.h"
#include "plugins/zvpm_input_hooks.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "utl/dev_console.h"
#include "windows/fwin.h"

keys_class keys;

namespace {

constexpr int wide_buffer_size = 10;
constexpr int save_dialog_win = 999;

// Windows that act on Return and Escape themselves: the airport window,
// the message boxes and the open and save dialogs.
bool handles_return_itself(int win) { return win == 1 || (win >= 994 && win <= 999); }

KeySym keysym_at(unsigned int keycode, int index)
{
  // Without a display there is no keyboard map to ask, and NoSymbol lets the translation go on.
  if (!cons.display) return NoSymbol;
  return XkbKeycodeToKeysym(cons.display, static_cast<KeyCode>(keycode), 0, index);
}

// The character the input method makes of a press, 0 when none.
int typed_char(XKeyEvent* event)
{
  if (!cons.input_context) return 0;
  wchar_t buffer[wide_buffer_size] = {};
  KeySym sym = NoSymbol;
  Status status = 0;
  const int n = XwcLookupString(cons.input_context, event, buffer, wide_buffer_size, &sym, &status);
  // Only the first wide character is kept. Input too long for the buffer comes back as
  // XBufferOverflow, matches neither test and counts as nothing typed.
  if ((status == XLookupChars || status == XLookupBoth) && n > 0) return static_cast<int>(buffer[0]);
  if (status == XLookupKeySym) return KEY_char_for_sym(sym);
  return 0;
}

}  // namespace

key_event KEY_translate(int type, unsigned int state, unsigned int keycode, KeySym sym0, KeySym sym1, int typed)
{
  key_event k;
  k.flags = KEY_modifiers_from_state(state);
  if (type == KeyPress) {
    k.flags |= key_flag_down;
    k.ch = typed;
  } else if (type == KeyRelease) {
    k.flags |= key_flag_up;
  }
  // Fallback for releases and for presses that typed nothing. The low seven bits of many function
  // keysyms are their control character: Return, 0xFF0D, gives 13.
  if (k.ch == 0) k.ch = static_cast<int>(((state & ShiftMask) ? sym1 : sym0) & 0x7F);
  k.vkey = KEY_vkey_for(sym0, sym1, keycode);
  // Must follow the lookup of vkey, since the override is chosen by virtual key.
  k.ch = KEY_override_char(k.vkey, k.ch);
  return k;
}

int keys_class::handle_key_raw(XKeyEvent* event)
{
  const KeySym sym0 = keysym_at(event->keycode, 0);
  // Leaving here keeps a Shift or Control press from replacing the remembered last press.
  if (KEY_is_modifier_sym(sym0)) return 0;
  const KeySym sym1 = keysym_at(event->keycode, 1);
  const int typed = event->type == KeyPress ? typed_char(event) : 0;
  key_event k = KEY_translate(event->type, event->state, event->keycode, sym0, sym1, typed);

  if (k.flags & key_flag_down) {
    last_vkey = k.vkey;
    last_uni_code = k.ch;
    last_flags = k.flags & key_modifier_bits;
  } else if (k.vkey == last_vkey && (k.flags & key_modifier_bits) == last_flags) {
    // The input method is asked only about presses. If the modifiers changed before the release,
    // the character from KEY_translate stands instead.
    k.ch = last_uni_code;
  }
  return dispatch(k);
}

int keys_class::dispatch(key_event k)
{
  if (k.flags == 0 && k.vkey == 0 && k.ch == 0) return 0;

  // The hook takes a single char, so the code is cut to seven bits: 233 becomes 105. Negative
  // codes become 0.
  const char ch7 = static_cast<char>(k.ch > 0 ? (k.ch & 0x7F) : 0);
  if (ZVPKeyPressHook(ch7, k.flags, static_cast<char>(k.vkey)) == 0) return 0;
  // A key the focused widget takes is typed into it, not run as a binding.
  if (BTN_dispatch_to_focus(k.ch, k.vkey, k.flags)) return 1;

  // Releases do not raise these marks and do not close windows.
  if (!(k.flags & key_flag_up)) {
    if (k.vkey == vkey_return || k.vkey == vkey_enter) return_hit = 1;
    if (k.vkey == vkey_escape) escape_hit = 1;
    if (k.vkey == vkey_back || k.vkey == vkey_delete) delete_hit = 1;
    if (wins.cur_win != 0) {
      if (handles_return_itself(wins.cur_win)) {
        // The window finds return_hit or escape_hit by itself; returning keeps the key from
        // running a binding as well.
        if (return_hit || escape_hit) return 0;
      } else if (return_hit || escape_hit) {
        MACIBM_close_win();
        return 0;
      }
    }
  }

  // Recorded before handle_key, so the key page can pick up a key even if no binding uses it.
  hit_vkey = k.vkey;
  hit_flags = k.flags & key_modifier_bits;
  if (wins.cur_win == save_dialog_win) return 0;
  return handle_key(k.vkey, k.flags);
}

int keys_class::handle_key(int vkey, int flags)
{
  if (gShowDevCon && DebugConsoleHandleKey(vkey, flags)) return 1;
  // Return and Enter skip the chat test below and so keep working while a line is typed.
  if (vkey != vkey_return && vkey != vkey_enter) {
    // While a text line is being typed, keys are text, not commands.
    if (mnw.chat_typing || vkey == 0) return 0;
    return execute_key_cmnd(vkey, flags);
  }
  // Closes at most one floating window per call, the first open one in slot order, and uses up the
  // key. With none open, the key runs its bindings.
  if (APP_key_window().return_closes_floats)
    for (auto& open : fwin.open)
      if (open) {
        open = 0;
        return 1;
      }
  return execute_key_cmnd(vkey, flags);
}
