/*
 * Paints the building texture sheet, a 512-texel square of sixteen 128-texel cells, in a day and a
 * night version. draw_building_sheet walks the swatches in enum order and runs the matching
 * painter on each cell. uv finds a swatch through the same cell_of, so the coordinates on the
 * models and the painted art cannot drift apart. Both versions share one layout, and each painter
 * uses its lit flag to choose between daytime surfaces and a black cell with only the glowing
 * parts drawn.
 */
#include "building_sheet.h"

#include "art_paint.h"
#include "glyphs.h"
#include "sheet_canvas.h"

namespace world_art {

namespace {

using interface_sheet::point;
using interface_sheet::sheet_canvas;
using interface_sheet::texel_rect;

constexpr int sheet_side = 512;
constexpr int cell = 128;
constexpr int cells_per_row = sheet_side / cell;

// Cells are numbered left to right from the top row down, while v grows upward, hence the
// subtraction. Index 5 is column 1, row 1, which gives u = 128 and v = 512 - 256 = 256.
texel_rect cell_of(building_swatch s)
{
  const int i = static_cast<int>(s);
  return {(i % cells_per_row) * cell, sheet_side - (i / cells_per_row + 1) * cell, cell, cell};
}

// A box inside r by fractions of its size (0 to 1, v up).
texel_rect part(const texel_rect& r, float u0, float v0, float u1, float v1)
{
  // Both edges are truncated before the size is taken, so two parts that share a fraction meet
  // without a gap or overlap. In a 128-texel cell, 0.35 to 0.78 covers texels 44 up to 99, a
  // height of 55.
  const int a = r.u + static_cast<int>(u0 * r.w), b = r.v + static_cast<int>(v0 * r.h);
  return {a, b, r.u + static_cast<int>(u1 * r.w) - a, r.v + static_cast<int>(v1 * r.h) - b};
}

// Night windows: most offices lit warm, some left dark.
std::uint32_t window_glow(int u, int v, int seed)
{
  // The caller passes a pane's column and row, not texels, so a whole pane gets one colour. Grain
  // below 0.2 leaves roughly one in five dark.
  return grain(u, v, seed) < 0.2f ? rgb(40, 32, 20) : rgb(255, 214, 140);
}

// Panes between mullions, `columns` across and `rows` up, each lit or
// glazed on its own.
void panes(sheet_canvas& c, const texel_rect& r, int columns, int rows, bool lit, std::uint32_t glass,
           std::uint32_t frame, int seed)
{
  // The frame is never drawn as lines: it is this fill showing between the inset panes, 2 texels
  // at each pane edge and so about 4 between neighbours.
  c.fill(r, lit ? black : frame);
  const int fw = 2;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      // Multiplying before dividing keeps the pane starts evenly spread when the width does not
      // divide. For 115 texels and 3 columns they fall at 0, 38 and 76 plus the inset, each pane
      // 34 wide. A column or row must be more than 4 texels, or nothing is left of the pane.
      const texel_rect p{r.u + i * r.w / columns + fw, r.v + j * r.h / rows + fw, r.w / columns - 2 * fw,
                         r.h / rows - 2 * fw};
      if (lit) {
        c.fill(p, window_glow(i, j, seed));
        continue;
      }
      c.fill(p, glass);
      // A pale reflection across the upper corner of each pane.
      c.triangle({static_cast<float>(p.u), static_cast<float>(p.v + p.h * 3 / 5)},
                 {static_cast<float>(p.u + p.w * 2 / 5), static_cast<float>(p.v + p.h)},
                 {static_cast<float>(p.u), static_cast<float>(p.v + p.h)}, shade(glass, 1.25f));
    }
}

void glass_storey(sheet_canvas& c, const texel_rect& r, bool lit)
{
  c.fill(r, lit ? black : rgb(70, 80, 92));  // spandrel at the slab
  // Starting at 0.14 of the height leaves the lowest 17 texels in the spandrel colour.
  panes(c, part(r, 0, 0.14f, 1, 1), 2, 2, lit, rgb(96, 128, 150), rgb(200, 204, 208), 11);
}

void concrete(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  speckle(c, r, rgb(190, 186, 176), 8, 3);
}

void office_band(sheet_canvas& c, const texel_rect& r, bool lit)
{
  concrete(c, r, lit);
  // Drawn over the concrete, which stays visible above and below the window strip.
  panes(c, part(r, 0, 0.35f, 1, 0.78f), 4, 1, lit, rgb(60, 80, 95), rgb(150, 150, 146), 5);
}

void cladding(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  c.fill(r, rgb(178, 186, 194));
  // A dark groove with a light edge every 8 texels gives 16 whole ribs per cell, so the pattern
  // continues when the swatch is repeated sideways.
  for (int u = r.u; u < r.u + r.w; u += 8) {
    c.fill({u, r.v, 2, r.h}, rgb(138, 146, 156));
    c.fill({u + 2, r.v, 1, r.h}, rgb(210, 216, 222));
  }
}

void hangar_door(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  c.fill(r, rgb(120, 134, 150));
  for (int u = r.u; u < r.u + r.w; u += 32) c.fill({u, r.v, 2, r.h}, rgb(70, 80, 92));
  // The seams fall at 24, 48, 72 and 96, clear of the bottom rail and the top track.
  for (int v = r.v + 24; v < r.v + r.h - 16; v += 24) c.fill({r.u, v, r.w, 1}, rgb(104, 118, 134));
  c.fill({r.u, r.v, r.w, 5}, rgb(50, 52, 56));            // bottom rail
  c.fill({r.u, r.v + r.h - 10, r.w, 10}, rgb(60, 66, 74));  // top track
  c.fill(part(r, 0.1f, 0.45f, 0.14f, 0.55f), rgb(230, 200, 40));  // handle plate
}

void roof(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  speckle(c, r, rgb(92, 92, 90), 14, 7);
}

void cab_glass(sheet_canvas& c, const texel_rect& r, bool lit)
{
  c.fill(r, lit ? black : rgb(60, 60, 64));
  const texel_rect g = part(r, 0.04f, 0.08f, 0.96f, 0.94f);
  if (lit) return c.fill(g, rgb(80, 150, 130));  // consoles glow dimly so the controllers see out
  c.fill(g, rgb(40, 70, 80));
  c.triangle({static_cast<float>(g.u), static_cast<float>(g.v + g.h / 2)},
             {static_cast<float>(g.u + g.w / 2), static_cast<float>(g.v + g.h)},
             {static_cast<float>(g.u), static_cast<float>(g.v + g.h)}, rgb(70, 104, 116));
}

void shaft(sheet_canvas& c, const texel_rect& r, bool lit)
{
  // Shared by both versions, so the glowing slot lies exactly over the daytime one.
  const texel_rect slot = part(r, 0.44f, 0.2f, 0.56f, 0.8f);
  if (lit) {
    c.fill(r, black);
    return c.fill(slot, rgb(255, 220, 150));
  }
  speckle(c, r, rgb(205, 200, 192), 6, 9);
  c.fill(slot, rgb(50, 64, 74));
}

void entrance(sheet_canvas& c, const texel_rect& r, bool lit)
{
  const texel_rect band = part(r, 0, 0.72f, 1, 1);
  c.fill(r, lit ? black : rgb(150, 150, 146));
  c.fill(band, lit ? black : rgb(40, 60, 100));
  draw_designator(c, part(band, 0.06f, 0.2f, 0.94f, 0.8f), "SEATAC", lit ? rgb(240, 240, 255) : rgb(245, 245, 245));
  const texel_rect doors = part(r, 0.05f, 0, 0.95f, 0.66f);
  if (lit) return c.fill(doors, rgb(255, 235, 180));
  // The lit case has already returned, so the panes are plain glass here and the seed has no
  // effect.
  panes(c, doors, 3, 1, false, rgb(80, 110, 130), rgb(90, 96, 104), 0);
}

void steel_door(sheet_canvas& c, const texel_rect& r, bool lit)
{
  const texel_rect door = part(r, 0.36f, 0, 0.64f, 0.62f);
  const texel_rect lamp = part(r, 0.44f, 0.7f, 0.56f, 0.76f);
  if (lit) {
    c.fill(r, black);
    // The order matters: the black fill comes first, then the pool, then the brighter lamp on top
    // of it.
    c.disc({lamp.u + lamp.w / 2.0f, lamp.v + lamp.h / 2.0f}, 18.0f, rgb(90, 80, 50));  // the pool of light
    return c.fill(lamp, rgb(255, 240, 200));
  }
  // The door sits on the same ribbed wall as the cladding swatch, painted first so that the door
  // and lamp cover it.
  cladding(c, r, false);
  c.fill(door, rgb(90, 96, 104));
  c.fill(part(r, 0.58f, 0.3f, 0.61f, 0.34f), rgb(200, 200, 190));
  c.fill(lamp, rgb(230, 230, 200));
}

void tank_side(sheet_canvas& c, const texel_rect& r, bool lit)
{
  // Worked out once for both versions, so the night glow matches the daytime markers.
  const texel_rect markers[] = {part(r, 0.02f, 0.08f, 0.06f, 0.14f), part(r, 0.94f, 0.08f, 0.98f, 0.14f)};
  if (lit) {
    c.fill(r, black);
    for (const texel_rect& m : markers) c.fill(m, rgb(255, 170, 40));
    return;
  }
  c.fill(r, rgb(225, 228, 230));
  c.fill(part(r, 0, 0.38f, 1, 0.5f), rgb(200, 30, 30));
  draw_designator(c, part(r, 0.15f, 0.56f, 0.85f, 0.8f), "JET A", rgb(20, 20, 20));
  for (const texel_rect& m : markers) c.fill(m, rgb(230, 140, 30));
}

void cab_side(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  c.fill(r, rgb(190, 30, 30));
  c.fill(part(r, 0.1f, 0.55f, 0.9f, 0.92f), rgb(30, 30, 34));
  // Inset in the dark panel before it, whose uncovered rim becomes the window frame.
  c.fill(part(r, 0.14f, 0.58f, 0.86f, 0.89f), rgb(50, 70, 85));
  c.fill(part(r, 0.1f, 0.48f, 0.2f, 0.51f), rgb(30, 30, 34));  // door handle
}

void cab_front(sheet_canvas& c, const texel_rect& r, bool lit)
{
  // The lamp centres serve both versions; only the radius differs, 10 at night against 9 by day.
  const point lamps[] = {{r.u + r.w * 0.16f, r.v + r.h * 0.2f}, {r.u + r.w * 0.84f, r.v + r.h * 0.2f}};
  if (lit) {
    c.fill(r, black);
    for (const point& p : lamps) c.disc(p, 10.0f, rgb(255, 250, 230));
    c.fill(part(r, 0.42f, 0.94f, 0.58f, 1.0f), rgb(255, 160, 30));  // roof beacon
    return;
  }
  c.fill(r, rgb(190, 30, 30));
  c.fill(part(r, 0.06f, 0.55f, 0.94f, 0.92f), rgb(50, 70, 85));
  c.fill(part(r, 0.3f, 0.08f, 0.7f, 0.34f), rgb(40, 40, 42));
  // Four bars, each 0.02 high and 0.06 apart; the last ends at 0.32, just inside the grille's top
  // at 0.34.
  for (int i = 0; i < 4; ++i) c.fill(part(r, 0.32f, 0.12f + 0.06f * i, 0.68f, 0.14f + 0.06f * i), rgb(90, 90, 92));
  draw_designator(c, part(r, 0.25f, 0.38f, 0.75f, 0.52f), "FUEL", rgb(245, 245, 245));
  for (const point& p : lamps) c.disc(p, 9.0f, rgb(230, 230, 210));
  c.fill(part(r, 0.42f, 0.94f, 0.58f, 1.0f), rgb(230, 140, 30));
}

void tank_rear(sheet_canvas& c, const texel_rect& r, bool lit)
{
  const texel_rect tails[] = {part(r, 0.08f, 0.1f, 0.22f, 0.2f), part(r, 0.78f, 0.1f, 0.92f, 0.2f)};
  if (lit) {
    c.fill(r, black);
    for (const texel_rect& t : tails) c.fill(t, rgb(255, 40, 30));
    return;
  }
  c.fill(r, rgb(200, 204, 208));
  for (int i = 0; i < 6; ++i) c.fill(part(r, 0.44f, 0.25f + 0.1f * i, 0.56f, 0.27f + 0.1f * i), rgb(90, 92, 96));
  for (const texel_rect& t : tails) c.fill(t, rgb(170, 20, 20));
}

void tyre(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  c.fill(r, rgb(30, 30, 32));
  // The last strip starts at 120 and ends at 124, so none crosses the edge of the 128-texel cell.
  for (int u = r.u; u < r.u + r.w; u += 12) c.fill({u, r.v, 4, r.h}, rgb(48, 48, 50));
}

void chassis(sheet_canvas& c, const texel_rect& r, bool lit)
{
  if (lit) return c.fill(r, black);
  speckle(c, r, rgb(48, 50, 54), 6, 13);
}

using painter = void (*)(sheet_canvas&, const texel_rect&, bool);
// Indexed by the value of building_swatch, so the order must follow the enum.
constexpr painter painters[] = {glass_storey, concrete, office_band, cladding,  hangar_door, roof,
                                cab_glass,    shaft,    entrance,    steel_door, tank_side,   cab_side,
                                cab_front,    tank_rear, tyre,       chassis};
// Catches an added or dropped swatch, but not two painters in swapped places.
static_assert(std::size(painters) == static_cast<size_t>(building_swatch::count));

}  // namespace

swatch uv(building_swatch s)
{
  const texel_rect r = cell_of(s);
  return swatch_of(r.u, r.v, r.w, r.h, sheet_side, sheet_side);
}

rgba_picture draw_building_sheet(bool lit)
{
  rgba_picture p(sheet_side, sheet_side);
  sheet_canvas c(p);
  for (int i = 0; i < static_cast<int>(building_swatch::count); ++i) {
    const auto s = static_cast<building_swatch>(i);
    // The clip moves to each cell before its painter runs, to keep shapes that overrun the edge
    // out of the neighbouring swatches.
    c.clip(cell_of(s));
    painters[i](c, cell_of(s), lit);
  }
  return p;
}

}  // namespace world_art
