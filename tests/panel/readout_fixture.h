#pragma once
// One instrument on a drawn panel for the systems readouts' frame checks:
// the aircraft's own layer pictures, a live bus, the state the families
// read reset around each test.
#include "panel_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"

// What the readouts read, back to its starting state.
inline void reset_readout_state()
{
  flt.assign(1, flt_class{});
  mnw = mnw_record{};
  mbar.open_menu = -1;
  indi = indi_class{};
  navi = navi_class{};
  otto = otto_class{};
  xtim = xtim_class{};
}

class readout_panel : public panel_test {
 protected:
  static constexpr int origin = 100;

  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    reset_readout_state();
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
  void TearDown() override
  {
    if (gl) {
      reset_readout_state();
      flt.clear();
    }
    panel_test::TearDown();
  }
  // A layer picture of type: red, its green from the texel (x, y counted
  // from the bottom); a green of -1 leaves the texel clear.
  void layer(int type, int n, int w, int h, const std::function<int(int, int)>& green) const
  {
    test_image img(w, h, 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int g = green(x, y);
        if (g < 0) continue;
        std::uint8_t* p = img.at(x, h - 1 - y);
        p[0] = 255;
        p[1] = static_cast<std::uint8_t>(g);
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-" + std::to_string(n + 1) + ".png"), img);
  }
  // A clear picture, for covers that must not hide what is under them.
  void clear_layer(int type, int n, int w, int h) const
  {
    png(own_image(type, "-" + std::to_string(n + 1) + ".png"), w, h, {0, 0, 0, 0});
  }
  // A needle: a red bar from the centre of a size x size picture upward.
  void needle_layer(int type, int n, int size) const
  {
    const int c = size / 2;
    layer(type, n, size, size, [c](int x, int y) { return std::abs(x - c) <= 1 && y >= c ? 0 : -1; });
  }

  // The instrument at the origin, powered from bus 1.
  void build(int type)
  {
    const int i = add(type, origin, origin);
    acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
    finish();
    acf().acf_num_buses = 1;
    acf().init_panel();
    flt[0].bus_volts[0] = 28.0f;
  }
  // One panel pass with the pointer away from every control.
  void frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-50, -50, false);
  }
  int green_at(int x, int y) const { return gl->read_pixels(x, y, 1, 1)[1]; }
  int red_at(int x, int y) const { return gl->read_pixels(x, y, 1, 1)[0]; }

  // Writes the frame to ZV_PANEL_SHOT_DIR, when set, to look at.
  void shot(const std::string& name) const
  {
    const char* shots = std::getenv("ZV_PANEL_SHOT_DIR");
    if (shots == nullptr) return;
    const int w = gl->width(), h = gl->height();
    const auto px = gl->read_pixels(0, 0, w, h);
    write_gl_pixels_png(std::filesystem::path(shots) / (name + ".png"), px, w, h);
  }
};
