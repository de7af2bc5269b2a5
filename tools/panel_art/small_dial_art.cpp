#include "small_dial_art.h"

#include <string>

namespace panel_art {

namespace {

constexpr colour flag_white = rgb(0xf4f4f0);
constexpr colour flag_black = rgb(0x101010);
constexpr colour tube_fluid = rgb(0xd9dccf);
constexpr colour tube_edge = rgb(0x8c9088);
constexpr colour knob_dark = rgb(0x1c1d1f);
constexpr colour knob_grip = rgb(0x3a3c3f);

// The course dots: five each side, the outer one at full deflection.
constexpr int dots_each_side = 5;
constexpr float dot_step = 0.12f;  // of the face radius
// The flags sit off the level glide-slope needle's line, in their frames.
constexpr float to_from_lift = 0.25f, flag_shift = 0.3f, gs_flag_inset = 0.2f;
// The ball tubes: the arc radii the panel rolls the balls on (units of the
// instrument, one pixel at scale 1) and the ball's radius.
constexpr float needle_tube_radius = 140.0f, needle_tube_low = -24.0f;
constexpr float slip_tube_radius = 200.0f;
constexpr float ball_radius = 6.5f;

// A tube of half-width w along an arc of radius R whose lowest point is
// low (canvas coordinates), spanning half_angle degrees either side.
void tube(canvas& c, point low, float R, float w, float half_angle, colour fill, colour edge)
{
  const point centre{low.x, low.y - R};
  c.arc(centre, R - w - 1.2f, R + w + 1.2f, 180 - half_angle - 0.6f, 180 + half_angle + 0.6f, edge);
  c.arc(centre, R - w, R + w, 180 - half_angle, 180 + half_angle, fill);
}

void lubber_lines(canvas& c, point low, float w, colour col)
{
  for (float dx : {-ball_radius - 1.5f, ball_radius + 1.5f})
    c.line({low.x + dx, low.y - w - 1}, {low.x + dx, low.y + w + 1}, 1.4f, col);
}

}  // namespace

canvas vor_card(int size, const look& l, const font& f)
{
  canvas c(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c) * 0.98f;
  c.ring(o, r * 0.74f, r, l.lit ? rgb(0, 0.0f) : rgb(0x181818));
  for (int a = 0; a < 360; a += 10)
    c.tick(o, static_cast<float>(a), a % 30 == 0 ? r * 0.88f : r * 0.93f, r * 0.99f, r * 0.035f, l.mark());
  const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int i = 0; i < 12; ++i)
    c.text(f, names[i], polar(o, static_cast<float>(i * 30), r * 0.8f), r * 0.13f, l.mark());
  return c;
}

canvas vor_symbols(int size, const look& l, const font& f)
{
  const float r = static_cast<float>(size) * 0.44f;
  return strip(6, size, [&](canvas& c, point o, int k) {
    const colour col = l.lit ? l.mark() : needle_white;
    // The flags are painted, not lit: the lit strip keeps only the needles.
    if (l.lit && k >= 2) return;
    switch (k) {
      case 0:
      case 1:
        c.line({o.x, o.y - r * 0.7f}, {o.x, o.y + r * 0.7f}, r * 0.05f, col);
        break;
      case 2:
      case 3: {
        // A white triangle pointing toward the station or away from it,
        // above the level needle's line.
        const float s = k == 2 ? -1.0f : 1.0f;
        const float y = o.y - r * to_from_lift;
        c.polygon({{o.x - r * 0.17f, y - s * r * 0.1f}, {o.x + r * 0.17f, y - s * r * 0.1f}, {o.x, y + s * r * 0.16f}},
                  col);
        c.text(f, k == 2 ? "TO" : "FR", {o.x, y - s * r * 0.02f}, r * 0.1f, flag_black);
        break;
      }
      case 4: {
        // Below the level needle and inside the glide-slope dots.
        const float x = o.x + r * gs_flag_inset, y = o.y + r * flag_shift;
        c.rect(x - r * 0.14f, y - r * 0.09f, x + r * 0.14f, y + r * 0.09f, red_mark);
        c.text(f, "GS", {x, y}, r * 0.12f, flag_white);
        break;
      }
      default: {
        const float y = o.y - r * flag_shift;  // above it
        c.rect(o.x - r * 0.2f, y - r * 0.1f, o.x + r * 0.2f, y + r * 0.1f, red_mark);
        c.text(f, "OFF", {o.x, y}, r * 0.12f, flag_white);
        break;
      }
    }
  });
}

canvas vor_cover(int size, const look& l, const font& f)
{
  canvas c = l.lit ? canvas(size, size) : bezel(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c);
  const float row = o.y + r * 0.45f;      // course dots, below the centre
  const float column = o.x - r * 0.55f;  // glide-slope dots, left of it
  for (int i = -dots_each_side; i <= dots_each_side; ++i) {
    if (i == 0) continue;
    const float d = static_cast<float>(i) * r * dot_step;
    c.ring({o.x + d, row}, r * 0.02f, r * 0.045f, l.mark());
    c.disc({column, o.y + d}, r * 0.03f, l.mark());
  }
  c.ring({o.x, row}, r * 0.07f, r * 0.1f, l.mark());
  c.line({column - r * 0.06f, o.y}, {column + r * 0.06f, o.y}, 1.5f, l.mark());
  c.polygon({polar(o, -6, r * 1.02f), polar(o, 6, r * 1.02f), polar(o, 0, r * 0.86f)}, l.lit ? l.mark() : orange);
  c.text(f, "OBS", {o.x - r * 0.8f, o.y + r * 1.05f}, r * 0.09f, l.dim());
  return c;
}

canvas heading_bug(int size, const look& l)
{
  canvas c(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c) * 0.96f;
  // A notched block straddling the card's rim.
  const colour col = l.lit ? l.mark() : orange;
  c.polygon({polar(o, -7, r * 1.0f), polar(o, -7, r * 0.84f), polar(o, -2.5f, r * 0.84f), polar(o, 0, r * 0.9f),
             polar(o, 2.5f, r * 0.84f), polar(o, 7, r * 0.84f), polar(o, 7, r * 1.0f)},
            col);
  return c;
}

canvas needle_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    // A standard-rate turn (3 degrees a second) deflects the needle 34
    // degrees: one needle width beside the doghouse marks.
    for (float a : {-34.0f, 34.0f}) {
      // The doghouse: a small house shape pointing at the centre.
      const point p = polar(o, a, r * 0.86f), in = polar(o, a, r * 0.74f);
      const point side{(p.y - o.y) / r * 0.07f * r, -(p.x - o.x) / r * 0.07f * r};
      const point mid = polar(o, a, r * 0.97f);
      c.polygon({{mid.x + side.x, mid.y + side.y}, {p.x + side.x, p.y + side.y}, in, {p.x - side.x, p.y - side.y},
                 {mid.x - side.x, mid.y - side.y}},
                l.mark());
    }
    c.tick(o, 0, r * 0.8f, r * 0.97f, r * 0.06f, l.mark());
    c.text(f, "L", polar(o, -62, r * 0.72f), r * 0.16f, l.mark());
    c.text(f, "R", polar(o, 62, r * 0.72f), r * 0.16f, l.mark());
    c.text(f, "2 MIN", {o.x - r * 0.4f, o.y + r * 0.1f}, r * 0.09f, l.dim());
    c.text(f, "TURN", {o.x + r * 0.4f, o.y + r * 0.1f}, r * 0.09f, l.dim());
    const point low{o.x, o.y - needle_tube_low};
    tube(c, low, needle_tube_radius, ball_radius + 0.5f, 12, l.lit ? rgb(0, 0.0f) : tube_fluid, l.dim());
    lubber_lines(c, low, ball_radius + 0.5f, l.lit ? l.mark() : flag_black);
  });
}

canvas needle_symbols(int size, const look& l)
{
  const float r = static_cast<float>(size) * 0.44f;
  return strip(2, size, [&](canvas& c, point o, int k) {
    if (k == 0) {
      needle(c, o, r * 0.78f, r * 0.08f, l.lit ? l.mark() : needle_white, false);
      c.disc(o, r * 0.1f, rgb(0x303030));
    } else {
      c.disc(o, ball_radius, l.lit ? l.mark() : flag_black);
    }
  });
}

canvas slip_plate(const instrument_image& e, const look& l)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rounded_rect(0, 0, w, h, h * 0.3f, case_colour);
  c.rounded_rect(2, 2, w - 2, h - 2, h * 0.25f, rgb(0x151515));
  tube(c, centre_of(c), slip_tube_radius, ball_radius + 0.5f, 12, l.lit ? rgb(0, 0.0f) : tube_fluid, tube_edge);
  return c;
}

canvas slip_ball(const look& l)
{
  const int s = static_cast<int>(2 * ball_radius + 4);
  canvas c(s, s);
  c.disc(centre_of(c), ball_radius, l.lit ? l.mark() : flag_black);
  return c;
}

canvas slip_cover(const instrument_image& e, const look& l)
{
  canvas c(e.width, e.height);
  const point low = centre_of(c);
  lubber_lines(c, low, ball_radius + 0.5f, l.lit ? l.mark() : flag_black);
  // A thin highlight along the top of the glass.
  const point centre{low.x, low.y - slip_tube_radius};
  c.arc(centre, slip_tube_radius - ball_radius, slip_tube_radius - ball_radius + 0.8f, 170, 190, rgb(0xffffff, 0.5f));
  return c;
}

void obs_knob(canvas& c, point o, const font& f)
{
  c.disc({o.x + 1, o.y + 1}, 10.5f, rgb(0x000000, 0.4f));
  c.disc(o, 10, knob_dark);
  for (int a = 0; a < 360; a += 30) c.tick(o, static_cast<float>(a), 7.5f, 10.0f, 1.2f, knob_grip);
  c.disc(o, 6, knob_grip);
  c.text(f, "OBS", {o.x, o.y}, 4.5f, rgb(0xc8c8c4));
}

}  // namespace panel_art
