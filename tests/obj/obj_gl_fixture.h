#pragma once
// Objects drawn for real: a GLSL context with the program's terrain shader
// files, a perspective camera looking at the origin, and a small shed read
// through the version-800 reader: four walls and a door, whose texture is
// four vertical bands of colour picked by the s coordinate.
#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "obj/obj_common_state.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "shaders/terrain_fixture.h"
#include "support/test_images.h"
#include "support/zvpm_manager.h"
#include "utl/stats.h"

using rgb = std::array<int, 3>;

inline constexpr rgb shed_wall{150, 90, 40};
inline constexpr rgb shed_door{220, 30, 30};
inline constexpr rgb shed_far{40, 60, 220};
inline constexpr rgb shed_roof{128, 128, 128};
inline constexpr rgb background{0, 0, 0};

// The s coordinate at the middle of each band.
inline constexpr float band_wall = 0.125f, band_door = 0.375f, band_far = 0.625f, band_roof = 0.875f;


// The band colour seen; prints what was seen otherwise.
#define EXPECT_COLOUR(seen, want)                                                                   \
  EXPECT_TRUE(obj_gl_test::near_colour((seen), (want))) << "seen " << ::testing::PrintToString(seen) \
                                                        << " wanted " << ::testing::PrintToString(want) << " "

class obj_gl_test : public terrain_test {
 protected:
  static constexpr int width = 160;
  static constexpr int height = 120;

  void SetUp() override
  {
    terrain_test::SetUp();
    if (!gl) return;
    gl.reset();
    gl = std::make_unique<gl_test_context>(width, height);
    glViewport(0, 0, width, height);
    reset_caches();
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);  // as the window leaves it
    obj_env = obj_env_record{};
    write_shed_texture();
    look_from(15.0f);
  }
  void TearDown() override
  {
    for (obj_mod_struct* o : loaded_) obj_release_kill(o);
    loaded_.clear();
    terrain_test::TearDown();
  }

  // Four 16-pixel bands: wall, door, far level, roof.
  void write_shed_texture()
  {
    test_image img(64, 16, 3);
    const rgb bands[4] = {shed_wall, shed_door, shed_far, shed_roof};
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x)
        for (int k = 0; k < 3; ++k) img.at(x, y)[k] = static_cast<uint8_t>(bands[x / 16][k]);
    write_test_png(dir.path() / "shed.png", img);
  }

  // The camera at height 1.5 m, dist metres in front of the shed's door.
  void look_from(float dist) { look_at(0.0f, 1.5f, dist); }
  // The camera at (x, y, z) looking at the shed's middle.
  void look_at(float x, float y, float z)
  {
    cam = xcam_class();
    cam.SetupPerspective(30.0f, static_cast<float>(width) / height, 1.0f, 2000.0f);
    cam.LookAtPtFromPt(x, y, z, 0.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(cam.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(cam.modelview);
    cam.modelview_stale = false;
    xcam = cam;  // the camera per-instance culling uses
  }

  void clear()
  {
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The caches start over, so GL must hold what they will assume.
    glExt.glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glExt.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    reset_caches();
  }

  // The window pixel a point of the local frame projects to.
  void pixel_of(float x, float y, float z, int& px, int& py) const
  {
    float mv[4], clip[4];
    const float p[4] = {x, y, z, 1.0f};
    for (int r = 0; r < 4; ++r)
      mv[r] = cam.modelview[r] * p[0] + cam.modelview[4 + r] * p[1] + cam.modelview[8 + r] * p[2] +
              cam.modelview[12 + r] * p[3];
    for (int r = 0; r < 4; ++r)
      clip[r] = cam.projection[r] * mv[0] + cam.projection[4 + r] * mv[1] + cam.projection[8 + r] * mv[2] +
                cam.projection[12 + r] * mv[3];
    px = static_cast<int>((clip[0] / clip[3] * 0.5f + 0.5f) * width);
    py = static_cast<int>((clip[1] / clip[3] * 0.5f + 0.5f) * height);
  }

  // The pixel a point of the local frame lands on.
  rgb seen_at(float x, float y, float z) const
  {
    int px, py;
    pixel_of(x, y, z, px, py);
    const auto c = gl->pixel(px, py);
    return {c[0], c[1], c[2]};
  }
  // The light of the pixels within reach pixels of where a point is seen,
  // summed per channel: a lamp far off covers about a pixel, and which
  // pixels it lights depends on where its centre falls.
  rgb light_near(float x, float y, float z, int reach) const
  {
    int px, py;
    pixel_of(x, y, z, px, py);
    rgb sum{};
    for (int qy = std::max(py - reach, 0); qy <= std::min(py + reach, height - 1); ++qy)
      for (int qx = std::max(px - reach, 0); qx <= std::min(px + reach, width - 1); ++qx) {
        const auto c = gl->pixel(qx, qy);
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
      }
    return sum;
  }

  // The texture loader and the shader's output curve brighten the bands
  // a little: a colour matches the band it lies nearest to.
  static bool near_colour(const rgb& seen, const rgb& want)
  {
    const rgb palette[] = {shed_wall, shed_door, shed_far, shed_roof, background};
    const rgb* best = nullptr;
    int best_d = 1 << 30;
    for (const rgb& p : palette) {
      int d = 0;
      for (int k = 0; k < 3; ++k) d += (seen[k] - p[k]) * (seen[k] - p[k]);
      if (d < best_d) best_d = d, best = &p;
    }
    return *best == want && best_d < 60 * 60;
  }

  // The shed (levels 0-20 m: walls and a door hinged at its left edge,
  // swung out by "test/shed/door" from 0 to 90 degrees and hidden while
  // "test/shed/door_hidden" is 1; 20-40 m: one blue front) read from its
  // file, with the sphere the bounds would give it. extra comes first in
  // the near level. Loaded as scenery loads it, buffers deferred, so each
  // test builds them when it means to.
  obj_mod_struct* load_shed(const std::string& name = "shed.obj", const std::string& extra = "",
                            int32_t flags = load_defer_build_vbos)
  {
    const float n_front[3] = {0, 0, 1}, n_up[3] = {0, 1, 0}, n_left[3] = {-1, 0, 0}, n_right[3] = {1, 0, 0};
    const float f[4][3] = {{-2, 0, 2}, {2, 0, 2}, {2, 3, 2}, {-2, 3, 2}};
    const float roof[4][3] = {{-2, 3, 2}, {2, 3, 2}, {2, 3, -2}, {-2, 3, -2}};
    const float left[4][3] = {{-2, 0, -2}, {-2, 0, 2}, {-2, 3, 2}, {-2, 3, -2}};
    const float right[4][3] = {{2, 0, 2}, {2, 0, -2}, {2, 3, -2}, {2, 3, 2}};
    const float door[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
    std::string text = obj_header() + "TEXTURE shed.png\nPOINT_COUNTS 24 0 0 36\n";
    text += obj_quad_text(f[0], f[1], f[2], f[3], n_front, band_wall);
    text += obj_quad_text(roof[0], roof[1], roof[2], roof[3], n_up, band_roof);
    text += obj_quad_text(left[0], left[1], left[2], left[3], n_left, band_wall);
    text += obj_quad_text(right[0], right[1], right[2], right[3], n_right, band_wall);
    text += obj_quad_text(door[0], door[1], door[2], door[3], n_front, band_door);
    text += obj_quad_text(f[0], f[1], f[2], f[3], n_front, band_far);
    text += obj_quad_indices(6);
    text += "ATTR_LOD 0 20\n" + extra;
    text +=
        "TRIS 0 24\n"
        "ANIM_begin\n"
        "ANIM_trans -0.5 0 2.02 -0.5 0 2.02 0 0 none\n"
        "ANIM_rotate 0 1 0 0 -90 0 1 test/shed/door\n"
        "ANIM_hide 1 1 test/shed/door_hidden\n"
        "TRIS 24 6\n"
        "ANIM_end\n"
        "ATTR_LOD 20 40\n"
        "TRIS 30 6\n";
    dir.write(name, text);
    obj_mod_struct* o = build_obs((dir.path() / name).string(), 0, tex_load_now, tex_fail_quiet, flags);
    if (!o) return nullptr;
    loaded_.push_back(o);
    // The bounds module fills this at load; the tests give the shed's own.
    o->sphere[0] = 0, o->sphere[1] = 1.5f, o->sphere[2] = 0, o->sphere[3] = 3.4f;
    return o;
  }

  static std::string obj_header() { return "I\n800\nOBJ\n\n"; }

  // Four VT lines of a flat quad a-b-c-d (counter-clockwise seen from
  // outside) at one s, and t from 0.25 to 0.75.
  static std::string obj_quad_text(const float a[3], const float b[3], const float c[3], const float d[3],
                                   const float n[3], float s)
  {
    const float* p[4] = {a, b, c, d};
    const float t[4] = {0.25f, 0.25f, 0.75f, 0.75f};
    std::string out;
    char line[200];
    for (int k = 0; k < 4; ++k) {
      std::snprintf(line, sizeof line, "VT %g %g %g %g %g %g %g %g\n", p[k][0], p[k][1], p[k][2], n[0], n[1], n[2],
                    s, t[k]);
      out += line;
    }
    return out;
  }

  static std::string obj_quad_indices(int count)
  {
    std::string out;
    for (int q = 0; q < count; ++q)
      for (int k : {0, 1, 2, 0, 2, 3}) out += "IDX " + std::to_string(4 * q + k) + "\n";
    return out;
  }

  // Writes the frame as a PNG when ZV_OBJ_SHOT names a file.
  void maybe_screenshot() const
  {
    const char* shot = std::getenv("ZV_OBJ_SHOT");
    if (!shot) return;
    const auto px = gl->read_pixels(0, 0, width, height);
    test_image img(width, height, 3);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int k = 0; k < 3; ++k) img.at(x, height - 1 - y)[k] = px[(static_cast<size_t>(y) * width + x) * 4 + k];
    write_test_png(shot, img);
  }

  xcam_class cam;
  zvpm_manager_loaded manager;
  float door_angle = 0.0f;   // 0 shut, 1 open
  float door_hidden = 0.0f;  // 1 hides the door
  scoped_dataref door_ref{register_float("test/shed/door", &door_angle)};
  scoped_dataref hidden_ref{register_float("test/shed/door_hidden", &door_hidden)};

 private:
  std::vector<obj_mod_struct*> loaded_;
};
