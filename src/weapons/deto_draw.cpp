#include "weapons/deto.h"

#include <cmath>

#include "sim/xtim.h"

// The tables advance only while a scenery pass draws them.
void deto_class::crater_plot(xcam_class*)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  cra_dim = static_cast<int>(vec_cra.size());
  cra_use = 0;
  const float dt = xtim.frame_period;
  for (cra_struct& c : vec_cra) {
    if (c.active == 0) continue;
    ++cra_use;
    c.opacity -= c.fade * dt;
    if (c.opacity < 0.0f) c.active = 0;
  }
}

void deto_class::explosion_plot(xcam_class*)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  exp_dim = static_cast<int>(vec_exp.size());
  exp_use = 0;
  const float dt = xtim.frame_period;
  for (exp_struct& e : vec_exp) {
    if (e.active == 0) continue;
    ++exp_use;
    const float v = std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
    e.x += e.vx * dt;
    e.y += e.vy * dt;
    e.z += e.vz * dt;
    e.radius += (1.0f + v) * dt;
    e.angle += 720.0f * dt / e.radius;
    e.alpha -= e.fade * dt;
    if (e.alpha < 0.0f) e.active = 0;
  }
  cra_dim = static_cast<int>(vec_cra.size());
}
