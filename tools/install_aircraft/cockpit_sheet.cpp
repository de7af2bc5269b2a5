/*
 * Paints the cockpit's texture sheet, a square grid of equal cells with one cell per swatch, and
 * gives the texture coordinates of each cell. The drawing loop and the coordinate lookup both
 * place a swatch through the same cell function, so a picture and the geometry that uses it stay
 * matched when swatches are reordered. The sheet is drawn in a day or a lit variant with the same
 * layout, where surfaces that don't glow are black in the lit one.
 */
#include "cockpit_sheet.h"


#include "art_paint.h"
#include "glyphs.h"
#include "sheet_canvas.h"

namespace cockpit_art {

namespace {

using interface_sheet::sheet_canvas;
using interface_sheet::texel_rect;
using world_art::black;
using world_art::rgb;

constexpr int sheet_side = 256;
constexpr int cell = 64;
// Four cells a row and four rows give room for 16 swatches; index 16 would get v = -64, off the
// sheet.
constexpr int cells_per_row = sheet_side / cell;

// Label paint by day, and the panel lights' warm white at night.
constexpr std::uint32_t label_day = rgb(235, 235, 230);
constexpr std::uint32_t label_lit = rgb(255, 236, 190);

texel_rect cell_of(cockpit_swatch s)
{
  // Cells fill from the top row down while v grows upward: index 5 is column 1, row 1, so u = 64
  // and v = 256 - 128 = 128.
  const int i = static_cast<int>(s);
  return {(i % cells_per_row) * cell, sheet_side - (i / cells_per_row + 1) * cell, cell, cell};
}

void plain(sheet_canvas& c, const texel_rect& r, bool lit, std::uint32_t colour, int grain_amount, int seed)
{
  if (lit) return c.fill(r, black);
  world_art::speckle(c, r, colour, grain_amount, seed);
}

// A dark plate with a label across its lower part.
void plate(sheet_canvas& c, const texel_rect& r, bool lit, const std::string& label)
{
  c.fill(r, lit ? black : rgb(52, 54, 58));
  world_art::draw_designator(c, {r.u + 6, r.v + 4, r.w - 12, r.h / 3}, label, lit ? label_lit : label_day);
}

void paint(sheet_canvas& c, cockpit_swatch s, const texel_rect& r, bool lit)
{
  switch (s) {
    case cockpit_swatch::frame: return plain(c, r, lit, rgb(72, 76, 82), 5, 1);
    case cockpit_swatch::glareshield: return plain(c, r, lit, rgb(24, 24, 26), 4, 2);
    case cockpit_swatch::seat:
      plain(c, r, lit, rgb(70, 84, 110), 10, 3);
      if (!lit)
        for (int v = r.v + 12; v < r.v + r.h; v += 16) c.fill({r.u, v, r.w, 2}, rgb(52, 62, 84));  // stitched rolls
      return;
    case cockpit_swatch::grip:
      plain(c, r, lit, rgb(30, 30, 32), 4, 4);
      if (!lit)
        for (int u = r.u + 4; u < r.u + r.w; u += 8) c.fill({u, r.v, 2, r.h}, rgb(44, 44, 46));
      return;
    case cockpit_swatch::metal:
      if (lit) return c.fill(r, black);
      // One grain sample per texel row gives streaks along u, like brushed metal.
      for (int v = r.v; v < r.v + r.h; ++v)
        c.fill({r.u, v, r.w, 1}, world_art::shade(rgb(180, 184, 190), 0.85f + 0.15f * world_art::grain(0, v, 5)));
      return;
    case cockpit_swatch::knob:
      c.fill(r, lit ? black : rgb(28, 28, 30));
      // The pointer mark covers v 40 to 63 of the 64-texel cell, so it touches the upper edge.
      c.fill({r.u + r.w / 2 - 3, r.v + r.h * 5 / 8, 6, r.h * 3 / 8}, lit ? label_lit : label_day);
      return;
    case cockpit_swatch::land_plate: return plate(c, r, lit, "LAND");
    case cockpit_swatch::std_button:
      c.fill(r, lit ? black : rgb(110, 112, 116));
      // The face keeps a dim glow in the lit picture, unlike the plates.
      c.fill({r.u + 4, r.v + 4, r.w - 8, r.h - 8}, lit ? rgb(40, 36, 28) : rgb(150, 152, 156));
      world_art::draw_designator(c, {r.u + 8, r.v + r.h / 3, r.w - 16, r.h / 3}, "2992", lit ? label_lit : rgb(20, 20, 20));
      return;
    case cockpit_swatch::hdg_plate: return plate(c, r, lit, "HDG");
    case cockpit_swatch::baro_plate: return plate(c, r, lit, "BARO");
    case cockpit_swatch::carpet: return plain(c, r, lit, rgb(46, 48, 54), 12, 6);
    case cockpit_swatch::lever_knob: return plain(c, r, lit, rgb(20, 20, 22), 3, 7);
    case cockpit_swatch::lining: return plain(c, r, lit, rgb(196, 190, 176), 6, 8);
    case cockpit_swatch::count: return;
  }
}

}  // namespace

world_art::swatch uv(cockpit_swatch s)
{
  const texel_rect r = cell_of(s);
  return world_art::swatch_of(r.u, r.v, r.w, r.h, sheet_side, sheet_side);
}

rgba_picture draw_cockpit_sheet(bool lit)
{
  rgba_picture p(sheet_side, sheet_side);
  sheet_canvas c(p);
  // Also covers the cells that no swatch uses.
  c.fill({0, 0, sheet_side, sheet_side}, black);
  for (int i = 0; i < static_cast<int>(cockpit_swatch::count); ++i) {
    const auto s = static_cast<cockpit_swatch>(i);
    // Set before painting, to confine each swatch's drawing to its own cell.
    c.clip(cell_of(s));
    paint(c, s, cell_of(s), lit);
  }
  return p;
}

}  // namespace cockpit_art
