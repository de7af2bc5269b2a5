#include "obj/obj_conditionals.h"

#include <mutex>
#include <utility>
#include <vector>

#include "obj/obj_registry_lock.h"

namespace {

std::vector<std::pair<std::string, int>> installed;
// The same conditions as a scanner table; its names point into installed.
std::vector<conditional_t> installed_table{{nullptr, 0}};
bool installed_hdr = true;  // spill lights are taken until the renderer says otherwise

}  // namespace

void obs_set_conditionals(const conditional_t* table, bool hdr)
{
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  installed.clear();
  for (const conditional_t* c = table; c && c->name; ++c) installed.emplace_back(c->name, c->value);
  installed_table.clear();
  for (const auto& [n, v] : installed) installed_table.push_back({n.c_str(), v});
  installed_table.push_back({nullptr, 0});
  installed_hdr = hdr;
}

int obs_conditional(const std::string& name)
{
  for (const auto& [n, v] : installed)
    if (n == name) return v;
  return 0;
}

bool obs_conditionals_hdr() { return installed_hdr; }

const conditional_t* obs_conditionals_table() { return installed_table.data(); }
