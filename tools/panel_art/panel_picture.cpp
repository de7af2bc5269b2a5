/*
 * Turns a panel layout into four pictures of the same size: the painted panel, its lit labels, a
 * shadow mask and a flood-light mask. Each entry point works from the layout on its own canvas or
 * vector, so they share no state and can run in whatever order. area_of and image_point convert
 * layout coordinates to image rows and columns, which keeps the recesses, labels and masks in
 * register.
 */
#include "panel_picture.h"
#include "small_dial_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "instrument_images.h"

namespace panel_art {

namespace {

constexpr colour panel_grey = rgb(0x4b5259);
constexpr colour panel_edge = rgb(0x5f666e);
constexpr colour glareshield = rgb(0x1b1c1e);
constexpr colour recess = rgb(0x121314);
constexpr colour placard = rgb(0xe8e8e0);
constexpr colour placard_lit = rgb(0xffd49a);
constexpr float glareshield_depth = 26.0f;

// Kinds not listed count as round, so a new rectangular kind has to be added here. The answer sets
// the recess shape in draw_panel and picks the instruments flood_plane averages.
bool is_round(const instrument_image& e)
{
  switch (e.kind) {
    case art_kind::nav_com:
    case art_kind::transponder:
    case art_kind::gps_430:
    case art_kind::stec_autopilot:
    case art_kind::toggle_switch:
    case art_kind::flap_lever:
    case art_kind::gear_lever:
    case art_kind::square_gauge:
    case art_kind::cabin_selector:
    case art_kind::thruster_button:
    case art_kind::weapon_console:
    case art_kind::glass_pfd:
    case art_kind::hud_horizon:
    case art_kind::hud_airspeed:
    case art_kind::hud_altitude:
    case art_kind::hud_radar:
    case art_kind::hud_weapons:
    case art_kind::hour_meter:
    case art_kind::altitude_selector:
    case art_kind::efis_map:
    case art_kind::efis_layer_buttons:
      return false;
    default:
      return true;
  }
}

// The painted part of the panel, in image rows and columns.
struct panel_area {
  float x0, x1, y0, y1;
};

panel_area area_of(const panel_layout& p)
{
  const float top_row = static_cast<float>(p.height - p.top);
  if (p.shape == panel_shape::full_width) return {0, static_cast<float>(p.width), top_row, static_cast<float>(p.height)};
  // Starts inverted so that the items pull both edges in; the result is their extent plus 40
  // pixels a side, cut to the image. An item at x 100 that is 80 wide gives a left edge of 60 - 40
  // = 20.
  float x0 = static_cast<float>(p.width), x1 = 0;
  for (const panel_item& i : p.items) {
    const instrument_image* e = find_instrument_image(i.type);
    const float half = e ? static_cast<float>(e->width) / 2 : 0;
    x0 = std::min(x0, i.x - half);
    x1 = std::max(x1, i.x + half);
  }
  return {std::max(0.0f, x0 - 40), std::min(static_cast<float>(p.width), x1 + 40), top_row,
          static_cast<float>(p.height)};
}

// The centre of an item in image coordinates.
point image_point(const panel_layout& p, const panel_item& i)
{
  // Layout y runs up from the bottom edge while rows run down: y 100 on a 600-high panel is row
  // 500.
  return {i.x, static_cast<float>(p.height) - i.y};
}

// Labels over groups of switches: each run of neighbouring switches gets
// the name of what its first member controls.
void switch_group_labels(canvas& c, const panel_layout& p, const font& f, colour col)
{
  const panel_item* run_start = nullptr;
  float run_end = 0;
  // Reads run_start and run_end by reference at the time of the call, so it has to run before
  // either moves on to the next run.
  auto finish = [&] {
    if (!run_start) return;
    const point a = image_point(p, *run_start);
    const std::string type = run_start->type;
    const char* name = type.find("light") != std::string::npos ? "LIGHTS" : "ELECTRICAL";
    const float y = a.y - 37;
    c.text(f, name, {(a.x + run_end) / 2, y}, 8, col);
    c.line({a.x - 16, y + 6}, {run_end + 16, y + 6}, 1.0f, col);
  };
  for (const panel_item& i : p.items) {
    const instrument_image* e = find_instrument_image(i.type);
    if (!e || e->kind != art_kind::toggle_switch) continue;
    const bool light = std::string(i.type).find("light") != std::string::npos;
    const bool run_light = run_start && std::string(run_start->type).find("light") != std::string::npos;
    // A run ends at a change between light and other switches or at a gap over 60. Light switches
    // at x 100, 140 and 220 make two runs, the first label centred on 120. The gap is signed, so
    // the items need to be listed left to right.
    if (!run_start || light != run_light || i.x - run_end > 60) {
      finish();
      run_start = &i;
    }
    run_end = i.x;
  }
  finish();
}

}  // namespace

canvas draw_panel(const panel_layout& p, const font& f)
{
  canvas c(p.width, p.height);
  const panel_area a = area_of(p);
  const float corner = p.shape == panel_shape::centre_pod ? 30.0f : 0.0f;
  // The bottom is pushed down by the corner radius, so the lower corners fall outside the image
  // and only the top looks rounded.
  c.rounded_rect(a.x0, a.y0, a.x1, a.y1 + corner, corner, panel_grey);
  // A lighter band just below the glareshield, then the glareshield lip.
  c.rect(a.x0 + corner, a.y0 + glareshield_depth, a.x1 - corner, a.y0 + glareshield_depth + 2, panel_edge);
  c.rounded_rect(a.x0, a.y0, a.x1, a.y0 + glareshield_depth, std::min(corner, 12.0f), glareshield);
  for (const panel_item& i : p.items) {
    const instrument_image* e = find_instrument_image(i.type);
    if (!e) continue;
    const point o = image_point(p, i);
    const float hw = static_cast<float>(e->width) / 2, hh = static_cast<float>(e->height) / 2;
    if (is_round(*e)) {
      c.disc({o.x + 1.5f, o.y + 1.5f}, hw + 3, rgb(0x000000, 0.35f));
      c.disc(o, hw + 2, recess);
    } else {
      c.rounded_rect(o.x - hw - 2, o.y - hh - 2, o.x + hw + 4, o.y + hh + 4, 4, rgb(0x000000, 0.35f));
      c.rounded_rect(o.x - hw - 2, o.y - hh - 2, o.x + hw + 2, o.y + hh + 2, 4,
                     e->kind == art_kind::toggle_switch ? panel_grey : recess);
    }
    // The course knob sits below the indicator's lower-left corner, where the panel turns it.
    if (e->kind == art_kind::vor_obs) obs_knob(c, {o.x - 47, o.y + 55}, f);
  }
  switch_group_labels(c, p, f, placard);
  return c;
}

canvas draw_panel_lit(const panel_layout& p, const font& f)
{
  canvas c(p.width, p.height);
  switch_group_labels(c, p, f, placard_lit);
  return c;
}

std::vector<std::uint8_t> shadow_plane(const panel_layout& p)
{
  std::vector<std::uint8_t> v(static_cast<std::size_t>(p.width) * p.height, 0);
  const panel_area a = area_of(p);
  for (int y = 0; y < p.height; ++y) {
    // Rows above the lip's lower edge stay 0. From there the shade falls from 200 to 0 over 140
    // rows, so 70 rows down gives 100.
    const float below = static_cast<float>(y) - a.y0 - glareshield_depth;
    if (below < 0) continue;
    const float shade = std::clamp(1.0f - below / 140.0f, 0.0f, 1.0f) * 200.0f;
    for (int x = 0; x < p.width; ++x)
      v[static_cast<std::size_t>(y) * p.width + x] = static_cast<std::uint8_t>(std::lround(shade));
  }
  return v;
}

std::vector<std::uint8_t> flood_plane(const panel_layout& p)
{
  std::vector<std::uint8_t> v(static_cast<std::size_t>(p.width) * p.height, 0);
  // The pool centres on the first instrument row's middle.
  float cx = 0, cy = 0;
  int n = 0;
  for (const panel_item& i : p.items) {
    const instrument_image* e = find_instrument_image(i.type);
    if (!e || !is_round(*e)) continue;
    const point o = image_point(p, i);
    cx += o.x;
    cy += o.y;
    ++n;
  }
  // With no round instrument there is no centre, and the averages below would divide by zero.
  if (n == 0) return v;
  cx /= static_cast<float>(n);
  cy /= static_cast<float>(n);
  const float radius = static_cast<float>(p.width) * 0.35f;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / radius;
      // Falls with the square of the distance: half a radius out gives 0.75, stored as 191, and
      // past the radius the clamp holds 0.
      const float s = std::clamp(1.0f - d * d, 0.0f, 1.0f);
      v[static_cast<std::size_t>(y) * p.width + x] = static_cast<std::uint8_t>(std::lround(s * 255.0f));
    }
  return v;
}

}  // namespace panel_art
