/*
 * Dispatches each X event by type into shared input state, which mnw, the three modifier flags and
 * wins hold between frames. Key events update the modifiers or go on to keys.handle_key_raw;
 * button events pass a plugin hook first, and only then set their flags and trigger the menu and
 * window rules. Button handling uses the pointer position already in mnw, so motion has to be
 * processed before the click that depends on it. Resizes and close requests change the windows and
 * app_done.
 */
#include "shell/x_input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

#include "fm/flt.h"
#include "input/keys.h"
#include "plugins/zvpm_input_hooks.h"
#include "shell/cons.h"
#include "shell/full_screen.h"
#include "shell/shell_globals.h"
#include "shell/x_pointer.h"
#include "shell/x_window.h"
#include "ui/wins.h"

int linkey_shft = 0;
int linkey_ctrl = 0;
int linkey_optn = 0;

namespace {

constexpr const char* support_email = "support@zarvex.org";

constexpr unsigned int wheel_up_button = Button4;
constexpr unsigned int wheel_down_button = Button5;
constexpr unsigned int last_click_button = Button3;

// The key symbol name of an event's key code at index 0; null when the key
// has none.
const char* key_name(const XKeyEvent& key)
{
  Display* display = cons.display ? cons.display : key.display;
  if (!display) return nullptr;
  // Group 0, level 0 gives the unshifted symbol, so a key keeps the same name whether or not Shift
  // is held.
  const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(key.keycode), 0, 0);
  if (sym == NoSymbol) return nullptr;
  return XKeysymToString(sym);
}

bool is_name(const char* name, const char* a, const char* b)
{
  return std::strcmp(name, a) == 0 || std::strcmp(name, b) == 0;
}

// Sets *flag to value when name is one of the pair of a modifier key.
bool track_modifier(const char* name, int value)
{
  if (is_name(name, "Shift_L", "Shift_R")) linkey_shft = value;
  else if (is_name(name, "Control_L", "Control_R")) linkey_ctrl = value;
  else if (is_name(name, "Alt_L", "Alt_R")) linkey_optn = value;
  else return false;
  return true;
}

void key_press(XKeyEvent& key)
{
  const char* name = key_name(key);
  if (!name) {
    std::printf(
        "LINUX: Warning: X11 gave us a key press with no keysym string! This isn't so good. Verify the mapping "
        "of whatever key you just hit.\n");
    return;
  }
  // Modifier keys only change their flag: they return before key_went_down is set, so pressing
  // Shift alone does not count as a key press.
  if (track_modifier(name, 1)) return;
  if (is_name(name, "Super_L", "Super_R") || is_name(name, "Menu", "ISO_Level3_Shift")) return;
  mnw.key_went_down = 1;
  mnw.key_is_down = 1;
  keys.handle_key_raw(&key);
}

// Any key release stops a weapon trigger held by a key.
void release_held_triggers()
{
  flt_class& user = flt[0];
  user.fire_air_held = user.fire_air_was = 0;
  user.fire_gnd_held = user.fire_gnd_was = 0;
  user.fire_any_held = user.fire_any_was = 0;
}

void key_release(XKeyEvent& key)
{
  // Done before the name lookup and the modifier check, so even a release that returns early below
  // stops the triggers.
  release_held_triggers();
  const char* name = key_name(key);
  if (!name) {
    std::printf(
        "LINUX: Warning: X11 gave us a key release with no keysym string! This isn't so good. Verify the "
        "mapping of whatever key you just hit.\n");
    return;
  }
  if (track_modifier(name, 0)) return;
  mnw.key_is_down = 0;
  keys.handle_key_raw(&key);
}

int mouse_ix() { return static_cast<int>(mnw.mouse_x); }
int mouse_iy() { return static_cast<int>(mnw.mouse_y); }

void button_press(const XButtonEvent& button)
{
  // X reports a wheel notch as a press of button 4 or 5. Each adds 1 or -1 to wheel_count unless
  // the hook returns 0, and neither reaches the click code.
  if (button.button == wheel_up_button || button.button == wheel_down_button) {
    const int step = button.button == wheel_up_button ? 1 : -1;
    if (ZVPScrollWheelHook(mouse_ix(), mouse_iy(), 0, step)) mnw.wheel_count += step;
    return;
  }
  if (button.button > last_click_button) return;
  // A hook result of 0 means the click is used up: no flag is set and neither the menus nor the
  // windows react.
  if (ZVPMouseClickHook(mouse_ix(), mouse_iy(), 1) == 0) return;
  mnw.mouse_went_down = 1;
  // Only the middle button gives 1; left and right both give 0.
  mnw.mouse_button2 = button.button == Button2 ? 1 : 0;
  MACIBM_handle_click();
}

void button_release(const XButtonEvent& button)
{
  if (button.button > last_click_button) return;
  if (ZVPMouseClickHook(mouse_ix(), mouse_iy(), 0) == 0) return;
  mnw.mouse_went_up = 1;
  MACIBM_handle_release();
}

// Both windows stay the same size as the user resizes either.
void configure(const XConfigureEvent& ev)
{
  if (app_done) return;
  // Read before the guard raises the counter; read afterwards it would be at least 1 and every
  // resize would be dropped.
  const bool outermost = resize_recurse == 0;
  resize_guard guard;
  if (!outermost) return;
  // The server also sends this event for plain moves, and those end here because the size is
  // unchanged.
  if (ev.width == wins.draw_dx && ev.height == wins.draw_dy) return;
  const auto w = static_cast<unsigned>(ev.width);
  const auto h = static_cast<unsigned>(ev.height);
  if (ev.window == cons.window[0] && cons.window[1]) XResizeWindow(cons.display, cons.window[1], w, h);
  else if (ev.window == cons.window[1] && cons.window[0]) XResizeWindow(cons.display, cons.window[0], w, h);
  MACIBM_live_resize(ev.width, ev.height);
}

void client_message(const XClientMessageEvent& ev)
{
  Display* display = ev.display ? ev.display : cons.display;
  if (!display) return;
  // The message type names only the protocol family; the first data word says which request it is,
  // so both have to match before quitting.
  if (ev.message_type == XInternAtom(display, "WM_PROTOCOLS", False) &&
      static_cast<Atom>(ev.data.l[0]) == XInternAtom(display, "WM_DELETE_WINDOW", False)) {
    // A box with its own frame loop (the file dialog, an alert) runs until
    // its window is no longer the current one, so the program's frame loop
    // would never see the flag: the box is closed as if cancelled. Boxes
    // shown while already quitting (the save questions) keep waiting.
    if (!app_done && wins.modal) wins.start_win(0);
    app_done = 1;
  }
}

}  // namespace

void LIN_handleevt(XEvent* event, int)
{
  switch (event->type) {
    case KeyPress:
      key_press(event->xkey);
      break;
    case KeyRelease:
      key_release(event->xkey);
      break;
    case ButtonPress:
      button_press(event->xbutton);
      break;
    case ButtonRelease:
      button_release(event->xbutton);
      break;
    case MotionNotify:
      LIN_pointer_motion();
      break;
    case VisibilityNotify:
      wins.start_win(wins.cur_win);
      break;
    case CreateNotify:
      have_created_ibm_win = 1;
      break;
    case DestroyNotify:
      wins.start_win(0);
      break;
    // Listed so that these routine notices do not reach the default branch, which prints a message
    // for each event it gets.
    case UnmapNotify:
    case MapNotify:
    case ReparentNotify:
    case MappingNotify:
      break;
    case ConfigureNotify:
      configure(event->xconfigure);
      break;
    case ClientMessage:
      client_message(event->xclient);
      break;
    default:
      std::printf(
          "LINUX: X11 threw me something different, and I don't know how to handle it. Email %s with this "
          "message and what you were doing. Event ---> %d\n",
          support_email, event->type);
      break;
  }
}

Bool LIN_handlewin(Display*, XEvent*, XPointer) { return True; }

int has_shiftkey() { return linkey_shft; }
int has_controlkey() { return linkey_ctrl; }
int has_optionkey() { return linkey_optn; }
int has_capslock() { return 0; }
