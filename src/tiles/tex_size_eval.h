#pragma once
// Loads a large scenery texture at a resolution chosen by how far the
// viewer is from the area it covers. The evaluator is attached to its
// texture and sits in the location ring, which tells it where the viewer
// is; when the wanted resolution changes it queues a reload.
#include <atomic>
#include <string>

#include "tex/tex_obj.h"
#include "tiles/ren_location_task.h"

// The resolution rule: the largest ratio k of 1, 1/2, 1/4, 1/8 at which
// texels * k stays below the area's size on screen, else 1/16. u is the
// distance from the area's edge in metres, screen the screen size in
// pixels, tan_half_fov the tangent of half the field of view.
float REN_texsize_ratio(float u, float half_size, float texels, float screen, float tan_half_fov);

class REN_eval_texsize : public TEX_evaluator, public REN_location_task {
 public:
  // size: width of the covered area in metres; texels: the texture's full
  // side. Joins the location ring at once.
  REN_eval_texsize(float lon, float lat, float size, float texels);
  ~REN_eval_texsize() override;

  // Called by the texture's loader before each load: the ratio last chosen.
  void recompute(std::string& path, float& ratio) override;
  // Always stays in the ring. Does nothing until attached to a texture.
  int evaluate(float x, float z, int preload) override;
  std::string task_debug_name() override;

  float center_lon;
  float center_lat;
  float half_size;
  float texels;
  // Written by the ring driver, read by the loader without a lock: a load
  // uses whichever value it sees, and a later change queues another load.
  std::atomic<float> cur_ratio{0.0f};
};
