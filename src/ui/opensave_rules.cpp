/*
 * Answers the file dialog's questions about names and folders by string work alone, without
 * touching the disk. Start folders and saved extensions come from one table, read through a
 * clamped lookup. The folder functions count on a closing "/"; the levels and the chooser's items
 * are cut from the same components, so item i of the chooser stands for level i.
 */
#include "ui/opensave_rules.h"

#include <algorithm>

#include "shell/shared_constants.h"

namespace {

// start carries its own closing "/" because it is joined straight onto out_path and returned as a
// folder.
struct type_rule {
  const char* start;      // below the output folder, or "" for the install folder
  const char* extension;  // added on save
  bool in_output;
};

// Indexed by file type.
constexpr type_rule type_rules[] = {
    {"", "", false},            {"", "", false},           {"", ".BMP", false},
    {"", ".ACF", false},        {"", ".AFL", false},       {"", ".WPN", false},
    {"", ".WAV", false},        {"", ".OBJ", false},       {"", "", false},
    {"situations/", ".SIT", true}, {"replays/", ".REP", true}, {"FMS plans/", ".FMS", true},
    {"", "", false},            {"tracks/", ".TRA", true}, {"cars/", ".CAR", true},
    {"spaceships/", ".SPA", true}, {"regions/", ".REG", true}, {"", "", false},
    {"", ".HGT", false},        {"", ".OZ", false},        {"", ".TXT", false},
    {"", ".PRO", false},        {"sim/", "", false},       {"sim/", "", false},
};
// A new file type needs its row and a higher opensave_last_type together; either alone stops the
// build.
static_assert(std::size(type_rules) == opensave_last_type + 1);

const type_rule& rule(int file_type)
{
  // A type out of range takes the nearest end row: 30 reads row 23.
  return type_rules[std::clamp(file_type, opensave_first_type, opensave_last_type)];
}

std::vector<std::string> components(const std::string& folder)
{
  std::vector<std::string> out;
  std::size_t from = 0;
  // A closing "/" adds no empty component, but a doubled one does: "a//b/" gives "a", "" and "b".
  while (from < folder.size()) {
    const std::size_t slash = folder.find('/', from);
    const std::size_t to = slash == std::string::npos ? folder.size() : slash;
    out.push_back(folder.substr(from, to - from));
    from = to + 1;
  }
  return out;
}

}  // namespace

std::string opensave_start_folder(int file_type, const std::string& path)
{
  if (path.empty()) {
    const type_rule& r = rule(file_type);
    return r.in_output ? out_path + r.start : std::string(r.start);
  }
  // For "cars/old/" the search starts before the closing "/", finds the one at index 4 and returns
  // "cars/".
  std::size_t search_end = path.size();
  if (path.back() == '/') --search_end;
  // For a lone "/", search_end - 1 would wrap around to the largest size.
  if (search_end == 0) return std::string();
  const std::size_t slash = path.rfind('/', search_end - 1);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string opensave_save_extension(int file_type) { return rule(file_type).extension; }

std::string opensave_saved_name(int file_type, const std::string& name)
{
  std::string n = name;
  // As type 4, "wing.afl" becomes "wing.AFL" but "wing.jpeg" becomes "wing.jpeg.AFL". The size
  // test keeps a bare ".afl" from shrinking to nothing.
  if (n.size() > 4 && n[n.size() - 4] == '.') n.resize(n.size() - 4);
  return n + opensave_save_extension(file_type);
}

bool opensave_path_is_inside(const std::string& path)
{
  if (!path.empty() && path[0] == '/') return false;
  // Whole components are compared, so a name such as "a..b" passes.
  for (const std::string& c : components(path))
    if (c == "..") return false;
  return true;
}

bool opensave_name_is_plain(const std::string& name)
{
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string opensave_parent_folder(const std::string& folder)
{
  // Below two characters, size() - 2 would wrap around.
  if (folder.size() < 2) return std::string();
  const std::size_t slash = folder.rfind('/', folder.size() - 2);
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::vector<std::string> opensave_levels(const std::string& folder)
{
  std::vector<std::string> levels{std::string()};
  std::string cut;
  for (const std::string& c : components(folder)) {
    if (static_cast<int>(levels.size()) >= opensave_max_levels) break;
    cut += c + "/";
    levels.push_back(cut);
  }
  return levels;
}

std::string opensave_level_choices(const std::string& folder)
{
  std::string choices = "Velmora folder";
  const std::vector<std::string> parts = components(folder);
  // Same limit as in opensave_levels, where level 0 takes one of the 300 places.
  const std::size_t n = std::min<std::size_t>(parts.size(), opensave_max_levels - 1);
  for (std::size_t i = 0; i < n; ++i) {
    std::string shown = parts[i];
    // A "-" left in a name would split it into two items.
    std::replace(shown.begin(), shown.end(), '-', ' ');
    choices += "-" + shown;
  }
  return choices;
}

std::string opensave_field_text(int file_type, const std::string& path)
{
  std::string shown = path;
  if (file_type != 22 && file_type != 23 && path.size() >= 2) {
    // The last component, with its slash when it is a folder.
    const std::size_t slash = path.rfind('/', path.size() - 2);
    if (slash != std::string::npos) shown = path.substr(slash + 1);
  }
  // "cars/" has no earlier "/", so it arrives here whole and shows as nothing.
  if (shown.size() >= 2 && shown.back() == '/') return std::string();
  return shown;
}
