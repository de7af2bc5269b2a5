/*
 * Draws the Weather window and applies its edits in the same call, once per frame. The source
 * buttons choose the mode, the map stores the pointer's ground position in the shared map state,
 * and the panel of the chosen mode follows. Painting reads that position, so the map has to be
 * drawn before the panel. Edits reach the rest of the program through the region's fields and its
 * regenerate and changed flags, while the stroke being painted lives in this file between frames.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "sim/xtim.h"
#include "ui/btn_frame.h"
#include "ui/btn_mouse.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/number_text.h"
#include "utl/random_int.h"
#include "utl/translate.h"
#include "weather/wxr_region.h"
#include "weather/wxr_windows.h"
#include "world/colr.h"

namespace {

constexpr int frame_style = 16;
constexpr int map_frame_style = 18;
constexpr int col_text = 52;
constexpr int col_trail = 63;
constexpr int col_cloud = 52;
constexpr int col_precip = 63;
constexpr int col_aircraft = 54;
constexpr int col_grid = 61;
constexpr float text_wrap = 180.0f;
constexpr int no_fill = 85;

std::string T(const char* text) { return UTL_translate_string(text, 0); }

void text(float x, float y, const std::string& s) { OGL_string(col_text, x, y, s, text_wrap, charset_prop, just_left); }

// The stroke being painted.
struct paint_stroke {
  // Set once the stroke has painted a cell, so that only a stroke that altered the grid asks for a
  // cloud rebuild when it ends.
  int gottadrag = 0;
  // Trail points in window pixels, one for each cell entered; both lists grow and are cleared
  // together.
  std::vector<float> dx, dy;
  // The cell painted last; -1 means none, so the first cell of a stroke counts as new.
  int prev_ei = -1, prev_ek = -1;
};
paint_stroke stroke;

// The pointer to member lets one loop bind each slider to its own field of whichever region is
// passed in.
struct random_slider {
  float wxr_region_class::*field;
  const char* label;
  const char* help;
};
// Each row takes 80 pixels, starting 60 below the top. The fifth sits at 380 and a sixth would
// land at 460, where the regenerate button is, so a new row means moving the button.
constexpr random_slider random_sliders[] = {
    {&wxr_region_class::coverage_rat, "|coverage",
     "Full left for no cloud coverage. Full right for solid coverage. About halfway may look best."},
    {&wxr_region_class::intensity_rat, "|intensity", "Full left for little storminess, full right for a lot!"},
    {&wxr_region_class::temperature_rat, "|temperature",
     "Full left for cold (watch out for icing!) full right for hot (watch out for thunderstorms!)"},
    {&wxr_region_class::cell_size_rat, "|system size",
     "Full left for many small systems. Full right for a few big ones!"},
    {&wxr_region_class::random_rat, "|randomness", "This controls the randomness of the situation."},
};

// The seed shifts the lookups of the cloud noise, so equal slider settings still give another
// pattern.
void new_seed(wxr_region_class& r) { r.wxr_seed = int_rand(0, wxr_seed_max); }

void random_panel(wxr_region_class& r, float y0)
{
  text(20.0f, y0, "Set the sliders below and hit the re-gen button!");
  float y = y0 - 60.0f;
  for (const random_slider& s : random_sliders) {
    BTN_horz_slider(20.0f, y, 100.0f, no_fill, 0.0f, 1.0f, &(r.*s.field), 1, T(s.label), "");
    text(20.0f, y - 20.0f, s.help);
    y -= 80.0f;
  }
  // Moving a slider only stores its value; the flags that refill the grid and rebuild the clouds
  // are raised by this button.
  if (BTN_action(110.0f, y0 - 460.0f, 0.0f, 0, 1, T("Regenerate Weather Now!"), "-")) {
    new_seed(r);
    r.wxr_regen_all = r.wxr_changed = 1;
  }
}

void draw_trail()
{
  if (stroke.dx.size() < 2) return;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  colr.set_index(col_trail, 1.0f);
  glBegin(GL_LINE_STRIP);
  for (std::size_t i = 0; i < stroke.dx.size(); ++i) glVertex2f(stroke.dx[i], stroke.dy[i]);
  glEnd();
}

void paint_step(wxr_region_class& r)
{
  const wxr_map_state& m = wxr_map();
  // No drag means the stroke is over: its trail and last cell are forgotten. The cloud rebuild is
  // requested here rather than for each cell, so it waits until the drag ends.
  if (!m.map_dragging) {
    stroke.prev_ei = stroke.prev_ek = -1;
    stroke.dx.clear();
    stroke.dy.clear();
    if (stroke.gottadrag) r.wxr_changed = 1;
    stroke.gottadrag = 0;
    return;
  }
  const int ei = wxr_paint_index(m.drag_lon, r.lon_min, r.lon_max);
  const int ek = wxr_paint_index(m.drag_lat, r.lat_min, r.lat_max);
  // A cell is painted once on entry, so a resting pointer does not keep thickening it; leaving and
  // coming back paints it again.
  if (ei != stroke.prev_ei || ek != stroke.prev_ek) {
    stroke.prev_ei = ei;
    stroke.prev_ek = ek;
    stroke.dx.push_back(BTN_mouse_x());
    stroke.dy.push_back(BTN_mouse_y());
    wxr_paint_cell(r.wxr_grid[ei][ek]);
    stroke.gottadrag = 1;
  }
  draw_trail();
}

// Outside paint mode a stroke ends at once.
void end_stroke(wxr_region_class& r)
{
  // Clearing the flag first sends paint_step into its release branch, even if the map has just
  // reported a drag this frame.
  wxr_map().map_dragging = 0;
  paint_step(r);
}

void paint_panel(wxr_region_class& r, float y0)
{
  text(20.0f, y0,
       "Set a default pattern, and then drag the mouse across the map to place more clouds and storms! The more you "
       "drag, the more inense the weather gets!");
  if (BTN_action(110.0f, y0 - 80.0f, 0.0f, 0, 1, T("Clear Weather!"), "-")) {
    // The uniform weather is cleared first because fill_all spreads it over the grid. The paint
    // step below comes last, so a drag in progress paints onto the cleared cells.
    r.uniform_env = wxr_clear_env(geoid.planet);
    r.wxr_regen_all = 1;
    new_seed(r);
    r.wxr_changed = 1;
    r.fill_all(r.uniform_env);
  }
  paint_step(r);
}

void real_weather_panel(wxr_region_class& r, float y0)
{
  std::string status = T("Real-Weather is NOT downloading because you did not request it be downloaded.");
  // Without a request the first text stands, even if a transfer is still marked as running; the
  // two tests that follow exclude each other.
  if (r.rwx_download_selected && !r.rwx_downloading) {
    std::string wait;
    get_time_str_all_units(r.rwx_next_time - xtim.real_elapsed_time, wait);
    status = T("Real-Weather will start it's next download in ") + wait + "!";
  }
  if (r.rwx_download_selected && r.rwx_downloading) {
    std::string percent;
    int_to_str(static_cast<int>(r.rwx_percent_done), percent, 1, sf_plain, 0);
    status = T("Real-Weather is currently downloading, and is ") + percent + T(" % done!");
  }
  text(20.0f, y0, status);
  BTN_bool(25.0f, y0 - 50.0f, &r.rwx_download_selected,
           T("|DOWNLOAD Real-Weather file 'METAR.RWX' from the net { This option will download a real weather file "
             "called 'METAR.RWX' from the net that contains actual current weather at thousands of airports across "
             "the world. This weather is recorded every hour, and can be used (with the option below) to set the "
             "weather in Zarvex to match the real world!"),
           0);
  // Zero is no later than the elapsed time, so the wait is over at once. The button leaves the
  // download option as it is.
  if (BTN_action(110.0f, y0 - 90.0f, 150.0f, 0, 1, "Download right now!", "-")) r.rwx_next_time = 0.0f;
}

}  // namespace

// The weather, edges and drag position come from the master region, whichever object the method is
// called on.
void wxr_region_class::wxr_region_plot_map(float x1, float y1, float x2, float y2)
{
  const wxr_region_class& r = wxr_region_master_reference;
  BTN_frame2(map_frame_style, x1, y1, x2 - x1, y2 - y1, "", 1.0f);
  const float left = x1 + 5.0f, bottom = y1 + 5.0f, right = x2 - 5.0f, top = y2 - 5.0f;
  const float w = right - left, h = top - bottom;

  // The grid's weather as cells around its points: cloud cover as a veil,
  // rain over it, storms strongest.
  const float cw = w / 16.0f, ch = h / 16.0f;
  for (int i = 0; i < wxr_grid_size; ++i)
    for (int j = 0; j < wxr_grid_size; ++j) {
      const wxr_envelope_class& e = r.wxr_grid[i][j];
      const float cx = left + cw * static_cast<float>(i), cy = bottom + ch * static_cast<float>(j);
      // Cells are centred on the grid points, so 17 points span 16 cell widths and the outermost
      // cells are cut to half at the border.
      const float x0 = std::max(left, cx - 0.5f * cw), x9 = std::min(right, cx + 0.5f * cw);
      const float y0 = std::max(bottom, cy - 0.5f * ch), y9 = std::min(top, cy + 0.5f * ch);
      // The heaviest of the layers decides the veil: type 3 gives a cover of 0.5 and so an opacity
      // of 0.3.
      const float cover = std::clamp(*std::max_element(std::begin(e.cloud_type), std::end(e.cloud_type)) / 6.0f, 0.0f, 1.0f);
      if (cover > 0.0f) OGL_fillrect(col_cloud, 0.6f * cover, x0, y0, x9 - x0, y9 - y0);
      // Rain and storm count half each, so full rain without storm gives 0.5 and an opacity of
      // 0.4.
      const float wet = std::clamp(0.5f * e.rain_percent + 0.5f * e.thunderstorm_percent, 0.0f, 1.0f);
      if (wet > 0.0f) OGL_fillrect(col_precip, 0.8f * wet, x0, y0, x9 - x0, y9 - y0);
    }
  // The coarse cells the grid follows, and the edges in degrees.
  for (int k = 0; k <= 16; k += 4) {
    const float gx = left + cw * static_cast<float>(k), gy = bottom + ch * static_cast<float>(k);
    OGL_line(col_grid, 0.5f, gx, bottom, gx, top);
    OGL_line(col_grid, 0.5f, left, gy, right, gy);
  }
  std::string lo_lon, lo_lat, hi_lon, hi_lat;
  flt_to_str(r.lon_min, lo_lon, 3, 2, sf_plain);
  flt_to_str(r.lat_min, lo_lat, 2, 2, sf_plain);
  flt_to_str(r.lon_max, hi_lon, 3, 2, sf_plain);
  flt_to_str(r.lat_max, hi_lat, 2, 2, sf_plain);
  OGL_string(col_text, left + 4.0f, bottom + 4.0f, lo_lat + " / " + lo_lon, 0.0f, charset_prop, just_left);
  OGL_string(col_text, right - 4.0f, top - 14.0f, hi_lat + " / " + hi_lon, 0.0f, charset_prop, just_right);

  // The user's aircraft.
  if (!flt.empty() && r.lon_max != r.lon_min && r.lat_max != r.lat_min) {
    // The test above skips a region whose edges coincide, as they do before they are first set,
    // since that would divide by zero.
    const float ax = left + w * (flt[0].lon_deg - r.lon_min) / (r.lon_max - r.lon_min);
    const float ay = bottom + h * (flt[0].lat_deg - r.lat_min) / (r.lat_max - r.lat_min);
    OGL_line(col_aircraft, 1.0f, ax - 6.0f, ay, ax + 6.0f, ay);
    OGL_line(col_aircraft, 1.0f, ax, ay - 6.0f, ax, ay + 6.0f);
  }

  wxr_map_state& m = wxr_map();
  // The drag flag is rebuilt each frame, so releasing the button or leaving the box ends the
  // stroke without an event of its own.
  m.map_dragging = 0;
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  if (BTN_mouse_down() && mx >= x1 && mx <= x2 && my >= y1 && my <= y2 && w > 0.0f && h > 0.0f) {
    m.map_dragging = 1;
    // A press on the 5 pixel border is clamped to the nearest edge. Where the region crosses the
    // date line the result is wrapped: 181 becomes -179.
    m.drag_lon = r.lon_min + (r.lon_max - r.lon_min) * std::clamp((mx - left) / w, 0.0f, 1.0f);
    m.drag_lat = r.lat_min + (r.lat_max - r.lat_min) * std::clamp((my - bottom) / h, 0.0f, 1.0f);
    while (m.drag_lon > 180.0f) m.drag_lon -= 360.0f;
    while (m.drag_lon < -180.0f) m.drag_lon += 360.0f;
    m.drag_ele = 0.0f;
  }
}

void wxr_region_class::wxr_region_wind()
{
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_fillwin(1, 24);
  BTN_frame2(frame_style, 10.0f, H - 78.0f, W - 20.0f, 50.0f, "", 1.0f);
  const struct {
    float x;
    const char* label;
  } modes[] = {{30.0f, "|set weather uniformly for the whole world"},
               {230.0f, "|set random and only semi-controlled weather patterns"},
               {430.0f, "|paint weather patterns by dragging the mouse"},
               {630.0f, "|grab real-weather from the net"},
               {830.0f, "|grab weather from master machine"}};
  // The position in the list is the value stored in wxr_init_type, so the labels must keep the
  // order of wxr_init_kind.
  for (int k = 0; k < 5; ++k) BTN_is_int(modes[k].x, H - 58.0f, &wxr_init_type, k, modes[k].label);

  // The uniform mode has no map to refresh the drag flag, so the stroke is ended before returning.
  if (wxr_init_type == wxr_init_uniform) {
    uniform_env.wxr_env_wind();
    end_stroke(*this);
    return;
  }
  BTN_frame2(frame_style, 10.0f, 10.0f, 200.0f, H - 98.0f, "", 1.0f);
  wxr_region_plot_map(220.0f, 10.0f, W - 10.0f, H - 88.0f);
  const float y0 = H - 110.0f;
  switch (wxr_init_type) {
    case wxr_init_random: random_panel(*this, y0); break;
    case wxr_init_paint: paint_panel(*this, y0); break;
    case wxr_init_real: real_weather_panel(*this, y0); break;
    // Also catches a source value outside the known kinds.
    default:
      text(20.0f, y0,
           "We will just get weather from the master machine. This is used whenever this machine is an external "
           "visual or cockpit!");
      break;
  }
  if (wxr_init_type != wxr_init_paint) end_stroke(*this);
}
