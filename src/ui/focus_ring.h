#pragma once
// The keyboard focus ring. Widgets exist only while drawn, so every frame
// the ring is emptied and each widget that takes keys registers itself as
// it is drawn. Keys go to the focused widget of the ring as the last frame
// built it: Tab moves the focus in drawing order, other keys the widget
// takes are queued for it and handled the next time it is drawn.

// Focus identifier of a widget drawn at (x, y); 0 is no widget.
int BTN_focus_id(float x, float y);

inline constexpr int key_queue_capacity = 64;

// The key queue of one kind of widget, shared by all its fields: entry i is
// a key (character, virtual key, flags) meant for field id_slot[i].
struct key_queue {
  int char_slot[key_queue_capacity] = {};
  int vkey_slot[key_queue_capacity] = {};
  int flag_slot[key_queue_capacity] = {};
  int id_slot[key_queue_capacity] = {};
  int ctr_slot = 0;
};

// Accept-mask bits: the kinds of keys a widget takes.
inline constexpr int accept_tab = 0x001;
inline constexpr int accept_return = 0x002;
inline constexpr int accept_delete = 0x004;
inline constexpr int accept_escape = 0x008;
inline constexpr int accept_arrows = 0x010;
inline constexpr int accept_letters = 0x020;
inline constexpr int accept_digits = 0x040;
inline constexpr int accept_plus_minus = 0x080;
inline constexpr int accept_printable = 0x100;
inline constexpr int accept_clipboard = 0x200;
inline constexpr int accept_other = 0x400;

// One entry of the ring.
struct focus_info_t {
  int field_id;
  int* char_queue;
  int* vkey_queue;
  int* flag_queue;
  int* id_queue;
  int* queue_count;
  int queue_capacity;
  int accept_mask;
};

// Empties the ring (keeping its storage) and clears the window's claim.
void BTN_begin_focus_ring();
// Appends a widget; take nonzero gives it the focus. 1 when it holds the
// focus after the call.
int BTN_register_focus(int field_id, int* char_queue, int* vkey_queue, int* flag_queue, int* id_queue,
                       int* queue_count, int capacity, int accept_mask, int take);
// The same for a widget kind's queue record.
int BTN_register_focus(int field_id, key_queue& q, int accept_mask, int take);
// Offers a key press or release to the focused widget: 1 when the ring used
// it (moved the focus or queued it), so it is not run as a key binding.
int BTN_dispatch_to_focus(int ch, int vkey, int flags);
// Focuses the first widget of the ring; its identifier, 0 for an empty ring.
int BTN_focus_any();
void BTN_unfocus_any();
// The open window claims the keyboard for this frame.
void BTN_window_has_focus();
// 1 while neither the window nor a widget holds the keyboard.
int BTN_no_focus_yet();
// The focused widget's identifier, 0 for none.
int BTN_focused_id();
// Whether the window claimed the keyboard in this frame.
int BTN_window_focus_claimed();

// Walks the queue entries of field id in order, handing each entry that is
// not a key release to apply(ch, vkey, flags), and empties them. The count
// goes back to 0 once no entry for any field is left.
template <class Apply>
void BTN_take_queued_keys(key_queue& q, int id, Apply apply)
{
  constexpr int key_released = 16;
  int live = 0;
  for (int i = 0; i < q.ctr_slot && i < key_queue_capacity; ++i) {
    if (q.id_slot[i] == 0) continue;
    ++live;
    if (q.id_slot[i] != id || (q.char_slot[i] == 0 && q.vkey_slot[i] == 0)) continue;
    if (!(q.flag_slot[i] & key_released)) apply(q.char_slot[i], q.vkey_slot[i], q.flag_slot[i]);
    q.char_slot[i] = q.vkey_slot[i] = q.flag_slot[i] = q.id_slot[i] = 0;
  }
  if (live == 0) q.ctr_slot = 0;
}
