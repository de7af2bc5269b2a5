/*
 * Collects the image names below the edited aircraft's panel folders and serves completion and
 * filtering over them. Both queries call png_refresh first, which walks the disk only when the
 * install path, aircraft folder or panel kind differs from the last scan. The names land in a
 * shared set, so a name found in both folders appears once.
 */
#include "hwr_png_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "hwr_name_tables.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int panel_3d_window = 603;
constexpr std::size_t extension_length = 4;

// The folders of the last scan, so that a query per key press does not walk
// the disk again.
std::string scanned_key;

bool is_image(const std::string& name)
{
  // A shorter name would make the subtraction below wrap around.
  if (name.size() < extension_length) return false;
  std::string ext = name.substr(name.size() - extension_length);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png" || ext == ".bmp";
}

// The numbered variants of an image are its frames, not names of their own.
bool is_variant(const std::string& name)
{
  for (const char* v : {"-1.", "-2.", "-3.", "-4."})
    if (name.find(v) != std::string::npos) return true;
  return false;
}

std::string aircraft_folder()
{
  if (veh.empty()) return "";
  std::string path = veh[0].acf_path_rel;
  if (!path.empty() && path.back() == '/') path.pop_back();
  const std::size_t slash = path.rfind('/');
  // "A/x/y.acf" gives "A/x/"; a path without a slash gives an empty folder.
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

void png_refresh_recursive(const std::string& dir, const std::string& root)
{
  // With an error code a missing folder ends the walk quietly instead of throwing.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(app_path + dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // Linked folders are not entered: a link back up would never end.
    if (it->is_symlink(ec)) {
      if (it->is_directory(ec)) continue;
    }
    if (it->is_directory(ec)) {
      png_refresh_recursive(dir + name + "/", root);
    } else if (is_image(name) && !is_variant(name)) {
      const std::string full = dir + name;
      // With root "A/cockpit/generic/", the file "A/cockpit/generic/k/b.png" becomes "k/b".
      g_png_names.insert(full.substr(root.size(), full.size() - root.size() - extension_length));
    }
  }
}

void png_refresh()
{
  const std::string folder = aircraft_folder();
  const bool three_d = wins.cur_win == panel_3d_window;
  const std::string key = app_path + folder + (three_d ? "|3d" : "|2d");
  // A key ends in "|2d" or "|3d", so it never equals the initial empty string and the first call
  // scans.
  if (key == scanned_key) return;
  scanned_key = key;
  // The recursive scan only adds, so old names must go first.
  g_png_names.clear();
  if (three_d) png_refresh_recursive(folder + "cockpit_3d/generic/", folder + "cockpit_3d/generic/");
  png_refresh_recursive(folder + "cockpit/generic/", folder + "cockpit/generic/");
}

int PNG_get_tab_completion(std::string& text)
{
  png_refresh();
  return HWR_tab_completion(g_png_names, text);
}

void PNG_get_filter_matches(const std::string& filter, std::vector<std::string>& out)
{
  png_refresh();
  HWR_filter_matches(g_png_names, filter, out);
}
