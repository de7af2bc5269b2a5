#pragma once
// A user aircraft with a panel built from small pictures in a temporary
// install folder, on a GL context with the capability probe run.
#include "support/gl_2d_fixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "acdraw/panel_paths.h"
#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "panel/inst_class.h"
#include "panel/panel_build.h"
#include "panel/panel_draw.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "ui/mbar.h"
#include "veh/veh.h"
#include "views/zoom.h"

struct rgba {
  std::uint8_t r, g, b, a;
};

class panel_test : public gl_2d_test {
 protected:
  // One panel pass with the pointer at (x, y): clicked this frame, or held
  // down past a quarter second.
  void draw(float x, float y, bool click, bool held = false)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = click ? 1 : 0;
    mnw.mouse_is_down = click || held ? 1 : 0;
    mnw.mouse_held_quarter = held ? 1 : 0;
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
  }
  void SetUp() override
  {
    open(256, 256);
    if (!gl) return;
    window_faces();
    saved_ext_ = glExt;
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = dir.str();
    veh.assign(1, veh_class{});
    acf().acf_path_rel = "Aircraft/T/plane.acf";
    zoom = zoom_class{};
    inst = inst_class{};
  }
  void TearDown() override
  {
    if (gl) {
      panel_free_views();
      veh.clear();
      app_path.clear();
      glExt = saved_ext_;
    }
    gl_2d_test::TearDown();
  }

  static veh_class& acf() { return veh[0]; }

  // The program's window culls the faces that are not clockwise, and the
  // state caches start out believing so; drawing that turns culling off
  // and on again must find the same faces front as in the program.
  static void window_faces()
  {
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
  }

  // A record of the 2-D panel (before the 3-D ones and the reserved ones).
  static int add(int type, float x, float y, float size = 1.0f)
  {
    veh_panl_class rec;
    rec.ins_type = type;
    rec.ins_x = x;
    rec.ins_y = y;
    rec.ins_size = size;
    acf().panl.push_back(rec);
    return static_cast<int>(acf().panl.size()) - 1;
  }
  // Ends the panel: records from first_3d on are 3-D, then the reserved nine.
  static void finish(int first_3d)
  {
    acf().panel_inst_3d = first_3d;
    add_reserved_panel_records(acf());
  }
  static void finish() { finish(static_cast<int>(acf().panl.size())); }

  // A picture of one colour, or with pixel (x, y) of the file's top-down
  // rows given by f.
  void png(const std::string& relative, int w, int h, rgba c) const
  {
    test_image img(w, h, 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = img.at(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
    write_test_png(dir.path() / relative, img);
  }
  // A round gauge face: a disc of colour c with a black rim and a white
  // needle from the centre to the right, transparent outside.
  void dial(const std::string& relative, int size, rgba c) const
  {
    test_image img(size, size, 4);
    const float r = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r) continue;
        std::uint8_t* p = img.at(x, y);
        const bool rim = d > r - 2.0f;
        const bool needle = dx > 4.0f && std::fabs(dy) < 1.5f && !rim;
        const rgba col = rim ? rgba{0, 0, 0, 255} : needle ? rgba{255, 255, 255, 255} : c;
        p[0] = col.r;
        p[1] = col.g;
        p[2] = col.b;
        p[3] = 255;
      }
    write_test_png(dir.path() / relative, img);
  }
  void grey(const std::string& relative, int w, int h, std::uint8_t level) const
  {
    test_image img(w, h, 1);
    std::fill(img.pixels.begin(), img.pixels.end(), level);
    write_test_png(dir.path() / relative, img);
  }

  // The aircraft's own image of a type under "cockpit/", with its extension
  // replaced by suffix.
  static std::string own_image(int type, const std::string& suffix)
  {
    std::string p = "Aircraft/T/cockpit/" + ins_path[static_cast<std::size_t>(type)];
    return p.substr(0, p.size() - 4) + suffix;
  }

  // The window opened afresh at a panel's size, drawing from the install
  // folder the build assembled, with the pointer at rest and no menu open.
  void open_on_install(int width, int height)
  {
    gl.reset();
    open(width, height);
    window_faces();
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    mnw = mnw_record{};
    mbar.open_menu = -1;
  }

  // Copies the install folder's images (and spec files) under
  // "Resources/bitmaps/cockpit/<folder>" whose names start with prefix into
  // the test's folder, for a test panel drawn on the generated art.
  void copy_install_art(const std::string& folder, const std::string& prefix) const
  {
    const std::filesystem::path from = std::filesystem::path(ZV_INSTALL_DIR) / "Resources/bitmaps/cockpit" / folder;
    const std::filesystem::path to = dir.path() / "Resources/bitmaps/cockpit" / folder;
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(from))
      if (e.path().filename().string().starts_with(prefix)) std::filesystem::copy_file(e.path(), to / e.path().filename());
  }

  temp_dir dir;

 private:
  OGL_extensions saved_ext_{};
};

// A panel test with one aircraft in flight, the pointer at rest, no menu
// open and the clock at its start, all put back after the test.
class flight_panel_test : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    flt.assign(1, flt_class{});
    mnw = mnw_record{};
    mbar.open_menu = -1;
    xtim = xtim_class{};
  }
  void TearDown() override
  {
    if (gl) {
      flt.clear();
      mnw = mnw_record{};
      xtim = xtim_class{};
    }
    panel_test::TearDown();
  }
  // A panel of one instrument of the type, centred at (x, y).
  static void build_one(int type, float x, float y)
  {
    add(type, x, y);
    finish();
    acf().init_panel();
  }
};
