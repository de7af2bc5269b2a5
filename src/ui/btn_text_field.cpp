/*
 * Runs one-line text fields on a single shared text-edit engine, which is bound through OGLE_bind
 * to the focused field only while that field's call runs. A call registers with the focus ring,
 * binds the string, passes on mouse and queued keys, draws, cuts an edited text to length and
 * unbinds. The engine reports changes through OGLE_bind.edit, which becomes the result. The buffer
 * version wraps the string version and copies the text back.
 */
#include "ui/btn_text_field.h"

#include <algorithm>
#include <cstring>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "shell/alerts.h"
#include "shell/mouse_help.h"
#include "ui/btn_app_hooks.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/btn_text_host.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "utl/clipboard.h"

namespace {

// The accept bits for delete, arrows, letters, digits, plus and minus, printable and clipboard
// keys. Tab is left out so that the ring moves the focus with it; Return and Escape are not queued
// either.
constexpr int text_accept = 0x3F4;
constexpr int field_style = 9;
constexpr int col_text = 54;
constexpr int col_text_no_window = 56;
constexpr int flag_shift = 1, flag_control = 4;
constexpr int vk_c = 67, vk_v = 86, vk_x = 88;
constexpr unsigned char key_backspace = 8;
constexpr std::size_t buffer_text_limit = 499;

key_queue text_keys;
OGLE_Rec* ogle = nullptr;
int focused_field_id = 0;

// start and end are byte offsets with start <= end, and start must not lie past the text, or
// substr throws. OGLE_bind.input must be bound.
std::string selected_text(int start, int end)
{
  const std::string& s = *OGLE_bind.input;
  return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void apply_key(int ch, int vkey, int flags)
{
  int start = 0, end = 0;
  OGLE_GetSelection(ogle, &start, &end);
  if (flags & flag_control) {
    if (vkey == vk_x && end > start) {
      // The text is copied first, because the backspace then has the engine delete the selection.
      UTL_SetTextToClipboard(selected_text(start, end));
      OGLE_Key(ogle, key_backspace, 0);
      return;
    }
    if (vkey == vk_c) {
      UTL_SetTextToClipboard(selected_text(start, end));
      return;
    }
    if (vkey == vk_v) {
      std::string paste;
      if (UTL_GetTextFromClipboard(paste) && !paste.empty())
        OGLE_ReplaceText(ogle, start, end, paste.data(), paste.data() + paste.size());
      return;
    }
  }
  char utf8[4];
  const int n = BTN_utf8_encode(ch, utf8);
  if (n > 0) OGLE_Key_MBCS(ogle, n, utf8, flags & flag_shift);
}

}  // namespace

int BTN_enterstring(float x, float y, std::string* text, int max_len, const std::string& label, float width,
                    int autofocus)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const int id = BTN_focus_id(x, y);
  if (ogle == nullptr) ogle = OGLE_Create(&OGLE_cbs, nullptr);

  const bool clicked = !BTN_menu_open() && BTN_hit_box(x, y, x + width, y + 8.0f).clicked;
  // Autofocus takes the focus only while nothing holds it, so it cannot pull the keyboard away
  // from a field the user chose.
  const bool take = clicked || (autofocus && !BTN_window_focus_claimed() && BTN_focused_id() == 0);
  const bool focused = BTN_register_focus(id, text_keys, text_accept, take ? 1 : 0) != 0;
  OGLE_bind.edit = 0;

  if (focused) {
    OGLE_bind.x = static_cast<int>(x);
    OGLE_bind.y = static_cast<int>(y - 1.0f);
    OGLE_bind.entry_dx = static_cast<int>(width);
    OGLE_bind.input = text;
    // The engine still holds the scroll offset and layout of another field. Without a click the
    // whole text is selected, so typing replaces it; with a click the engine sets the caret below.
    if (focused_field_id != id) {
      OGLE_bind.dx = OGLE_bind.dy = 0.0f;
      if (!clicked) OGLE_SetSelection(ogle, 0, static_cast<int>(text->size()));
      OGLE_Repaginate(ogle);
    }
    focused_field_id = id;
    int start = 0, end = 0;
    OGLE_GetSelection(ogle, &start, &end);
    // The caller may have shortened the text since the last frame. Clamping end before start keeps
    // them in order: for a text of 3 bytes, 5 to 7 becomes 3 to 3.
    end = std::clamp(end, 0, static_cast<int>(text->size()));
    start = std::clamp(start, 0, end);
    OGLE_SetSelection(ogle, start, end);
    if (BTN_mouse_clicked())
      OGLE_Click(ogle, BTN_mouse_x(), BTN_mouse_y(), 0);
    else if (BTN_mouse_down())
      OGLE_Drag(ogle, BTN_mouse_x(), BTN_mouse_y());
  }
  // Keys queued for a field that has since lost the focus are dropped: the
  // engine is bound to the focused field only.
  BTN_take_queued_keys(text_keys, id, [&](int ch, int vkey, int flags) {
    if (focused) apply_key(ch, vkey, flags);
  });

  const bool window_look = wins.cur_win != 0 || APP_text_field_always_framed();
  if (window_look) {
    BTN_frame1(field_style, x + width * 0.5f - 2.0f, y + 3.0f, width + 10.0f, col_element);
    BTN_util_draw_label(x - 12.0f, y, label_right, left, 0);
    BTN_util_draw_label(x + width + 6.0f, y, label_left, right, 0);
  } else {
    OGL_grayrect(x - 2.0f, y - 3.0f, x + width + 2.0f, y + 8.0f, 0.5f);
  }
  OGL_scissors(x - 1.0f, y - 3.0f, width + 2.0f, 11.0f);
  if (focused)
    OGLE_Draw(ogle, 1);
  else
    OGL_string(window_look ? col_text : col_text_no_window, x, y - 1.0f, *text, 0.0f, charset_prop, just_left);
  OGL_scissors_end();

  if (BTN_hit_box(x, y - 5.0f, x + width, y + 15.0f).over) help.text = help_text;

  // Only an edit triggers the cut, so a longer text from the caller stays whole until the user
  // changes it. A negative max_len sets no limit.
  if (OGLE_bind.edit && max_len >= 0 && text->size() > static_cast<std::size_t>(max_len)) {
    text->resize(static_cast<std::size_t>(max_len));
    if (focused) OGLE_Repaginate(ogle);
  }
  // The string belongs to the caller and may not outlive this call, so the engine must not keep
  // it; repagination has to come before this.
  if (focused) OGLE_bind.input = nullptr;
  return OGLE_bind.edit;
}

int BTN_enterstring(float x, float y, char* buffer, int max_len, const std::string& label, float width,
                    int autofocus)
{
  std::string text(buffer);
  const int result = BTN_enterstring(x, y, &text, max_len, label, width, autofocus);
  if (text.size() > buffer_text_limit) {
    MACIBM_alert(0, "String too long!", text, "", "", t_crash);
    return result;
  }
  // This cut applies without an edit too: with max_len 8, a text of 12 bytes leaves 8 and a zero
  // at buffer[8]. A negative max_len empties the buffer.
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(max_len, 0)));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return result;
}

// names must not be null, and an index outside the vector throws.
std::string BTN_name_from_vector(int index, const std::vector<std::string>* names) { return names->at(index); }
int BTN_type_from_vector(int index, const std::vector<int>* types) { return types->at(index); }

// Cut, copy and paste inside a field do not use these three functions; apply_key calls the UTL
// clipboard functions itself.
void BTN_text_to_clipboard(const std::string&) {}
int BTN_is_text_on_clipboard() { return 0; }
int BTN_text_from_clipboard(std::string*) { return 0; }
