/*
 * Keeps preview values by name in one map built on first use, shared by the getter and the setter.
 */
#include "panel_editor/zav_panel_drefs.h"

#include <map>
#include <string>

namespace {

std::map<std::string, float>& refs()
{
  static std::map<std::string, float> store;
  return store;
}

}  // namespace

float zav_get_dref_from(const char* name)
{
  auto it = refs().find(name);
  return it == refs().end() ? 0.0f : it->second;
}

void zav_set_dref_to(const char* name, float value) { refs()[name] = value; }
