/*
 * Keeps at most one virtual key for each command in a map built on first use, where a missing
 * entry reads as 0.
 */
#include "input/key_cmnd_binding.h"

#include <unordered_map>

namespace {

std::unordered_map<int, int>& bound_keys()
{
  static std::unordered_map<int, int> keys;
  return keys;
}

}  // namespace

void KEY_bind_cmnd(int cmd, int vkey)
{
  if (vkey == 0)
    bound_keys().erase(cmd);
  else
    bound_keys()[cmd] = vkey;
}

int KEY_vkey_for_cmnd(int cmd)
{
  const auto it = bound_keys().find(cmd);
  return it == bound_keys().end() ? 0 : it->second;
}
