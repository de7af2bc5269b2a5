/*
 * Decides whether a failure makes sense for this aircraft, by comparing its index with the
 * equipment fitted: engines, tanks, buses, inverters and gear. The tests run in index order and
 * the first match answers; an index that no rule narrows counts as breakable.
 */
#include "failures/fail_catalogue.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

bool wheeled(const veh_class& v, int g)
{
  const int type = v.gear[static_cast<std::size_t>(g)].gear_type;
  return type != 0 && type != 1;  // neither none nor skids
}

}  // namespace

int veh_class::can_break(int i) const
{
  if (i >= 6 && i <= 8) return acf_num_engn != 0;
  if (i >= 9 && i <= 17) return acf_tank_rat[i - 9] != 0.0f;
  // Bus n needs at least n buses: 32 asks for 32 - 29 = 3.
  if (i >= 30 && i <= 35) return acf_num_buses >= i - 29;
  if (i == 36) return acf_num_inverters >= 1;
  if (i == 37) return acf_num_inverters >= 2;
  if (i == 55 || i == 88 || i == 89) return acf_gear_retract != 0;
  if (i >= fail_gear_actuator && i <= 95) return acf_gear_retract != 0 && wheeled(*this, i - fail_gear_actuator);
  if (i >= 96 && i <= 99) return acf_gear_retract != 0;
  if (i >= fail_tire && i <= 105) return wheeled(*this, i - fail_tire);
  if (i >= fail_first_engine && i <= 277) {
    // The remainder is the engine within its family of eight: 241 gives 11 % 8 = 3, the fourth
    // engine.
    const int e = (i - fail_first_engine) % fail_engine_group;
    if (e >= acf_num_engn) return 0;
    const int type = engn[static_cast<std::size_t>(e)].type;
    if (i <= 245) return type == RCP_CRB || type == RCP_INJ;
    if (i >= 254 && i <= 261) return type == TRB_FRE || type == JET_LOB || type == JET_HIB || type == TRB_FIX;
  }
  return 1;
}
