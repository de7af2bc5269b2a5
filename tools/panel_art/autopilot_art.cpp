/*
 * Draws the autopilot head as three separate canvases: the fixed plate, a strip of button frames
 * and a stack of annunciator rows. The window's size constants set both the recess on the plate
 * and the rows of legends, so a change to them moves both together. Lighting only changes colours,
 * never positions.
 */
#include "autopilot_art.h"

#include "dial_parts.h"

namespace panel_art {

namespace {

constexpr int button_px = 22;
constexpr int window_w = 150, window_h = 10;
constexpr const char* button_names[6] = {"HDG", "NAV", "APR", "REV", "ALT", "VS"};

point at_unit(const canvas& c, float x, float y)
{
  // Canvas y grows downward, so y is subtracted: on a canvas 100 high, y = 10 lands at 40.
  return {static_cast<float>(c.width()) / 2 + x, static_cast<float>(c.height()) / 2 - y};
}

}  // namespace

canvas stec_head(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect(0, 0, w, h, 3, rgb(0x1e2022));
  c.rect(1, 1, w - 1, 2, rgb(0x44474a));
  for (const point s : {point{4, 4}, point{w - 4, 4}, point{4, h - 4}, point{w - 4, h - 4}}) c.disc(s, 2, screw);
  // The annunciator window and the readout beside it.
  const point a = at_unit(c, -window_w / 2.0f - 2, 10 + window_h / 2.0f + 2);
  // The recess is 154 by 14, which leaves a border of 2 pixels round the 150 by 10 window centred
  // at y = 10.
  c.rect(a.x, a.y, a.x + window_w + 4, a.y + window_h + 4, rgb(0x050605));
  const colour label = rgb(0xb0b4b8);
  c.text(f, "S-TEC", at_unit(c, -62, 23), 5, label);
  c.text(f, "FPM", at_unit(c, 65, 13), 4, label);
  // The vertical-speed knob.
  const point k = at_unit(c, 65, -8);
  c.disc(k, 11, rgb(0x141414));
  c.ring(k, 8, 11, rgb(0x3a3a3a));
  for (int i = 0; i < 12; ++i) c.tick(k, 30.0f * static_cast<float>(i), 9, 11, 1.2f, rgb(0x1c1c1c));
  c.disc(k, 5, rgb(0x2a2a2a));
  c.text(f, "DN", at_unit(c, 55, -21), 4, label);
  c.text(f, "UP", at_unit(c, 76, 5), 4, label);
  c.text(f, e.title, at_unit(c, 30, 23), 4, label);
  return c;
}

canvas stec_buttons(const font& f, bool lit)
{
  canvas c(12 * button_px, button_px);
  for (int k = 0; k < 12; ++k) {
    // Frames go in pairs, so k = 5 is the lit frame of button 2, APR.
    const bool on = k % 2 == 1;
    const float x0 = static_cast<float>(k * button_px);
    c.rounded_rect(x0 + 1, 1, x0 + button_px - 1, button_px - 1, 2, rgb(on ? 0x4a4d50 : 0x34363a));
    c.rect(x0 + 4, 3, x0 + button_px - 4, 5, on ? rgb(lit ? 0x70ff70 : 0x40e040) : rgb(0x202a20));
    c.text(f, button_names[k / 2], {x0 + button_px / 2.0f, button_px * 0.62f}, 6,
           on || lit ? rgb(0xf0f0f0) : rgb(0xc8c8c8));
  }
  return c;
}

canvas stec_annunciators(const font& f, bool lit)
{
  // ALT, GS and VS can share one x because each has a row to itself. Rows with no entry get no
  // drawing.
  struct legend {
    int row;
    const char* text;
    float x;  // centre, from the window's centre
  };
  // Lateral modes on the left, vertical on the right, the climb and
  // descent arrows by the readout.
  constexpr legend legends[] = {{15, "HDG", -60}, {14, "NAV", -42}, {13, "APR", -24}, {12, "REV", -6},
                                {8, "ALT", 14},   {7, "GS", 14},    {6, "VS", 14},    {0, "v", 26},
                                {1, "^", 26}};
  canvas c(window_w, window_h * 16);
  const colour amber = lit ? rgb(0xffc040) : rgb(0xe0a030);
  for (const legend& g : legends) {
    // Row 0 is at the bottom of the canvas: row 15 is centred at y = 5 and row 0 at y = 155.
    const float y = static_cast<float>((15 - g.row) * window_h) + window_h / 2.0f;
    const float x = window_w / 2.0f + g.x;
    if (g.row <= 1) {
      // The tip lies at y + d, so a negative d puts it above the base.
      const float d = g.row == 1 ? -3.0f : 3.0f;  // the up arrow points up the picture
      c.polygon({{x - 3, y - d}, {x + 3, y - d}, {x, y + d}}, amber);
    } else {
      c.text(f, g.text, {x, y}, 7, amber);
    }
  }
  return c;
}

}  // namespace panel_art
