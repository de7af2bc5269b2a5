#pragma once
// A local frame over the Alps and twenty empty aircraft slots: the world the
// snapshot benchmarks pack from.
#include "fm/flt.h"
#include "utl/geoid.h"
#include "veh/veh.h"

inline void set_up_snapshot_world()
{
  geoid.radius = 6378145.0;
  geoid.nm_per_deg = 60.0f;
  geoid.width = 3;
  geoid.height = 2;
  geoid.set_center(10.5f, 47.0f);
  geoid.files_wanted = true;
  flt.assign(flt_slots, flt_class());
  veh.assign(veh_slots, veh_class());
}
