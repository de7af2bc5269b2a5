/*
 * Sets up a powered 747 panel with navigation data loaded, and gives derived tests a lookup for an
 * instrument record and a panel pass returned as pixels. SetUp fills the program's globals in
 * order: aircraft file, panel, flight state, then navaids, fixes and airports with their index
 * tables. TearDown clears the navigation and flight globals and puts the geoid back. Without a GL
 * context SetUp stops after the base class, so a derived test must check gl before it touches this
 * data.
 */
#pragma once
// The airliner's panel on the install folder, powered, with the install's
// navaids, fixes and airports loaded around KSEA and an empty flight plan:
// where the tests of its navigation displays start.
#include "panel_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"
#include "support/test_images.h"
#include "utl/geoid.h"

class airliner_nav_test : public panel_test {
 protected:
  static inline const std::string install = std::string(ZV_INSTALL_DIR) + "/";
  static constexpr int win_w = 1280, win_h = 768;

  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    open_on_install(win_w, win_h);
    navi = navi_class{};
    otto = otto_class{};
    indi = indi_class{};
    // Saved before the planet, radius and centre change below. TearDown restores it only when gl
    // exists, because without gl this copy is never made.
    saved_geoid_ = geoid;
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    flt.assign(1, flt_class{});
    // The fuel record points back into flt, so flt must not be resized after this: a reallocation
    // would leave owner dangling.
    flt[0].fuel.owner = &flt[0];
    flt[0].fuel.design = &acf();
    for (float& v : flt[0].bus_volts) v = 28.0f;
    flt[0].avionics_on = 1;

    geoid.planet = 0;
    ASSERT_EQ(IO_nav(0), 1);
    ASSERT_EQ(IO_fix(0), 1);
    std::set<std::int32_t> keys;
    ASSERT_EQ(IO_apt(install + "Resources/default scenery/default apt dat/Earth nav data/apt.dat", keys), 1);
    geoid.radius = 6378145.0;
    geoid.set_center(-122.31f, 47.45f);
    // The three index tables are the identity, entry i holding i, so every loaded record is listed
    // whatever its distance from the centre.
    for (std::size_t i = 0; i < vec_nav.size(); ++i) nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    for (std::size_t i = 0; i < vec_fix.size(); ++i) fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    xfms[0].clear_plan();
    xfms[0].fms_type[1] = 0;
  }
  // The design's first instrument record of the type that the panel uses.
  const veh_panl_class& rec(int type) const
  {
    for (std::size_t i = 0; i < acf().panl.size(); ++i)
      if (acf().panl[i].ins_type == type && use_this_ins(static_cast<int>(i), 0)) return acf().panl[i];
    // This records a failure without ending the test. The first record is returned only to give
    // the reference something to bind to, which needs a panl that is not empty.
    ADD_FAILURE() << "no " << inst_enum_to_string(type);
    return acf().panl[0];
  }
  // One panel pass read back; with ZV_PANEL_SHOT_DIR set, written there too.
  std::vector<unsigned char> draw(const char* shot)
  {
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    std::vector<unsigned char> px = gl->read_pixels(0, 0, win_w, win_h);
    if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR"))
      write_gl_pixels_png(std::string(shots) + "/" + shot + ".png", px, win_w, win_h);
    return px;
  }
  void TearDown() override
  {
    if (gl) {
      vec_nav.clear();
      nav_freq_hash.clear();
      vec_fix.clear();
      vec_apt.clear();
      nav_lcl_to_wrl.clear();
      fix_lcl_to_wrl.clear();
      apt_lcl_to_wrl.clear();
      flt.clear();
      navi = navi_class{};
      otto = otto_class{};
      indi = indi_class{};
      mnw = mnw_record{};
      geoid = saved_geoid_;
    }
    panel_test::TearDown();
  }

 private:
  UTL_geoid saved_geoid_;
};
