/*
 * Splits the user aircraft's panel records between the drawing passes and supplies the field
 * comparisons for record equality.
 */
#include "panel/panel_records.h"

#include <cmath>
#include <cstring>

#include "panel/panel_app_hooks.h"
#include "veh/veh.h"

bool use_this_ins(int i, int flag)
{
  if (veh.empty()) return false;
  const veh_class& v = veh[0];
  const int n = static_cast<int>(v.panl.size());
  const int f = v.panel_inst_3d;
  if (i < 0 || i >= n) return false;
  if (!APP_panel_has_reserved_records()) return flag == 0 ? i < f : i >= f;
  // With n = 20 and f = 5 this is 11: flag 0 takes records 0 to 4 and 11 to 13, other flags take 5
  // to 10, and 14 to 19 belong to neither.
  const int first_reserved = n - panel_reserved_records;
  if (flag == 0) return i < f || (i >= first_reserved && i < first_reserved + panel_reserved_hud_records);
  return i >= f && i < first_reserved;
}

bool __check_prop(float a, float b) { return std::fabs(a - b) < 0.00001f; }

bool __check_prop(double a, double b) { return std::fabs(a - b) < 0.00001; }

bool __check_prop(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
