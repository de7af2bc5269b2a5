/*
 * Applies a start or shut-down command to one engine by setting the fuel, ignition and igniter
 * controls that the aircraft's design ties to its starter; a control that isn't tied keeps its
 * setting.
 */
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

bool starter_args_ok(int acf, int e)
{
  // Both tables are indexed with acf afterwards, so the slot must exist in each; bad arguments
  // make either command do nothing.
  return acf >= 0 && static_cast<std::size_t>(acf) < flt.size() && static_cast<std::size_t>(acf) < veh.size() &&
         e >= 0 && e < flt_engines;
}

}  // namespace

void flt_class::hit_starter(int acf, int e)
{
  if (!starter_args_ok(acf, e)) return;
  const veh_class& v = veh[static_cast<std::size_t>(acf)];
  flt_engn_class& n = flt[static_cast<std::size_t>(acf)].engn[static_cast<std::size_t>(e)];
  if (v.acf_starter_engages_fuel) n.mixt = 1.0f;
  if (v.acf_starter_engages_ignition) n.ignition_on = 3;
  if (v.acf_starter_engages_igniter_arm) n.auto_ignite_on = 1;
  if (v.acf_starter_engages_igniter_on) n.igniter_on = 1;
  // Two frame periods, so a start held every frame never lapses between hits.
  n.starter_stamp = xtim.total_running_time + 2.0f * xtim.frame_period;
}

// Leaves starter_stamp alone, so a start hit just before keeps its stamp.
void flt_class::hit_shut_down(int acf, int e)
{
  if (!starter_args_ok(acf, e)) return;
  const veh_class& v = veh[static_cast<std::size_t>(acf)];
  flt_engn_class& n = flt[static_cast<std::size_t>(acf)].engn[static_cast<std::size_t>(e)];
  if (v.acf_starter_engages_fuel) n.mixt = 0.0f;
  if (v.acf_starter_engages_ignition) n.ignition_on = 0;
  if (v.acf_starter_engages_igniter_arm) n.auto_ignite_on = 0;
  if (v.acf_starter_engages_igniter_on) n.igniter_on = 0;
}
