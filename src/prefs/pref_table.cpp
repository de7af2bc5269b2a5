/*
 * Walks a table of preference keys and passes each entry to the scanner call that fits its field
 * type, so one loop serves both reading and writing. Command entries take a longer way: the index
 * becomes a path for the file, and the path is looked up again to give the index. Commands
 * registered on that way are counted in one variable for the whole run, across all files.
 */
#include "prefs/pref_table.h"

#include <type_traits>

#include "cmnd/cmnd.h"
#include "prefs/scan_class.h"
#include "shell/shell_globals.h"

namespace {

const std::string builtin_command_prefix = "sim/";
// The preference files may create at most this many commands of their own
// in one run, so a damaged file cannot flood the command registry.
constexpr int max_custom_cmnds_from_prefs = 1000;
int custom_cmnds_from_prefs = 0;

void drop(const std::string& key, const std::string& why) { xer_write(key + ": " + why + "; it is dropped.\n"); }

}  // namespace

// The lookup runs after writing too, where it finds the path just taken from the registry.
void pref_command_io(scan_class& scan, int* index, const std::string& key)
{
  const int count = cmnd.count();
  std::string path = *index >= 0 && *index < count ? cmnd.paths[static_cast<std::size_t>(*index)] : std::string();
  // An index out of range, such as -1, falls back to entry 0, which stands for no command.
  if (path.empty() && count > 0) path = cmnd.paths[0];
  // The path goes in as both input and output: if the key is missing, it keeps the current
  // command's path and the binding stands.
  scan.fetch_or_get(path, path, key);

  int found = cmnd.get_cmnd_by_name(path);
  // The lookup gives 0 both for an unknown path and for entry 0 itself. This test tells them
  // apart, so an unbound button is not reported.
  const bool is_none = count > 0 && path == cmnd.paths[0];
  // An empty path names nothing; registering it would add a nameless command.
  if (found == 0 && !is_none) {
    const bool builtin = path.size() > builtin_command_prefix.size() && path.starts_with(builtin_command_prefix);
    if (path.empty())
      drop(key, "no command named");
    else if (builtin)
      drop(key, "unknown command " + path);
    else if (custom_cmnds_from_prefs >= max_custom_cmnds_from_prefs)
      drop(key, "too many commands of its own, " + path);
    else {
      // Reached only if no reason to drop the path applied. In the dropped cases found stays 0 and
      // the button ends up with entry 0.
      ++custom_cmnds_from_prefs;
      found = cmnd.add_cmd(path, "");
    }
  }
  *index = found;
}

void pref_run(scan_class& scan, const pref_table& table)
{
  for (const pref_entry& e : table) {
    std::visit(
        [&](const auto& f) {
          using T = std::decay_t<decltype(f)>;
          // The branch is chosen at compile time. A type added to pref_field without a branch here
          // falls to the last one, which calls it as a step and will not compile unless it can be
          // called with the scanner.
          if constexpr (std::is_same_v<T, int*>)
            scan.int_io(f, e.key);
          else if constexpr (std::is_same_v<T, float*>)
            scan.flt_io(f, e.key);
          else if constexpr (std::is_same_v<T, double*>)
            scan.dbl_io(f, e.key);
          else if constexpr (std::is_same_v<T, std::string*>)
            scan.str_io(f, e.key);
          else if constexpr (std::is_same_v<T, pref_fixed>)
            scan.fixed_io(f.text, f.capacity, e.key);
          else if constexpr (std::is_same_v<T, std::uint64_t*>)
            scan.u64_io(f, e.key);
          else if constexpr (std::is_same_v<T, pref_command>)
            pref_command_io(scan, f.index, e.key);
          else
            f(scan);
        },
        e.field);
  }
}
