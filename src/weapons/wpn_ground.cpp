#include "weapons/wpn_ground.h"

#include "fm/flt.h"
#include "shell/alerts.h"
#include "weapons/wpn.h"
#include "world/yter.h"

float wpn_ground_height(float x, float y, float z, int slot, int w)
{
  if (w < 0 || w >= wpn_slots) MACIBM_alert(0, "Out of bounds checker enum!", "", "", "", t_crash);
  return yter.ret_ter_y_full(x, y, z, yter_checker_weapon + wpn_slots * slot + w);
}

bool wpn_visited_slot(int slot)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return false;
  return slot == 0 || flt[static_cast<std::size_t>(slot)].update_type != 0;
}
