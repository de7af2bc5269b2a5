/*
 * Binds the general movement commands, the action key and the ATC contact key. Movement goes to
 * the map or the view, depending on the window under the mouse, and also steps the ATC menu while
 * it is shown. The chat and menu flags persist between presses, so one press of the contact key
 * opens and a later one sends or selects.
 */
#include <cstdint>
#include <cstring>

#include "atc/aitc.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/press_families.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "views/pmap.h"
#include "views/zoom.h"

namespace {

// "sim/general/left" to "sim/general/rot_right_fast"; the first four also
// move the ATC menu's selection.
constexpr int32_t general_first = 843;
// The range is bound by number, 24 commands in all, so these constants must match the order of the
// built-in commands.
constexpr int32_t general_last = 866;
constexpr int32_t general_left = 843;
constexpr int32_t general_right = 844;
constexpr int32_t general_up = 845;
constexpr int32_t general_down = 846;

constexpr int map_window = 15;
constexpr int planet_window = 16;

// Start types of the tow or launch aircraft in slot 1: waiting, and what
// each becomes when its run starts.
constexpr int tow_waiting = 24;
constexpr int tow_rolling = 3;
constexpr int launch_waiting = 25;
constexpr int launch_rolling = 35;

// The multiplayer peers of this machine.
constexpr int first_peer = 0;
constexpr int last_peer = 18;
constexpr int atc_option_selected = 1;

void general(int32_t cmd)
{
  if (wins.mouse_win == map_window || wins.mouse_win == planet_window)
    pmap.poke_pmap(cmd);
  else
    zoom.poke_zoom(cmd, 0);
  // The map or view has already moved by now; an open menu adds to that and does not replace it.
  if (!aitc.menu_shown) return;
  if (cmd == general_up) --aitc.menu_sel_2;
  if (cmd == general_down) ++aitc.menu_sel_2;
  if (cmd == general_left) --aitc.menu_sel_1;
  if (cmd == general_right) ++aitc.menu_sel_1;
  // The menu took the key: plug-ins are not told it was handled.
  cmnd.skip_after_call = true;
}

void action()
{
  // Each press does one thing, in this order: start the aircraft in slot 1, release the glider
  // tow, release the winch, fire. The size test guards flt[1].
  if (flt.size() > 1) {
    int& start = flt[1].start_type;
    if (start == tow_waiting) {
      start = tow_rolling;
      return;
    }
    if (start == launch_waiting) {
      start = launch_rolling;
      return;
    }
  }
  if (ren.glider_tow_linked != 0) {
    ren.glider_tow_linked = 0;
    return;
  }
  if (ren.winch_linked != 0) {
    ren.winch_linked = 0;
    return;
  }
  if (flt_class* f = focused_flt()) f->fire_any_held = 1;
}

bool in_multiplayer()
{
  for (int c = first_peer; c <= last_peer; ++c)
    if (inet.in_use[static_cast<std::size_t>(c)] != 0) return true;
  return false;
}

void chat()
{
  if (mnw.chat_typing != 0) {
    mnw.chat_typing = 0;
    // Ending the buffer here keeps strlen within it.
    inet.chat_text[inet_chat_text_size - 1] = '\0';
    // The extra byte sends the terminating zero along with the text.
    const std::size_t length = std::strlen(inet.chat_text) + 1;
    for (int c = first_peer; c <= last_peer; ++c) inet.inet_send("MESS", inet.chat_text, length, c);
  } else {
    mnw.chat_typing = 1;
    BTN_focus_any();
  }
  // Clearing in both cases makes each new message start empty.
  inet.chat_text[0] = '\0';
}

void contact_atc()
{
  // With any peer connected, the key belongs to chat and the ATC menu is not reached.
  if (in_multiplayer()) {
    chat();
    return;
  }
  if (gUsersAircraft == nullptr) return;
  if (aitc.menu_shown != 0) {
    aitc.aitc_options(atc_option_selected);
    return_hit = 0;
  } else {
    aitc.menu_shown = 1;
    aitc.menu_word = 0;
  }
}

}  // namespace

void CMND_register_press_general()
{
  for (int32_t cmd = general_first; cmd <= general_last; ++cmd) cmnd.set_press(cmd, [cmd] { general(cmd); });
  cmnd.set_press(CMND_builtin_index("sim/general/action"), action);
  cmnd.set_press(CMND_builtin_index("sim/operation/contact_atc"), contact_atc);
}
