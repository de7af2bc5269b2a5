#pragma once
// A world frame near 47 N, empty aircraft slots and empty recorders, so
// snapshot tests start from a known state.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"

class snap_fixture : public ::testing::Test {
 protected:
  void SetUp() override
  {
    geoid.radius = 6378145.0;
    geoid.nm_per_deg = 60.0f;
    geoid.width = 3;
    geoid.height = 2;
    geoid.set_center(10.5f, 47.0f);
    geoid.files_wanted = true;  // no scenery refile on the user's first unpack
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    for (snap_class& s : snap) s.zero_path();
    inet.is_external_visual.fill(0);
    stg.num_acf = 4;
    xtim = xtim_class();
  }

  // Places slot p at a local point with an attitude.
  static void place(int p, double x, double y, double z, float psi = 0.0f)
  {
    flt_class& f = flt[static_cast<std::size_t>(p)];
    f.local_x = x;
    f.local_y = y;
    f.local_z = z;
    f.psi = psi;
    f.update_type = 1;
  }
};
