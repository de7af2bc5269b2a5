/*
 * Keeps two in-memory lists of missing file names as statics of one function, so they can be
 * reached only through its op codes.
 */
#include "sim/file_gone.h"

#include <algorithm>
#include <vector>

namespace {

int listed(const std::vector<std::string>& list, const std::string& name)
{
  return name.empty() || std::find(list.begin(), list.end(), name) != list.end() ? 1 : 0;
}

}  // namespace

int file_gone(const std::string& name, int op)
{
  // Adding does not check for duplicates, and only the weapon list can be emptied; aircraft names
  // stay until the program ends.
  static std::vector<std::string> acf_not_found;
  static std::vector<std::string> wpn_not_found;
  switch (op) {
    case gone_clear_weapons: wpn_not_found.clear(); return 0;
    case gone_add_aircraft: acf_not_found.push_back(name); return 0;
    case gone_add_weapon: wpn_not_found.push_back(name); return 0;
    case gone_is_aircraft: return listed(acf_not_found, name);
    case gone_is_weapon: return listed(wpn_not_found, name);
    default: return 0;
  }
}
