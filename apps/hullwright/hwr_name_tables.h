#pragma once
// The data reference and command names the editor offers: read once at
// start-up from the listings in "Resources/plugins/", then completed,
// filtered and listed by folder for the screens' name fields.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct dataref_info {
  int32_t array_size = 0;  // elements of an array, 0 for a single value
  std::string units;
  std::string description;
};

extern std::map<std::string, dataref_info> g_dataref_names;
extern std::map<std::string, std::string> g_command_names;  // name to description
extern std::set<std::string> g_png_names;

// Refill the tables from "plugins/DataRefs.txt" (version 2 only) and
// "plugins/Commands.txt" under the resources folder; a missing file leaves
// its table empty.
void HWR_init_datarefs();
void HWR_init_commands();
// The readers on the text of a listing, for the start-up and for tests.
void HWR_read_datarefs(const std::string& text);
void HWR_read_commands(const std::string& text);

// Completes text to the longest prefix that all names starting with it
// share; 0 and text untouched when no name starts with it.
int HWR_get_dref_tab_completion(std::string& text);
int HWR_get_cmnd_tab_completion(std::string& text);
// The names holding every blank-separated word of filter, in any letter
// case, in table order.
void HWR_get_dref_filter_matches(const std::string& filter, std::vector<std::string>& out);
void HWR_get_cmnd_filter_matches(const std::string& filter, std::vector<std::string>& out);
int HWR_get_dataref_info(const std::string& name, std::string& units, std::string& description, int& array_size);
// The direct children of a folder of the data reference tree: sub-folders
// end in "/".
void HWR_get_datarefs_for_path(const std::string& path, std::vector<std::string>& out);

// The same completion and filter over any ordered names.
template <class Ordered>
int HWR_tab_completion(const Ordered& names, std::string& text);
template <class Ordered>
void HWR_filter_matches(const Ordered& names, const std::string& filter, std::vector<std::string>& out);

// A pop-up of common data references beside a free text field for one
// data-reference-valued design field. drefs ends with a null entry; names
// has one more entry than drefs, the name of the free choice.
void HWR_dataref_string(int x, int y, std::string* dref, const std::string& list_label,
                        const std::string& field_label, int field_width, const char* const* names,
                        const char* const* drefs);

// ---- template definitions ----
namespace hwr_names_detail {
inline const std::string& key_of(const std::string& s) { return s; }
template <class V>
const std::string& key_of(const std::pair<const std::string, V>& p) { return p.first; }
bool starts_with(const std::string& name, const std::string& prefix);
bool passes(const std::string& name, const std::vector<std::string>& words);
std::vector<std::string> words_of(const std::string& filter);
}  // namespace hwr_names_detail

template <class Ordered>
int HWR_tab_completion(const Ordered& names, std::string& text)
{
  using namespace hwr_names_detail;
  auto it = names.lower_bound(text);
  if (it == names.end() || !starts_with(key_of(*it), text)) return 0;
  std::string completion = key_of(*it);
  for (++it; it != names.end() && starts_with(key_of(*it), text); ++it) {
    const std::string& n = key_of(*it);
    std::size_t k = 0;
    while (k < completion.size() && k < n.size() && completion[k] == n[k]) ++k;
    completion.resize(k);
  }
  text = completion;
  return 1;
}

template <class Ordered>
void HWR_filter_matches(const Ordered& names, const std::string& filter, std::vector<std::string>& out)
{
  using namespace hwr_names_detail;
  const std::vector<std::string> words = words_of(filter);
  out.clear();
  for (const auto& entry : names)
    if (passes(key_of(entry), words)) out.push_back(key_of(entry));
}
