#include "obj/obj_conditionals.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, int>> installed;
bool installed_hdr = false;

}  // namespace

void obs_set_conditionals(const conditional_t* table, bool hdr)
{
  installed.clear();
  for (const conditional_t* c = table; c && c->name; ++c) installed.emplace_back(c->name, c->value);
  installed_hdr = hdr;
}

int obs_conditional(const std::string& name)
{
  for (const auto& [n, v] : installed)
    if (n == name) return v;
  return 0;
}

bool obs_conditionals_hdr() { return installed_hdr; }
