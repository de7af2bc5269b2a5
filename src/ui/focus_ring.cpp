/*
 * Routes keys to the widget that has the focus. Widgets register while they are drawn, and
 * BTN_dispatch_to_focus looks the focused one up in that ring and either moves the focus or puts
 * the key into the widget's queue. The ring and the window's claim start afresh at
 * BTN_begin_focus_ring, but focus_id survives, which is how a widget stays focused from frame to
 * frame.
 */
#include "ui/focus_ring.h"

#include <vector>

#include "ui/wins.h"

namespace {

std::vector<focus_info_t> focus_ring;
int focus_id = 0;
int wind_focus = 0;

constexpr int alert_box_window = 994;
constexpr int vk_backspace = 8, vk_tab = 9, vk_return = 13, vk_escape = 27;
constexpr int vk_first_nav = 33, vk_last_nav = 40;  // PageUp to Down
constexpr int vk_delete = 46, vk_c = 67, vk_v = 86, vk_x = 88, vk_enter = 187;
constexpr int flag_shift = 1, flag_control = 4, flag_released = 16;
constexpr int first_printable = 32, last_ascii = 127, first_high = 128;

// Returns a single accept bit, and the first match wins. Characters are tested before the
// clipboard keys, so Ctrl+C counts as clipboard when ch is a control code but as a letter when ch
// is 'c'.
int key_kind(int ch, int vkey, int flags)
{
  if (vkey == vk_backspace || vkey == vk_delete) return accept_delete;
  if (vkey == vk_tab) return accept_tab;
  if (vkey == vk_return || vkey == vk_enter) return accept_return;
  if (vkey == vk_escape) return accept_escape;
  if (vkey >= vk_first_nav && vkey <= vk_last_nav) return accept_arrows;
  if (ch == '+' || ch == '-') return accept_plus_minus;
  if (ch >= '0' && ch <= '9') return accept_digits;
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return accept_letters;
  if ((ch >= first_printable && ch < last_ascii) || ch >= first_high) return accept_printable;
  if ((flags & flag_control) && (vkey == vk_c || vkey == vk_v || vkey == vk_x)) return accept_clipboard;
  return accept_other;
}

// A Tab press with no usable focus focuses the first widget of the ring.
int tab_to_first(int vkey, int flags)
{
  if (vkey != vk_tab || (flags & flag_released) || focus_ring.empty()) return 0;
  focus_id = focus_ring.front().field_id;
  return 1;
}

}  // namespace

// The position is cut to whole units, so (100.7, 50.2) gives 819250, and widgets within the same
// unit share an identifier.
int BTN_focus_id(float x, float y) { return static_cast<int>(x) * 8192 + static_cast<int>(y); }

void BTN_begin_focus_ring()
{
  focus_ring.clear();
  wind_focus = 0;
}

int BTN_register_focus(int field_id, int* char_queue, int* vkey_queue, int* flag_queue, int* id_queue,
                       int* queue_count, int capacity, int accept_mask, int take)
{
  // The ring stores the queue pointers, not copies, so the arrays must stay alive until the ring
  // is next emptied.
  focus_ring.push_back(
      focus_info_t{field_id, char_queue, vkey_queue, flag_queue, id_queue, queue_count, capacity, accept_mask});
  if (take) focus_id = field_id;
  return focus_id != 0 && focus_id == field_id ? 1 : 0;
}

int BTN_register_focus(int field_id, key_queue& q, int accept_mask, int take)
{
  return BTN_register_focus(field_id, q.char_slot, q.vkey_slot, q.flag_slot, q.id_slot, &q.ctr_slot,
                            key_queue_capacity, accept_mask, take);
}

int BTN_dispatch_to_focus(int ch, int vkey, int flags)
{
  if (wins.cur_win == alert_box_window) return 0;
  if (focus_id == 0) return tab_to_first(vkey, flags);
  std::size_t at = 0;
  while (at < focus_ring.size() && focus_ring[at].field_id != focus_id) ++at;
  // The focused widget was not drawn in this ring, so its focus is dropped and Tab starts again
  // from the first.
  if (at == focus_ring.size()) {
    focus_id = 0;
    return tab_to_first(vkey, flags);
  }
  const focus_info_t& e = focus_ring[at];
  // A widget that accepts Tab gets it queued instead of losing the focus.
  if (vkey == vk_tab && !(flags & flag_released) && !(e.accept_mask & accept_tab)) {
    const std::size_t n = focus_ring.size();
    // Adding n avoids going below zero in unsigned arithmetic: Shift+Tab at entry 0 of 3 gives (0
    // + 3 - 1) % 3 = 2.
    const std::size_t next = (flags & flag_shift) ? (at + n - 1) % n : (at + 1) % n;
    focus_id = focus_ring[next].field_id;
    return 1;
  }
  if (!(e.accept_mask & key_kind(ch, vkey, flags))) return 0;
  int& count = *e.queue_count;
  // A full queue drops the key: it is never stored past the arrays, and the
  // key is still the field's, not a key binding's.
  if (count < 0 || count >= e.queue_capacity) return 1;
  e.char_queue[count] = ch;
  e.vkey_queue[count] = vkey;
  e.flag_queue[count] = flags;
  // Fields may share a queue, so each entry records which one it is meant for, even if the focus
  // moves before it is read.
  e.id_queue[count] = focus_id;
  ++count;
  return 1;
}

int BTN_focus_any()
{
  focus_id = focus_ring.empty() ? 0 : focus_ring.front().field_id;
  return focus_id;
}

void BTN_unfocus_any() { focus_id = 0; }
void BTN_window_has_focus() { wind_focus = 1; }
int BTN_no_focus_yet() { return wind_focus == 0 && focus_id == 0 ? 1 : 0; }
int BTN_focused_id() { return focus_id; }
int BTN_window_focus_claimed() { return wind_focus; }
