#pragma once
// Detonations: the world's short-lived explosions and its craters, and the
// destruction of aircraft that weapons hit.
#include <cstdint>
#include <mutex>
#include <vector>

class xcam_class;

enum deto_kind : int { deto_explosion = 0, deto_crater = 1 };

struct exp_struct {
  std::uint8_t active = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  float angle = 0.0f;
  float radius = 0.0f;
  float alpha = 0.0f;
  float fade = 0.0f;
};

struct cra_struct {
  std::uint8_t active = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float size = 0.0f;
  float opacity = 0.0f;
  float fade = 0.0f;
};

class deto_class {
 public:
  std::vector<exp_struct> vec_exp;
  int exp_dim = 0;
  int exp_use = 0;
  std::vector<cra_struct> vec_cra;
  int cra_dim = 0;
  int cra_use = 0;

  // Adds one explosion (kind 0) or crater (kind 1) for weapon slot w of
  // aircraft slot p. A bad slot or a non-finite point drops the event with a
  // log line. Safe from several flight-model workers at once.
  void deto_add(int p, int w, int kind, float x, float y, float z, float size, float smoke, float lift);
  // Destroys aircraft slot p once: its peer is told, its systems and
  // structure fail and its weapons are removed. Safe from any thread.
  void deto_hit_acf(int p);
  // Adds this frame's smoke of the destroyed aircraft in the slot.
  void deto_smoke_acf(int p);
  // Per world pass: the craters left on the ground and the explosions in
  // the air, advanced by the frame period.
  void crater_plot(xcam_class* cam);
  void explosion_plot(xcam_class* cam);

 private:
  std::recursive_mutex lock_;
};

extern deto_class deto;
