// The page of the joystick window that gives commands to keys (mode 0)
// and to joystick buttons (mode 1), with a command picker that browses the
// command tree by path.
#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "input/joys.h"
#include "input/joys_pages.h"
#include "input/key_app_hooks.h"
#include "input/keys.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_label.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

// Rows are 20 apart, starting at 689, so the 34th lies at 689 - 660 = 29, just above the lower
// edge.
constexpr int rows_shown = 34;
constexpr float mid_col = 385.0f;
constexpr int col_help = 52;
constexpr int col_path = 54;
constexpr int col_cmnd = 56;
constexpr int style_list = 19;
constexpr int style_plain = 16;
constexpr int style_inset = 18;
constexpr float margin_top = 34.0f;
constexpr int scroll_slot = 0;
constexpr int command_tree_type = 23;
// Buttons are 11 apart going down from 660, so the 59th lies at 660 - 638 = 22.
constexpr int grid_rows = 59;

// Index of the selected binding, -1 for none. Like the scroll position and the selected button
// below, it lives here because the page is rebuilt on each call.
int key_edit = -1;
// Index of the binding shown in the top row; the slider writes it.
int k_cen = 0;
int joy_edit = 0;

// The path up to and including its last "/" (the whole path when it ends
// in one, less that last piece).
std::string parent_of(const std::string& path)
{
  // Dropping one trailing "/" first lets repeated calls climb the tree: "sim/none/none" gives
  // "sim/none/", then "sim/", then "".
  const std::string trimmed = !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
  const auto cut = trimmed.rfind('/');
  return cut == std::string::npos ? std::string() : trimmed.substr(0, cut + 1);
}

// Buttons that change the list come before the loop that draws it, so the rows already reflect an
// added or deleted binding.
void key_list()
{
  auto& list = keys.bindings;
  OGL_string(col_help, mid_col + 92.0f, 121.0f,
             UTL_translate_string("Select the key you'd like to program from the list on the left of this screen and "
                                  "hit any key you like! Then select the group above and the item at right to assign "
                                  "some funtion to that keypress!"),
             164.0f, charset_prop, just_center);
  if (BTN_action(mid_col + 92.0f, 25.0f, 0.0f, 0, 1, UTL_translate_string("Add New Key Assignment"), "-")) {
    // The new binding has key 0, so it does not fire until a key is pressed while it is selected.
    list.push_back({0, 0, cmnd.get_cmnd_by_name(APP_key_window().new_binding_cmnd), 0});
    // Scrolls so that the new last binding is visible: with 40 bindings the top row becomes 6 and
    // the rows show 6 to 39.
    if (static_cast<int>(list.size()) > rows_shown) k_cen = static_cast<int>(list.size()) - rows_shown;
  }
  // Taken after the add button, and needed because key_edit can outlive the binding it pointed at.
  const bool selected = key_edit >= 0 && key_edit < static_cast<int>(list.size());
  // key_edit is left as it is, so it then points at the binding that followed, or one past the
  // end, which keys_wind checks.
  if (selected && BTN_action(mid_col + 92.0f, 45.0f, 0.0f, 0, 1, UTL_translate_string("Delete Selected Key Assignment"), "-"))
    list.erase(list.begin() + key_edit);
  // The range ends where the last binding sits in the bottom row, and is 0 when the whole list
  // fits.
  BTN_vert_slider(scroll_slot, mid_col - 15.0f, 30.0f, APP_key_window().slider_top, 0, std::max(0, static_cast<int>(list.size()) - rows_shown), &k_cen);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const int r = i - k_cen;
    if (r < 0 || r >= rows_shown) continue;
    key_binding& b = list[static_cast<std::size_t>(i)];
    const std::string mods = b.flags ? keys.flag_to_str(b.flags) + " " : std::string();
    // A second click on the selected row clears the selection.
    if (BTN_action(78.0f, 689.0f - 20.0f * r, 120.0f, i == key_edit, 1, "-" + mods + keys.vkey_to_str(b.vkey), "-"))
      key_edit = key_edit == i ? -1 : i;
    const auto idx = static_cast<std::size_t>(b.cmnd_index);
    // An index outside the command list, negative ones included through the cast, shows an empty
    // path.
    const std::string path = idx < cmnd.paths.size() ? cmnd.paths[idx] : std::string();
    OGL_string(col_path, 140.0f, 685.0f - 20.0f * r, path.size() > 4 ? path.substr(4) : path, 9999.0f, charset_prop, just_left);
    // Reached only for visible rows, so a selected binding that is scrolled out of view does not
    // take the key.
    if (i == key_edit && mnw.key_went_down) {
      b.vkey = keys.hit_vkey;
      b.flags = keys.hit_flags;
      // A key with its modifiers belongs to one binding. Others holding the same pair lose it but
      // stay in the list with their command, as key 0.
      for (int j = 0; j < static_cast<int>(list.size()); ++j)
        if (j != i && list[static_cast<std::size_t>(j)].vkey == b.vkey && list[static_cast<std::size_t>(j)].flags == b.flags)
          list[static_cast<std::size_t>(j)].vkey = list[static_cast<std::size_t>(j)].flags = 0;
    }
  }
}

void button_grid()
{
  // The current button goes in along with the request, and the result becomes the button whose
  // command is edited below.
  joy_edit = JOY_newly_pressed_button(joy_edit);
  for (int i = 0; i < joy_buttons; ++i) {
    // The grid fills downwards, then to the right: button 60 is in column 1, row 1, at x 35, y
    // 649.
    const float x = 24.0f + 11.0f * static_cast<float>(i / grid_rows);
    const float y = 660.0f - 11.0f * static_cast<float>(i % grid_rows);
    BTN_bool(x, y, &joys.joystick_button_values[i], "", 0);
  }
  BTN_display_number(30.0f, wins.box_dy - 85.0f, static_cast<float>(joy_edit), 3, 0,
                     UTL_translate_string("|-joystick button"), charset_prop);
}

// Browses the command tree and stores the pick into *chosen.
void command_picker(int* chosen)
{
  // Kept between calls, so an index outside the command list leaves the last path on show as a
  // place to browse from.
  static std::string path;
  const auto idx = static_cast<std::size_t>(*chosen);
  // Reloaded from the index on each call, so selecting another key or button moves the browser to
  // its command.
  if (idx < cmnd.paths.size()) path = cmnd.paths[idx];
  OGL_string(col_cmnd, mid_col + 10.0f, 215.0f, path, 164.0f, charset_prop, just_left);
  OGL_string(col_cmnd, mid_col + 10.0f, 185.0f, idx < cmnd.descriptions.size() ? cmnd.descriptions[idx] : "", 164.0f,
             charset_prop, just_left);
  // For "sim/none/none" the group is "sim/none/" and top is "sim/": the first list shows the
  // groups beside the current one, the second the commands inside it.
  std::string group = parent_of(path);
  const std::string top = parent_of(group);
  bool group_changed = false;

  std::vector<std::string> items;
  cmnd.get_cmds_in_path(top, items);
  float y = 688.0f;
  for (const std::string& piece : items) {
    // group ends in "/", so a piece lights up only if it carries the slash too.
    int on = top + piece == group;
    if (BTN_bool(mid_col + 18.0f, y, &on, "|" + piece, 0)) {
      group = top + piece;
      group_changed = true;
    }
    y -= 15.0f;
  }
  // A copy goes to the selector, so that comparing it with path tells whether the user picked
  // something.
  std::string picked = path;
  if (BTN_select_path_stl(APP_key_window().custom_path_x, 730.0f, opensave_open, command_tree_type, picked, path_buffer_size,
                          UTL_translate_string("|-custom cmnds from plugins"), 280.0f, 0) &&
      picked != path) {
    path = picked;
    *chosen = cmnd.get_cmnd_by_name(path);
    // group still belongs to the old path, so the second list is skipped for this call.
    return;
  }
  cmnd.get_cmds_in_path(group, items);
  float x = 597.0f;
  y = 685.0f;
  bool first = true;
  for (const std::string& piece : items) {
    int on = group + piece == path;
    // After a group change its first entry is chosen at once. Without that, the next call would
    // reload path from the old command and jump back to the old group. The button is tested first,
    // so it is still drawn.
    if (BTN_bool(x, y, &on, "|-" + piece, 0) || (first && group_changed)) {
      path = group + piece;
      *chosen = cmnd.get_cmnd_by_name(path);
    }
    first = false;
    y -= 15.0f;
    // A column holds 45 entries, from 685 down to 25, before the next starts 210 further right.
    if (y < 20.0f) {
      y = 685.0f;
      x += 210.0f;
    }
  }
}

}  // namespace

int keys_class::keys_wind(int mode)
{
  // Receives a vertical position from one subwindow call and gives it to the next, so the middle
  // panes stack in the order of these calls.
  float next_y = 0.0f;
  BTN_subwin(margin_top, style_list, 10.0f, 10.0f, mode == 0 ? 345.0f : 365.0f, -1.0f, "", nullptr, nullptr);
  BTN_subwin(margin_top, style_plain, mid_col, 10.0f, 184.0f, 125.0f, "", nullptr, &next_y);
  BTN_subwin(margin_top, style_inset, mid_col, next_y, 184.0f, 90.0f, "", nullptr, &next_y);
  BTN_subwin(margin_top, style_plain, mid_col, next_y, 184.0f, -1.0f, "", nullptr, nullptr);
  BTN_subwin(margin_top, style_plain, 579.0f, 10.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  if (mode == 0) {
    key_list();
    // Must follow key_list, which can change both the selection and the length of the list. The
    // pointer passed below is valid only while the list is not resized.
    if (key_edit < 0 || key_edit >= static_cast<int>(bindings.size())) return 0;
    command_picker(&bindings[static_cast<std::size_t>(key_edit)].cmnd_index);
  } else {
    // Runs first so that a button pressed just now is the one whose command the picker edits.
    button_grid();
    command_picker(&joys.joy_BUTN_use[joy_edit]);
  }
  return 0;
}
