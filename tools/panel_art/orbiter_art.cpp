#include "orbiter_art.h"

#include <string>

#include "glass_display_art.h"

namespace panel_art {

namespace {

constexpr colour screen_green = rgb(0x40ff50);
constexpr colour symbol_white = rgb(0xffffff);
// The tape digit sheet: 16 cells of 6 by 10 pixels, four rows (one per
// digit position, counted from the bottom), each with the digits, point
// (10), underscore, minus, colon and blank; column 15 holds the long tick
// in row 0, the short tick in row 1 and a bar above.
constexpr int digit_w = 6, digit_h = 10, digit_rows = 4;
constexpr int symbol_px = 16;

canvas screen(const instrument_image& e)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rounded_rect(0, 0, w, h, 8, rgb(0x2a2c30));
  c.rect(6, 6, w - 6, h - 6, rgb(0x05070a));
  return c;
}

canvas tape_digits(const font& f)
{
  canvas c(16 * digit_w, digit_rows * digit_h);
  const char* glyphs = "0123456789._-: ";
  for (int r = 0; r < digit_rows; ++r) {
    const float top = static_cast<float>((digit_rows - 1 - r) * digit_h);
    for (int k = 0; k < 15; ++k)
      if (glyphs[k] != ' ')
        c.text(f, std::string(1, glyphs[k]), {(static_cast<float>(k) + 0.5f) * digit_w, top + 0.5f * digit_h}, 7.0f,
               screen_green);
    const float x0 = 15.0f * digit_w, mid = top + 0.5f * digit_h;
    const float reach = r == 0 ? 6.0f : r == 1 ? 3.5f : 5.0f;
    c.line({x0, mid}, {x0 + reach, mid}, 1.2f, screen_green);
  }
  return c;
}

// The orbiter from above, nose up: the plan view's own-ship mark.
void plan_symbol(canvas& c, point o)
{
  c.polygon({{o.x, o.y - 7}, {o.x + 6, o.y + 5}, {o.x + 2, o.y + 4}, {o.x, o.y + 7}, {o.x - 2, o.y + 4},
             {o.x - 6, o.y + 5}},
            symbol_white);
}

canvas symbols(int frames, bool plan)
{
  canvas c(frames * symbol_px, symbol_px);
  for (int k = 0; k < frames; ++k) {
    const point o{(static_cast<float>(k) + 0.5f) * symbol_px, 0.5f * symbol_px};
    if (k == 0 && plan) plan_symbol(c, o);
    // The profile view's marker points the way the aircraft flies: toward
    // the shorter distances on the left.
    if (k == 0 && !plan) c.polygon({{o.x - 7, o.y}, {o.x + 6, o.y - 5}, {o.x + 3, o.y}, {o.x + 6, o.y + 5}}, symbol_white);
    if (k == 1 && plan) c.ring(o, 2, 3.2f, screen_green);  // trend point
    if (k == 1 && !plan) c.polygon({{o.x, o.y - 4}, {o.x + 4, o.y}, {o.x, o.y + 4}, {o.x - 4, o.y}}, screen_green);
    if (k == 2) c.disc(o, 2, screen_green);  // trail point
  }
  return c;
}

}  // namespace

std::optional<canvas> orbiter_picture(const instrument_image& e, int layer, const font& f)
{
  if (layer == -1) return screen(e);
  const bool prim = e.kind == art_kind::orbiter_prim;
  if (prim) {
    if (layer == 2) return glass_font(f, &screen_green, 1);
    if (layer == 3) return tape_digits(f);
    return std::nullopt;
  }
  const bool plan = e.kind == art_kind::orbiter_horz;
  if (layer == 0) return symbols(plan ? 2 : 3, plan);
  if (layer == 3) return glass_font(f, &screen_green, 1);
  return std::nullopt;
}

}  // namespace panel_art
