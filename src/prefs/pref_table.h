#pragma once
// A preference file is one table of keys, each bound to the variable it
// keeps and walked in order by both the reader and the writer, so a key is
// spelled once and the written order is the table's order. Steps that must
// run between keys (copying window state, rebuilding the gamma ramp) are
// entries of the table too.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class scan_class;

// A fixed-size, zero-ended character field.
struct pref_fixed {
  char* text;
  int capacity;
};

// A button's command, kept in the file by the command's path.
struct pref_command {
  int* index;
};

using pref_step = std::function<void(scan_class&)>;

// int "%d", float "%f", double "%lf", text, fixed text, device identity,
// command, or a step that runs at that place in the walk.
using pref_field =
    std::variant<int*, float*, double*, std::string*, pref_fixed, std::uint64_t*, pref_command, pref_step>;

struct pref_entry {
  std::string key;  // empty for a step
  pref_field field;
};

using pref_table = std::vector<pref_entry>;

// Adds stem + "0" to stem + (count - 1), binding key i to field(i).
template <class F>
void pref_family(pref_table& table, const std::string& stem, int count, F field)
{
  for (int i = 0; i < count; ++i) table.push_back({stem + std::to_string(i), field(i)});
}

inline void pref_add_step(pref_table& table, pref_step step) { table.push_back({std::string(), std::move(step)}); }

// Reads or writes every entry through the scanner, in table order.
void pref_run(scan_class& scan, const pref_table& table);

// A button's command path written or read, then resolved to the command's
// index. A path not registered is dropped when it names a built-in command
// ("sim/...") and registered as a custom command otherwise, so bindings to
// commands that plug-ins create later survive from one run to the next.
void pref_command_io(scan_class& scan, int* index, const std::string& key);

// The key tables of the three files.
pref_table pref_screen_res_keys();
pref_table pref_calibration_keys();
pref_table pref_main_keys();      // the single settings
pref_table pref_numbered_keys();  // the numbered families, joystick and rendering keys after them
