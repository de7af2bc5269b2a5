/*
 * Runs the file dialog as a loop of whole frames inside one call, so the caller waits until a file
 * is chosen, the user cancels or another window takes over. Each pass lists the browsed folder
 * again, draws the list, the folder staircase and the buttons, and then acts on the input. The
 * browser struct holds the folder and selection for one run, while level links the staircase to
 * the level chooser. The caller's path is written only just before a return of 1.
 */
#include "ui/btn_opensave.h"

#include <algorithm>
#include <vector>

#include "files/file_ops_listing.h"
#include "ogl/ogl_string.h"
#include "shell/alerts.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "ui/btn_list.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "ui/opensave_preview.h"
#include "ui/opensave_rules.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

constexpr int list_slider = 0;
constexpr float list_x = 10.0f, list_y = 180.0f;
constexpr int col_levels = 56;
constexpr float chooser_x = 150.0f, chooser_y = 434.0f;
constexpr float open_x = 280.0f, save_x = 282.0f, cancel_x = 33.0f, button_y = 18.0f;

// The level shown by the chooser; it outlives the dialog.
int level = 0;

std::string entry_name(int i, const void* names)
{
  return BTN_name_from_vector(i, static_cast<const std::vector<std::string>*>(names));
}
int entry_kind(int i, const void* kinds) { return BTN_type_from_vector(i, static_cast<const std::vector<int>*>(kinds)); }

// The folder being browsed and its entries.
struct browser {
  int file_type = 0;
  std::string folder;
  // names and kinds run in parallel: one index gives an entry's name and its kind.
  std::vector<std::string> names;
  std::vector<int> kinds;
  int count = 0;
  int scroll = 0;
  int selection = 0;

  // Leaves selection alone, so after files vanish it can point past the end; valid_selection has
  // to be asked before indexing.
  void list() { count = opensave_getitems(folder, file_type, names, kinds); }
  void go_to(const std::string& f)
  {
    folder = f;
    list();
    selection = count / 2;
  }
  bool valid_selection() const { return selection >= 0 && selection < count; }
  // Joins without adding a separator, which relies on folder ending in "/" or being empty.
  std::string selected_path() const { return valid_selection() ? folder + names[selection] : std::string("-"); }
};

// The staircase of folder names; level becomes the current folder's level.
void draw_levels(const std::vector<std::string>& levels)
{
  // Each level is a whole folder path that begins with the one before it, so the new part is what
  // lies between that prefix and the final slash. From "a/" to "a/b-c/" the cut starts at 2 and
  // takes 3 characters, "b-c", drawn as "b c". Level 0 gets no name.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const std::string& cut = levels[i];
    const std::size_t from = levels[i - 1].size();
    std::string name = cut.substr(from, cut.size() - from - 1);
    std::replace(name.begin(), name.end(), '-', ' ');
    const float fi = static_cast<float>(i);
    OGL_string(col_levels, 20.0f + 10.0f * fi, 415.0f - 10.0f * fi, name, 0.0f, charset_prop, just_left);
  }
  // levels must hold at least one entry, or level would become -1 and index nothing.
  level = static_cast<int>(levels.size()) - 1;
}

void log_refusal(const std::string& what, const std::string& text)
{
  xer_write("File dialog: refusing " + what + " \"" + text + "\": it must stay inside the install folder.\n");
}

}  // namespace

int BTN_opensave(int open_save, int file_type, std::string& path)
{
  if (open_save != opensave_open && open_save != opensave_save)
    __MACIBM_alert(0, "Bad open_save arg to BTN_opensave!", "", "", "", t_crash, "OOPS_cpp/butn", __LINE__);
  if (file_type < opensave_first_type || file_type > opensave_last_type)
    __MACIBM_alert(0, "Bad file_type arg to BTN_opensave!", "", "", "", t_crash, "OOPS_cpp/butn", __LINE__);
  const bool open = open_save == opensave_open;

  std::string start = path;
  if (!opensave_path_is_inside(start)) {
    log_refusal("the start path", start);
    // Falls back to the start folder for the file type; the caller's path itself stays as it is.
    start.clear();
  }
  browser b;
  b.file_type = file_type;
  b.folder = opensave_start_folder(file_type, start);
  b.list();
  b.scroll = b.selection = b.count / 2;
  const int back_window = wins.cur_win;
  // The open_save code doubles as the dialog's window number, which the loop condition compares
  // with the current window.
  wins.start_win(open_save);
  // Keys of the frame that opened the dialog were meant for what was open.
  return_hit = escape_hit = delete_hit = 0;
  std::string save_name;

  while (wins.cur_win == open_save) {
    stand_io_dialog(open_save, file_type, b.selected_path());
    // Has to precede the list widget, which takes its last index from b.count and its entries from
    // the two vectors.
    b.list();
    const int double_clicked =
        BTN_list_and_search(list_slider, list_x, list_y, 0.0f, 0.0f, &b.scroll, &b.selection, 0, b.count - 1,
                            open ? nullptr : &save_name, "File:", entry_name, &b.names, nullptr, nullptr,
                            entry_kind, &b.kinds);
    const std::vector<std::string> levels = opensave_levels(b.folder);
    draw_levels(levels);
    const int button = open ? BTN_action(open_x, button_y, 0.0f, 0, 0, UTL_translate_string("Open"), "-")
                            : BTN_action(save_x, button_y, 0.0f, 0, 0, UTL_translate_string("Save"), "-");
    const int cancel = BTN_action(cancel_x, button_y, 0.0f, 0, 0, UTL_translate_string("Cancel"), "-");
    if (cancel || escape_hit) {
      wins.start_win(back_window);
      return 0;
    }

    // draw_levels has just set level to the current folder, so a pick here is an index into the
    // same levels vector.
    if (BTN_textlist(chooser_x, chooser_y, &level, "", opensave_level_choices(b.folder), '-')) {
      b.go_to(levels[std::clamp(level, 0, static_cast<int>(levels.size()) - 1)]);
    } else {
      // A typed name takes precedence over a double click in the list. With an empty name, the
      // Save button and Return do nothing.
      if (!open && (button || return_hit) && !save_name.empty()) {
        if (opensave_name_is_plain(save_name)) {
          path = b.folder + opensave_saved_name(file_type, save_name);
          wins.start_win(back_window);
          return 1;
        }
        log_refusal("the file name", save_name);
      } else if (double_clicked || (open && (return_hit || button))) {
        // A folder is entered in both modes, with the slash added that folder paths must end in. A
        // double click on a file ends the dialog only when opening.
        if (b.valid_selection() && b.kinds[b.selection] == item_folder) {
          b.go_to(b.folder + b.names[b.selection] + "/");
        } else if (open && b.valid_selection()) {
          path = b.selected_path();
          wins.start_win(back_window);
          return 1;
        }
      }
      // An empty folder is the install folder itself, the top of what can be browsed.
      if (delete_hit && !b.folder.empty()) b.go_to(opensave_parent_folder(b.folder));
    }
    MACIBM_modal_frame();
  }
  // Reached when something else changed the current window; back_window is then not started again.
  return 0;
}
