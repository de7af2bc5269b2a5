#pragma once
// A bare aircraft for the systems steps: one design and one flight state on
// the heap, bound to each other, with the clock and the network flags the
// steps read saved and given back.
#include <memory>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

inline constexpr float systems_dt = 0.05f;

struct systems_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  xtim_class saved_xtim = xtim;
  inet_class saved_inet = inet;
  int saved_quad = hard.eq_CHthroquad;
  int saved_planet = geoid.planet;
  skyc_class saved_skyc = skyc;

  systems_rig()
  {
    xtim.frame_period = systems_dt;
    xtim.total_running_time = 100.0f;
    inet.override_fuel_flow = inet.override_itt_egt = 0;
    inet.input_bat_volt = inet.input_bat_amp = inet.input_gen_amp = 0;
    hard.eq_CHthroquad = 0;
    geoid.planet = 0;
    f->veh_link = v.get();
    f->wxr.temperature_sealevel_c = 15.0f;
    f->wxr.barometer_sealevel_pa = 101325.0f;
  }
  ~systems_rig()
  {
    xtim = saved_xtim;
    inet = saved_inet;
    hard.eq_CHthroquad = saved_quad;
    geoid.planet = saved_planet;
    skyc = saved_skyc;
  }
  systems_rig(const systems_rig&) = delete;
  systems_rig& operator=(const systems_rig&) = delete;

  veh_class& V() { return *v; }
  flt_class& F() { return *f; }
  flt_engn_class& E(int e) { return f->engn[static_cast<std::size_t>(e)]; }

  void fail(int index) { f->fail.state[static_cast<std::size_t>(index)] = fail_state_failed; }

  // Runs body every step for the given simulated seconds.
  template <typename Body>
  void run(float seconds, Body body)
  {
    const int steps = static_cast<int>(seconds / systems_dt + 0.5f);
    for (int i = 0; i < steps; ++i) {
      body();
      xtim.total_running_time += systems_dt;
    }
  }
};
