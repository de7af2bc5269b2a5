#pragma once
// One aircraft slot with its design, standing alone (not in the global
// tables), level and heading north at sea level, 1/50 s steps; the clocks
// and switches the stages read are put back afterwards; no weather.
#include <memory>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"
#include "support/test_ground.h"
#include "world/yter.h"

struct bodies_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  xtim_class saved_xtim = xtim;
  inet_class saved_inet = inet;
  float saved_magv = magv.value;
  std::int32_t saved_seed = wxr_region_master_reference.wxr_seed;
  float saved_ground_elevation = test_ground_elevation();
  int saved_ground_surface = test_ground_surface();

  explicit bodies_rig(int slot = 1)
  {
    xtim.frame_period = 0.02f;
    xtim.total_running_time = 0.0f;
    for (int& t : xtim.sim_tick) t = 0;
    inet.override_engines = 0;
    magv.value = 0.0f;
    v->veh_clear(slot);
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->wind.flt_link = f.get();
    f->wind.veh_link = v.get();
    f->dice.flt_link = f.get();
    f->dice.veh_link = v.get();
    f->slot = slot;
    f->rng_state = 0x12345u + static_cast<unsigned>(slot);
    f->wxr.clear();  // still air unless a test sets weather
    f->rho = 1.225f;
    f->sigma = 1.0f;
    f->speed_sound_ms = 340.0f;
    f->m_total = 1000.0f;
  }
  ~bodies_rig()
  {
    xtim = saved_xtim;
    inet = saved_inet;
    magv.value = saved_magv;
    wxr_region_master_reference.wxr_seed = saved_seed;
    test_ground_set(saved_ground_elevation, saved_ground_surface);
  }
  bodies_rig(const bodies_rig&) = delete;
  bodies_rig& operator=(const bodies_rig&) = delete;

  // Flying north (heading 0) at speed m/s through still air.
  void fly_north(float speed)
  {
    f->local_vx = 0.0f;
    f->local_vy = 0.0f;
    f->local_vz = -speed;
    f->true_airspeed = speed;
  }
};
