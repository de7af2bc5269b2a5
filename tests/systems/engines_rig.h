#pragma once
// An engine bench: a design and flight state of their own (bare, or loaded
// from an install aircraft), standing in still sea-level air on Earth with
// 1/60 s steps; one engine of the chosen kind, running at full throttle
// unless a test says otherwise. The globals it touches come back as found.
#include <memory>
#include <string>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/repo_install.h"
#include "utl/geoid.h"
#include "veh/veh.h"

inline constexpr float engines_dt = 1.0f / 60.0f;

struct engines_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  xtim_class saved_xtim = xtim;
  std::string saved_app_path = app_path;
  int saved_planet = geoid.planet;

  explicit engines_rig(int kind = 0)
  {
    xtim.frame_period = engines_dt;
    xtim.total_running_time = 100.0f;
    geoid.planet = 0;
    v->veh_clear(1);
    v->acf_num_engn = 1;
    for (auto& e : v->engn) e.type = kind;
    link();
    for (auto& e : f->engn) {
      e.running = 1.0f;
      e.thro_use = e.thro = 1.0f;
    }
  }
  ~engines_rig()
  {
    xtim = saved_xtim;
    app_path = saved_app_path;
    geoid.planet = saved_planet;
  }
  engines_rig(const engines_rig&) = delete;
  engines_rig& operator=(const engines_rig&) = delete;

  void link()
  {
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->slot = 1;
    f->is_user_acf = 0;
    f->rho = 1.225f;
    f->sigma = 1.0f;
    f->speed_sound_ms = 340.3f;
    f->pressure_pa = 101325.0f;
  }

  // Loads install aircraft rel (below "Aircraft/"); false when it cannot.
  bool load(const std::string& rel)
  {
    v->veh_clear(1);
    const bool ok = load_repo_design(*v, acf_path + rel);
    f->flt_clear(1);
    link();
    return ok;
  }

  void clear_sums()
  {
    f->faxil_prop = f->fside_prop = f->fnrml_prop = 0.0f;
    f->L_prop = f->M_prop = f->N_prop = 0.0f;
  }

  // Steps engine 0 for the given simulated time, as the engine loop does.
  void jet(float seconds) { steps(seconds, [this] { f->engn[0].do_a_jet(*f, 0); }); }
  void torque(float seconds) { steps(seconds, [this] { f->engn[0].do_a_torque_engine(*f, 0); }); }

  template <class Step>
  void steps(float seconds, Step step)
  {
    const int n = seconds <= 0.0f ? 1 : static_cast<int>(seconds / engines_dt + 0.5f);
    for (int k = 0; k < n; ++k) {
      clear_sums();
      step();
      xtim.total_running_time += engines_dt;
    }
  }
};
