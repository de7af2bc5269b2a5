#pragma once
// A GL window with the interface image, the default airports, a few
// navaids and fixes around KSEA and the user's aircraft on its field: what
// the 2-D local map draws over.
#include <cstdlib>
#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/ogl_font.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "support/default_airports.h"
#include "support/gl_2d_fixture.h"
#include "support/test_images.h"
#include "utl/geoid.h"
#include "views/pmap.h"
#include "windows/rose.h"
#include "world/cockpit_pass.h"

class map_window_test : public gl_2d_test {
 protected:
  static constexpr int width = 640, height = 480;
  static constexpr float box_l = 20, box_b = 20, box_r = 620, box_t = 460;

  void SetUp() override
  {
    open(width, height);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    MACIBM_load_interface_textures();
    ASSERT_TRUE(load_default_airports());
    ksea = default_airport("KSEA");
    ASSERT_GE(ksea, 0);
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.set_center(-122.31f, 47.45f);
    // A one-degree region around the field.
    geoid.x_min = -37600.0f;
    geoid.x_max = 37600.0f;
    geoid.z_min = -55560.0f;
    geoid.z_max = 55560.0f;
    apt_lcl_to_wrl.assign(1, ksea);
    vec_nav.clear();
    nav_lcl_to_wrl.clear();
    vec_fix.clear();
    fix_lcl_to_wrl.clear();
    add_nav(nav_type_vor, 47.435f, -122.31f, "SEA", "SEATTLE", 11680);
    add_nav(nav_type_ndb, 47.475f, -122.27f, "BF", "BOEING", 362);
    add_fix(47.43f, -122.36f, "FIXIT");
    flt.assign(1, flt_class{});
    flt[0].update_type = 1;
    place_user(47.449f, -122.309f);
    flt[0].psi = 160.0f;
    load_icon();
    pmap = pmap_class{};
    pmap.set_box(box_l, box_b, box_r, box_t);
    pmap.map_has_fix = 1;
    pmap.center_x = static_cast<float>(flt[0].local_x);
    pmap.center_z = static_cast<float>(flt[0].local_z);
    rose = rose_class{};
    wins.cur_win = 15;
  }
  void TearDown() override
  {
    flt.clear();
    vec_nav.clear();
    vec_fix.clear();
    nav_lcl_to_wrl.clear();
    fix_lcl_to_wrl.clear();
    apt_lcl_to_wrl.clear();
    pmap = pmap_class{};
    gl_2d_test::TearDown();
  }

  static void add_nav(int type, float lat, float lon, const char* id, const char* name, int freq)
  {
    vec_nav_struct n;
    n.type = type;
    n.lat = lat;
    n.lon = lon;
    n.freq = freq;
    n.range_mtr = 92600.0f;
    std::strncpy(n.id, id, sizeof n.id - 1);
    n.name = name;
    nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_nav.size()));
    vec_nav.push_back(n);
  }
  static void add_fix(float lat, float lon, const char* id)
  {
    vec_fix_struct f;
    f.lat = lat;
    f.lon = lon;
    std::strncpy(f.id, id, sizeof f.id - 1);
    fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_fix.size()));
    vec_fix.push_back(f);
  }
  static void place_user(float lat, float lon)
  {
    float x = 0, y = 0, z = 0;
    geoid.lle_to_xyz(lon, lat, 130.0, x, y, z);
    flt[0].lat_deg = lat;
    flt[0].lon_deg = lon;
    flt[0].local_x = x;
    flt[0].local_y = y;
    flt[0].local_z = z;
  }
  // A white arrowhead pointing up, as the plan-view icon of an aircraft.
  static void load_icon()
  {
    constexpr int n = 16;
    auto* px = static_cast<unsigned char*>(std::calloc(n * n, 4));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const int half = (n - 1 - y) / 2;  // wide at the top row of the image
        unsigned char* p = px + 4 * (y * n + x);
        if (std::abs(2 * x - n + 1) <= n - 1 - 2 * half) p[0] = p[1] = p[2] = p[3] = 255;
      }
    tman.load_texture_mem_idx(acf_icon_plan_tex, 0x100202, px, n, n, "icon");
  }
  // Draws the map as the program's window culls: the back of what it draws
  // is left out, and its front faces wind clockwise.
  static void plot_culled_as_the_window()
  {
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    float x = 0, z = 0;
    pmap.plot_2d_map(&x, &z);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
  }
  void shot(const char* name) const
  {
    if (const char* dir = std::getenv("ZV_MAP_SHOT_DIR"))
      write_gl_pixels_png(std::string(dir) + "/" + name, gl->read_pixels(0, 0, width, height), width, height);
  }
  // The queued entry of type, or null.
  static const plot_2d_struct* item(int type, int index = -2)
  {
    for (const plot_2d_struct& p : pmap.plot_items)
      if (p.type == type && (index == -2 || p.index == index)) return &p;
    return nullptr;
  }

  int ksea = -1;
};
