#include "glass_display_art.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace panel_art {

namespace {

inline constexpr int swatch = 8;
inline constexpr int font_columns = 53;
inline constexpr const char* font_signs = "%()-_+=|:<.>,/`*";

// The glyph of font column c: blank, digits, letters, then the signs.
char column_char(int c)
{
  if (c == 0) return ' ';
  if (c <= 10) return static_cast<char>('0' + c - 1);
  if (c <= 36) return static_cast<char>('A' + c - 11);
  const int s = c - 37;
  return s < 16 ? font_signs[s] : ' ';
}

// The centre of shape cell (c, r), r counted from the sheet's bottom.
point cell_centre(int c, int r)
{
  return {(static_cast<float>(c) + 0.5f) * map_symbol_cell, (3.5f - static_cast<float>(r)) * map_symbol_cell};
}

std::vector<point> diamond(point p, float s) { return {{p.x, p.y - s}, {p.x + s, p.y}, {p.x, p.y + s}, {p.x - s, p.y}}; }

void outline(canvas& c, const std::vector<point>& corners, colour col)
{
  for (std::size_t k = 0; k < corners.size(); ++k) c.line(corners[k], corners[(k + 1) % corners.size()], 1.5f, col);
}

// A climb (up) or descent arrow right of a traffic mark.
void arrow(canvas& c, point p, bool up)
{
  const float d = up ? -1.0f : 1.0f;  // picture y runs down
  c.line({p.x + 6, p.y - 4 * d}, {p.x + 6, p.y + 3 * d}, 1.5f, rgb(0xffffff));
  c.polygon({{p.x + 3.5f, p.y + 3 * d}, {p.x + 8.5f, p.y + 3 * d}, {p.x + 6, p.y + 7 * d}}, rgb(0xffffff));
}

}  // namespace

canvas glass_screen(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 8, rgb(0x2a2c30));
  c.rect(6, 6, static_cast<float>(e.width - 6), static_cast<float>(e.height - 6), rgb(0x05070a));
  if (e.kind == art_kind::map_display) {
    // The own-ship mark at the map's reference point.
    const float x = 0.5f * static_cast<float>(e.width), y = 0.5f * static_cast<float>(e.height) + nd_aircraft_below_centre;
    c.polygon({{x, y - 7}, {x + 5, y + 6}, {x, y + 3}, {x - 5, y + 6}}, rgb(0xffffff));
  } else {
    const char* names[5] = {"ENG", "FUEL", "FCON", "HYD", "FAIL"};
    const float xs[5] = {-58, -30, -2, 26, 54};
    for (int k = 0; k < 5; ++k)
      c.text(f, names[k], {0.5f * static_cast<float>(e.width) + xs[k], 0.5f * static_cast<float>(e.height) + 87}, 5,
             rgb(0xb0b8c0));
  }
  return c;
}

canvas map_swatches()
{
  // Rows from the top of the picture: sheet rows 3, 2, 1, 0.
  const unsigned cells[4][4] = {
      {0x40e0ff, 0xffffff, 0x50ff70, 0xff5030},  // airport, navaid/traffic, VOR, NDB/alert traffic
      {0x40e0ff, 0xff50ff, 0xe0e0e0, 0xffe040},  // fix, active waypoint, waypoint, spare
      {0x909090, 0x909090, 0x909090, 0x909090},
      {0xffffff, 0xc0c0c0, 0x808080, 0x404040},  // plain marker
  };
  canvas c(4 * swatch, 4 * swatch);
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k)
      c.rect(static_cast<float>(k * swatch), static_cast<float>(r * swatch), static_cast<float>((k + 1) * swatch),
             static_cast<float>((r + 1) * swatch), rgb(cells[r][k]));
  return c;
}

canvas glass_font(const font& f, const colour* rows, int count)
{
  canvas c(font_columns * glass_cell_w, count * glass_cell_h);
  for (int r = 0; r < count; ++r) {
    const float top = static_cast<float>((count - 1 - r) * glass_cell_h);
    for (int k = 1; k < font_columns; ++k)
      c.text(f, std::string(1, column_char(k)),
             {(static_cast<float>(k) + 0.5f) * glass_cell_w, top + 0.5f * glass_cell_h}, 6.0f, rows[r]);
  }
  return c;
}

canvas map_symbol_sheet()
{
  canvas c(4 * map_symbol_cell, 4 * map_symbol_cell);
  const colour w = rgb(0xffffff);
  // Airport: a ring crossed by a runway.
  point p = cell_centre(1, 2);
  c.ring(p, 4, 6, w);
  c.line({p.x - 7, p.y + 4}, {p.x + 7, p.y - 4}, 2, w);
  // VOR: a hexagon with its centre dot.
  p = cell_centre(0, 1);
  std::vector<point> hex;
  for (int k = 0; k < 6; ++k)
    hex.push_back({p.x + 6.5f * std::sin(static_cast<float>(k) * 1.0471976f + 0.5235988f),
                   p.y - 6.5f * std::cos(static_cast<float>(k) * 1.0471976f + 0.5235988f)});
  c.polygon(hex, w);
  c.clear_disc(p, 4.5f);
  c.disc(p, 1.5f, w);
  // NDB: a dotted ring round a dot.
  p = cell_centre(3, 0);
  for (int k = 0; k < 12; ++k)
    c.disc({p.x + 6 * std::sin(static_cast<float>(k) * 0.5235988f), p.y + 6 * std::cos(static_cast<float>(k) * 0.5235988f)},
           1.0f, w);
  c.disc(p, 2.5f, w);
  // Fix: a triangle.
  p = cell_centre(3, 1);
  outline(c, {{p.x, p.y - 6}, {p.x + 6, p.y + 5}, {p.x - 6, p.y + 5}}, w);
  // Flight-plan waypoint: a four-pointed star.
  p = cell_centre(3, 2);
  c.polygon({{p.x, p.y - 7}, {p.x + 2, p.y - 2}, {p.x + 7, p.y}, {p.x + 2, p.y + 2}, {p.x, p.y + 7}, {p.x - 2, p.y + 2},
             {p.x - 7, p.y}, {p.x - 2, p.y - 2}},
            w);
  // Traffic: open diamonds, filled diamonds, filled squares; the plain
  // marker is the filled diamond.
  for (int k = 0; k < 2; ++k) {
    p = cell_centre(k, 3);
    outline(c, diamond({p.x - 2, p.y}, 5), w);
    arrow(c, p, k == 0);
  }
  p = cell_centre(0, 2);
  outline(c, diamond(p, 5), w);
  for (int k = 2; k < 4; ++k) {
    p = cell_centre(k, 3);
    c.polygon(diamond({p.x - 2, p.y}, 5), w);
    arrow(c, p, k == 2);
  }
  c.polygon(diamond(cell_centre(2, 2), 5), w);
  p = cell_centre(1, 1);
  c.rect(p.x - 6, p.y - 4, p.x + 2, p.y + 4, w);
  arrow(c, p, false);
  p = cell_centre(0, 0);
  c.rect(p.x - 4, p.y - 4, p.x + 4, p.y + 4, w);
  return c;
}

canvas ecam_pointers()
{
  canvas c(20, 10);
  for (int k = 0; k < 2; ++k) {
    const float x = 5.0f + 10.0f * static_cast<float>(k);
    c.polygon({{x - 4, 9}, {x + 4, 9}, {x, 1}}, k == 0 ? rgb(0x50ff70) : rgb(0xffffff));
  }
  return c;
}

canvas ecam_keys()
{
  canvas c(40, 20);
  for (int k = 0; k < 2; ++k) {
    const float x = 20.0f * static_cast<float>(k);
    c.rounded_rect(x + 1, 1, x + 19, 19, 3, rgb(0x50555c));
    c.rect(x + 5, 4, x + 15, 7, k == 0 ? rgb(0x202428) : rgb(0x50ff70));
  }
  return c;
}

}  // namespace panel_art
