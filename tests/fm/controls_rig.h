#pragma once
// A small aircraft for the flight-controls tests: a wing pair (8 left, 9
// right), a stabiliser pair (16, 17) and one fin (18), each of four
// elements, with a cleared design the tests then fill. Slot 5 is used so
// the aircraft is not the user's unless a test says so.
#include <memory>

#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"

struct controls_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  std::unique_ptr<aifl_one_class> foil = std::make_unique<aifl_one_class>();  // the skins need one

  static constexpr int left = 8, right = 9, lstab = 16, rstab = 17, fin = 18;
  static constexpr float dt = 0.05f;

  controls_rig()
  {
    v->veh_clear(5);
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->slot = 5;
    f->update_type = 3;
    xtim.frame_period = dt;
    inet.override_artstab = inet.override_flightcontrol = inet.override_throttles = 0;
    inet.override_control_surfaces = inet.override_gearbrake = inet.override_prop_pitch = 0;
    for (int s : {left, right, lstab, rstab, fin}) {
      v->part[static_cast<std::size_t>(s)].part_specs_eq = 1;
      veh_wing_class& w = vw(s);
      w.els = 4;
      w.semilen_SEG = 8.0f;
      w.is_right_mult = (s == left || s == lstab) ? -1.0f : 1.0f;
      w.afl_R0 = w.afl_R1 = w.afl_T0 = w.afl_T1 = foil.get();
    }
    vw(fin).dihed_design = 90.0f;
    v->part[lstab].part_z = v->part[rstab].part_z = v->part[fin].part_z = 15.0f;
    v->part[left].part_x = -3.0f;
    v->part[right].part_x = 3.0f;
  }

  veh_wing_class& vw(int s) { return v->wing[static_cast<std::size_t>(s)]; }
  flt_wing_class& fw(int s) { return f->wing[static_cast<std::size_t>(s)]; }

  void steps(int n, int mode = 1)
  {
    for (int i = 0; i < n; ++i) f->update_defs(mode);
  }
};
