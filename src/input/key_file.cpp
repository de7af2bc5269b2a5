// The key-binding file: one binding per line, "key modifiers command".
#include <string>

#include "cmnd/cmnd.h"
#include "files/file_ops_output.h"
#include "input/key_app_hooks.h"
#include "input/keys.h"
#include "prefs/scan_class.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/io_file.h"

namespace {

constexpr int key_file_versions[] = {key_file_version, 0};
constexpr const char* none_cmnd_path = "sim/none/none";
constexpr const char* builtin_prefix = "sim/";

// The NUL counts as a separator too, so a zero byte inside the file ends a word instead of
// becoming part of it.
bool ends_word(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Skips blanks and tabs but stops at a line end, so a short line yields empty words instead of
// borrowing from the next line: "F5 CTRL" gives "F5", "CTRL" and "".
std::string next_word(const char*& cur, const char* end)
{
  while (cur < end && (*cur == ' ' || *cur == '\t')) ++cur;
  const char* start = cur;
  while (cur < end && !ends_word(*cur)) ++cur;
  return std::string(start, cur);
}

// The second loop also swallows blank lines and leading blanks, so cur ends on the next line's
// first word or at end.
void skip_rest_of_line(const char*& cur, const char* end)
{
  while (cur < end && *cur != '\n' && *cur != '\r') ++cur;
  while (cur < end && ends_word(*cur)) ++cur;
}

// The command a line names, 0 when the line makes no binding.
int command_of_line(const std::string& path, int& customs_made)
{
  const int found = cmnd.get_cmnd_by_name(path);
  // The none path returns here even when the lookup gives 0, which drops the line without a
  // message.
  if (found != 0 || path == none_cmnd_path) return found;
  // An editor binds only its own commands, and drops the others quietly.
  if (!APP_key_file().adds_commands) return 0;
  if (path.empty()) {
    xer_write(std::string(APP_key_file().name) + ": a line names no command; it is dropped.\n");
    return 0;
  }
  if (path.size() > 4 && path.starts_with(builtin_prefix)) {
    xer_write(std::string(APP_key_file().name) + ": unknown command " + path + "; the line is dropped.\n");
    return 0;
  }
  // The count belongs to one load of the file. Lines past the limit are reported and dropped,
  // while later lines that name known commands still bind.
  if (customs_made >= key_file_max_custom_cmnds) {
    xer_write(std::string(APP_key_file().name) + ": too many commands of its own; " + path + " is dropped.\n");
    return 0;
  }
  ++customs_made;
  return cmnd.add_cmd(path, "");
}

}  // namespace

void keys_class::keys_io(int mode)
{
  if (mode != 0 && mode != 1) return;
  const char* name = APP_key_file().name;
  // The defaults go in first, so they stay in force when there is no file name or the file does
  // not open.
  if (mode == 0) set_default_bindings();
  if (name == nullptr) return;
  const std::string path = prefs_path + name;
  io_file f;
  if (mode == 0) {
    if (!f.xmap_io_open(0, path, ouf_type_text, key_file_versions)) return;
    // Cleared only once the file is open: its lines replace the defaults as a whole and are not
    // merged with them.
    bindings.clear();
    const char* cur = f.xmap.cur;
    const char* end = f.xmap.end;
    int customs_made = 0;
    while (cur && cur < end) {
      const std::string key = next_word(cur, end);
      const std::string mods = next_word(cur, end);
      const std::string command = next_word(cur, end);
      skip_rest_of_line(cur, end);
      // No key name starts with '#', so such a line can serve as a remark.
      if (key.empty() || key[0] == '#') continue;
      const int index = command_of_line(command, customs_made);
      if (index != 0) bindings.push_back({str_to_vkey(key), str_to_flag(mods), index, 0});
    }
    f.xmap_io_close();
    return;
  }
  // Written aside and renamed over the old file when complete, so a crash
  // mid-write never costs the user's bindings.
  scan_class out(path, scan_write, key_file_version);
  if (!out.is_open()) return;
  for (const key_binding& b : bindings) {
    const auto idx = static_cast<std::size_t>(b.cmnd_index);
    // The cast turns a negative index into a huge one, so one comparison catches both ends of the
    // range.
    const std::string cmd_path = idx < cmnd.paths.size() ? cmnd.paths[idx] : std::string(none_cmnd_path);
    out << vkey_to_str(b.vkey) << ' ' << flag_to_str(b.flags) << ' ' << cmd_path << '\n';
  }
}
