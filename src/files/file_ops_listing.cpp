#include "files/file_ops_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

#include "utl/ascii_case.h"
#include "cmnd/cmnd.h"
#include "files/paths.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"

namespace {

struct extension_type {
  const char* extension;  // upper case, compared with the name's end
  int type;
};

constexpr extension_type extension_types[] = {
    {".BMP", item_image}, {".PNG", item_image}, {".ACF", item_acf}, {".AFL", item_afl},
    {".WPN", item_wpn},   {".WAV", item_wav},   {".OBJ", item_obj}, {".FDR", item_fdr},
    {".SIT", item_sit},   {".REP", item_rep},   {".FMS", item_fms}, {".TRA", item_tra},
    {".CAR", item_car},   {".SPA", item_spa},   {".REG", item_reg}, {".DSF", item_dsf},
    {".HGT", item_hgt},   {".OZ", item_oz},     {".TXT", item_txt}, {".PRO", item_pro},
};

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string lower_ascii(std::string s)
{
  for (char& c : s) c = ascii_lower(c);
  return s;
}

bool ends_with_nocase(const std::string& s, std::string_view upper_tail)
{
  if (s.size() < upper_tail.size()) return false;
  const size_t off = s.size() - upper_tail.size();
  for (size_t i = 0; i < upper_tail.size(); ++i)
    if (ascii_upper(s[off + i]) != upper_tail[i]) return false;
  return true;
}

// Panel art lives under ".../cockpit/-panels-/"; the prefix is cut three
// characters short so that the neighbouring "-panel" folders go too.
bool is_panel_art(const std::string& item_path)
{
  static const std::string panels = bmp_path + "cockpit/-panels-/";
  const std::string prefix = lower_ascii(panels.substr(0, panels.size() - 3));
  return lower_ascii(item_path.substr(0, prefix.size())) == prefix;
}

// Numbered variants such as "dial-2.png" are frames of one instrument.
bool is_numbered_variant(const std::string& item_path)
{
  if (item_path.size() < 6) return false;
  const std::string mark = item_path.substr(item_path.size() - 6, 3);
  return mark == "-1." || mark == "-2." || mark == "-3." || mark == "-4.";
}

// The command or data reference tree under prefix, unsorted as its source
// gives it; a name ending in "/" is a group and becomes a folder item.
int list_names(const std::string& prefix, int wanted, std::vector<std::string>& names,
               std::vector<int>& kinds)
{
  if (wanted == item_cmnd_list) cmnd.get_cmds_in_path(prefix, names);
  if (wanted == item_dref_list) APP_dataref_children(prefix, names);
  kinds.assign(names.size(), wanted);
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty() && names[i].back() == '/') {
      names[i].pop_back();
      kinds[i] = item_folder;
    }
  }
  return static_cast<int>(names.size());
}

// The listing's own order: byte-wise after ASCII lower-casing, a prefix
// first. Names equal but for letter case keep the places this exact pass
// gives them, so a general sort would not do.
void sort_items(std::vector<std::string>& names, std::vector<int>& kinds)
{
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& n : names) keys.push_back(lower_ascii(n));
  for (size_t k = 1; k < names.size(); ++k) {
    for (size_t j = 0; j < k; ++j) {
      if (keys[k] < keys[j]) {
        std::swap(keys[k], keys[j]);
        std::swap(names[k], names[j]);
        std::swap(kinds[k], kinds[j]);
      }
    }
  }
}

struct dir_closer {
  void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

bool opensave_takeit(const std::string& folder, const std::string& name, int wanted, int& kind)
{
  for (const extension_type& e : extension_types) {
    if (ends_with_nocase(name, e.extension)) {
      kind = e.type;
      break;
    }
  }

  if (wanted == item_panel_images) {
    const std::string item_path = folder + name;
    if (is_panel_art(item_path) || is_numbered_variant(item_path)) return false;
  }

  if (name.empty() || name[0] == '.') return false;
  if (kind == item_folder) return true;
  if (wanted == item_any) return true;
  if (wanted == item_panel_images) return kind == item_image;
  return kind == wanted;
}

int opensave_getitems(const std::string& folder, int wanted, std::vector<std::string>& names,
                      std::vector<int>& kinds)
{
  names.clear();
  kinds.clear();
  if (wanted == item_dref_list || wanted == item_cmnd_list) return list_names(folder, wanted, names, kinds);

  std::string full = folder;
  set_path_to_full(full);
  if (full.size() > 1 && full.back() != '/')
    MACIBM_alert(0, "Working path does not appear to be a directory!",
                 "This is not consistent with my labelling practices!",
                 "I need to end all paths with the directory indicator!", folder, t_crash);

  const std::unique_ptr<DIR, dir_closer> dir(opendir(full.c_str()));
  if (!dir) return 0;

  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    struct stat st{};
    if (stat((full + name).c_str(), &st) != 0) continue;
    int kind = S_ISDIR(st.st_mode) ? item_folder : item_any;
    if (!opensave_takeit(folder, name, wanted, kind)) continue;
    names.push_back(name);
    kinds.push_back(kind);
  }

  sort_items(names, kinds);
  return static_cast<int>(names.size());
}
