/*
 * Draws five vertical tapes for the orbiter: angle of attack, airspeed, vertical speed, altitude
 * and deceleration. update_orb_prim gathers the five readings in one array and walks it in step
 * with the columns table, moving the window origin to each tape, drawing in local coordinates and
 * putting the origin back at the end. Nothing is kept between frames.
 */
#include <algorithm>
#include <string>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "panel/text_plot.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "ui/wins.h"

namespace {

constexpr int fail_efis_pfd = 51;
constexpr int col_tape_back = 79, col_index = 89;
constexpr int lit = 1;
constexpr float g_to_ftss = 9.79828f * 3.28084f;

// One vertical tape: where it stands, how it is scaled and labelled.
struct column {
  float x, y;
  const char* title;
  float title_x;
  const char* unit;
  float unit_x;
  float label_x;
  int label_digits;
  float step;
  int major_every, label_every;
  float pixels_per_unit;
  int mode;
  int decimals;
};

// Rows are matched by position with values in update_orb_prim, so a row added, removed or moved
// here needs the same change there.
constexpr column columns[] = {
    {-100, 70, "ALPH", -12, "deg", -9, 3, 2, 1, 5, 5, 5, 2, 1},
    {-70, 70, "KIAS", -12, "kt", -6, -1, 3, 5, 10, 10, 2, 1, 0},
    {70, 70, "VERT", -12, "ft-s", -12, -9, 5, 1, 10, 10, 5, 2, 0},
    {100, 70, "ALT", -9, "k-ft", -12, -13, 6, 1, 2, 2, 10, 1, 0},
    {-100, -70, "DEC", -9, "ftss", -12, -1, 3, 1, 5, 5, 5, 2, 1},
};
constexpr float tick_x = 8.0f, half_length = 50.0f;
constexpr int tick_frames = 4;

void all_on() { OGL_setstate(1, 1, 1, 1, 1, 1); }

}  // namespace

void update_orb_prim()
{
  // This leaves before the origin is moved, so there is nothing to restore.
  if (inst.draw_lit == 0 || flt.empty() || flt[0].broken(0, fail_efis_pfd, 0) != 0) return;
  const flt_class& f = flt[0];
  // Any side other than 0 reads the copilot's instruments. Vertical speed is divided by 60 to give
  // feet per second, so 1,200 fpm shows as 20, and altitude is passed in thousands of feet, so
  // 35,000 becomes 35.
  const bool pilot = navi.instrument_side == 0;
  // Alpha reads 0 at rest and in full from 1 m/s of ground speed.
  const float values[] = {
      f.alpha * std::clamp(f.groundspeed, 0.0f, 1.0f),
      pilot ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot,
      (pilot ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot) / 60.0f,
      (pilot ? indi.altitude_ft_pilot : indi.altitude_ft_copilot) * 0.001f,
      (f.g_axil * f.calpha + f.g_nrml * f.salpha) * g_to_ftss,
  };
  const float ox = wins.org_x, oy = wins.org_y;
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    const column& c = columns[i];
    wins.org_x = ox + c.x;
    wins.org_y = oy + c.y;
    OGL_fillrect(col_tape_back, 1.0f, -12.0f, -50.0f, 24.0f, 100.0f);
    all_on();
    plot_clear_tape(c.label_x, tick_x, 0.0f, half_length, values[i], c.label_digits, c.step, c.major_every,
                    c.label_every, c.pixels_per_unit, c.mode, tick_frames);
    TEXT_plot_string(c.title_x, 60.0f, c.title, 0.0f, 1.0f, lit);
    TEXT_plot_string(c.unit_x, -64.0f, c.unit, 0.0f, 1.0f, lit);
    NUM_plot_number(-9.0f, 56.0f, values[i], 3, c.decimals, 0, 4.0f, lit, 0.0f);
    OGL_line(col_index, 1.0f, -12.0f, 0.0f, 12.0f, 0.0f);
  }
  wins.org_x = ox;
  wins.org_y = oy;
  all_on();
}
