#pragma once
// Billboard light vertices drawn by the processor as camera-facing textured
// quads, with the directional falloff, flashing and night gating the light
// shader applies on the shader path.
class xcam_class;

// The viewer and the camera axes the quads face; set by the software light
// set-up from the camera's model-view matrix.
struct light_sw_view {
  float camera_loc[3] = {};
  float h_semi[3] = {1, 0, 0};
  float v_semi[3] = {0, 1, 0};
};
extern light_sw_view s_light_sw_view;

// The texture rectangle s0, t0, s1, t1 of a billboard vertex's cell code
// (block size, corner and top-left cell) and its corner (0 to 3).
void light_cell_rect(float cell_code, float st[4], int& corner);

// Draws count billboard vertices; four consecutive vertices of one light
// make one quad. night 0 draws nothing; above 0 lights whose packed phase
// is negative are lit for that fraction of positions.
void lights_sw_draw_directional_tex(const float* pos, const float* rgb, const float* dir, const float* flash,
                                    const float* cell, int stride, int count, float alpha, float night,
                                    xcam_class* cam);

class TEX_obj;

// The point-light batch: custom lights (an object's own texture) drawn one
// by one as camera-facing quads that grow slowly with distance and fade
// with the fog for lit objects. Open one batch per texture.
class temp_lite_class {
 public:
  void util_point_lite_init(TEX_obj* texture, xcam_class* cam);
  // pos in the current model-view axes; rgba colour and alpha; st the
  // texture rectangle s1, t1, s2, t2.
  void util_point_lite_tex(const float* pos, float* rgba, float size, const float* st);
  void util_point_lite_close();

  float size_scale = 0.0f;
  float viewer_offset[3] = {};
  float fog_dist_sq = 0.0f;
  bool fades = true;  // off in the editors: full alpha at every distance
  float h_semi[3] = {};
  float v_semi[3] = {};
};
extern temp_lite_class temp_lite;

// The far fog distance for lit objects, metres: lights carry through haze
// farther than unlit scenery.
float lights_far_fog_lit();
float lights_near_fog_lit();
