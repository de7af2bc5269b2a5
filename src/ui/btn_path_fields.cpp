/*
 * Combines a one-line text field with a button that opens the file dialog. path_field handles a
 * whole path that can also be typed, file_field a name and its full path that only the dialog
 * changes. Both draw through field_frame, run the text field, and test the button last; the dialog
 * then runs to its end inside the call. The public functions choose one of the two, and those on
 * char buffers copy the text into a string first and back afterwards.
 */
#include "ui/btn_path_fields.h"

#include <algorithm>
#include <cstring>

#include "shell/alerts.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "ui/btn_element.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/btn_opensave.h"
#include "ui/btn_text_field.h"
#include "ui/opensave_rules.h"

namespace {

constexpr float button_u0 = 208.0f, button_v0 = 133.0f, button_size = 26.0f;
// Upper bound on max_chars in BTN_select_file_stl, which keeps names to at most 499 characters.
constexpr int name_buffer = 500;

// The part of the fields common to all four: codes checked, labels and the
// browse button drawn. The help text goes to *help_text.
void field_frame(float x, float y, int open_save, int file_type, const std::string& label, float width,
                 const char* suffix, std::string& help_text)
{
  // suffix only completes the function name in the alert text: "stl" gives "Bad open_save arg to
  // BTN_select_file_stl!".
  const std::string who = std::string(" arg to BTN_select_file_") + suffix + "!";
  if (open_save != opensave_open && open_save != opensave_save)
    __MACIBM_alert(0, "Bad open_save" + who, "", "", "", t_crash, "OOPS_cpp/butn", __LINE__);
  if (file_type < opensave_first_type || file_type > opensave_last_type)
    __MACIBM_alert(0, "Bad file_type" + who, "", "", "", t_crash, "OOPS_cpp/butn", __LINE__);
  std::string left, right;
  BTN_expand_label(label, left, right, help_text);
  BTN_util_draw_label(x - 32.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + width + 6.0f, y, label_left, right, 0);
  BTN_element_at(x - 17.0f, y + 3.0f, button_u0, button_v0, button_size, button_size, col_element);
}

// Whether the browse button was clicked; shows the help over it.
bool browse_clicked(float x, float y, const std::string& help_text)
{
  // The box is 22 by 20 units around x - 17, the x at which field_frame places the button.
  const btn_hit hit = BTN_hit_box(x - 28.0f, y - 8.0f, x - 6.0f, y + 12.0f);
  if (hit.over) help.text = help_text;
  return hit.clicked;
}

std::string after_last_slash(const std::string& path)
{
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the slash, so that folder_of plus after_last_slash gives the path back: "a/b.txt" splits
// into "a/" and "b.txt". Without a slash the folder is empty.
std::string folder_of(const std::string& path)
{
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int path_field(float x, float y, int open_save, int file_type, std::string& path, int max_chars,
               const std::string& label, float width, int take_focus, const char* suffix)
{
  std::string help_text;
  field_frame(x, y, open_save, file_type, label, width, suffix, help_text);
  std::string shown = opensave_field_text(file_type, path);
  if (BTN_enterstring(x, y, &shown, max_chars, "", width, take_focus)) {
    // A refused edit leaves path alone, and the next frame builds the shown text from it again.
    if (opensave_path_is_inside(shown))
      path = shown;
    else
      xer_write("Path field: refusing \"" + shown + "\": it must stay inside the install folder.\n");
  }
  if (!browse_clicked(x, y, help_text)) return 0;
  // Starts from path as just edited above. The result is not needed, because a cancelled dialog
  // leaves path unchanged and the field reports the click either way.
  BTN_opensave(open_save, file_type, path);
  return 1;
}

// Browses from the folder of full_path with name; a choice sets both. The
// name is cut to max_chars - 1 characters.
int file_field(float x, float y, int open_save, int file_type, std::string& name, std::string& full_path,
               int max_chars, const std::string& label, float width, const char* suffix)
{
  std::string help_text;
  field_frame(x, y, open_save, file_type, label, width, suffix, help_text);
  // The text field edits a copy that nobody reads afterwards, which is what makes the name
  // read-only here.
  std::string shown = name;
  BTN_enterstring(x, y, &shown, max_chars, "", width, 1);
  if (!browse_clicked(x, y, help_text)) return 0;
  // A separate string, so that cancelling leaves both name and full_path untouched.
  std::string chosen = folder_of(full_path) + name;
  if (BTN_opensave(open_save, file_type, chosen)) {
    full_path = chosen;
    // With max_chars 32 the name keeps 31 characters, leaving room for a terminator, while
    // full_path keeps the whole name. The max stops a max_chars of 0 from turning into a huge
    // unsigned length.
    name = after_last_slash(chosen).substr(0, static_cast<std::size_t>(std::max(0, max_chars - 1)));
  }
  return 1;
}

// Cuts the text to fit and always terminates it: "abcdef" into 4 bytes becomes "abc". A size of 0
// or less writes nothing, as there is no room even for the terminator.
void copy_to_buffer(const std::string& text, char* buffer, int buffer_size)
{
  if (buffer_size <= 0) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(buffer_size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

}  // namespace

int BTN_select_path_stl(float x, float y, int open_save, int file_type, std::string& path, int max_chars,
                        const std::string& label, float width, int take_focus)
{
  return path_field(x, y, open_save, file_type, path, max_chars, label, width, take_focus, "stl");
}

int BTN_select_path_chr(float x, float y, int open_save, int file_type, char* path, int buffer_size,
                        const std::string& label, float width, int take_focus)
{
  // strnlen stops at the buffer's end when no terminator is found, and a negative size counts as
  // 0.
  std::string text(path, strnlen(path, static_cast<std::size_t>(std::max(buffer_size, 0))));
  // One character less than the buffer holds, for the terminator that copy_to_buffer adds.
  const int result = path_field(x, y, open_save, file_type, text, buffer_size - 1, label, width, take_focus, "chr");
  copy_to_buffer(text, path, buffer_size);
  return result;
}

int BTN_select_file_chr(float x, float y, int open_save, int file_type, char* name, std::string& full_path,
                        int max_chars, const std::string& label, float width)
{
  std::string text(name, strnlen(name, static_cast<std::size_t>(std::max(max_chars, 0))));
  const int result = file_field(x, y, open_save, file_type, text, full_path, max_chars, label, width, "chr");
  // max_chars is the size of the name buffer in bytes. Without a browse click nothing can have
  // changed, so the buffer is not written.
  if (result) copy_to_buffer(text, name, max_chars);
  return result;
}

int BTN_select_file_stl(float x, float y, int open_save, int file_type, std::string& name, std::string& full_path,
                        int max_chars, const std::string& label, float width)
{
  const int result =
      file_field(x, y, open_save, file_type, name, full_path, std::min(max_chars, name_buffer), label, width, "stl");
  return result;
}
