/*
 * Lists the engine gauges, systems dials, Mach dial and speed tapes as image entries, and draws
 * the pictures of the bar, glass round, sector and tape kinds among them. build() pairs each style
 * with each quantity to form names such as eng_lin_N1; drawing goes the other way, with
 * digits_of() reading the quantity back off the end of the type name. draw_engine_style() chooses
 * a drawing function by kind, and that function chooses the picture by layer, -1 being the
 * background. The engine_round and airspeed_adaptive entries are only listed here: for them it
 * returns an empty optional.
 */
#include "engine_style_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "dial_parts.h"

namespace panel_art {

namespace {

// The quantities of the style families, with the digit count of their
// readout (the bar's readout sheet has one row per digit).
struct quantity {
  const char* suffix;
  const char* title;
  int digits;
};
constexpr quantity quantities[] = {
    {"PRP", "PROP RPM", 4}, {"ENG", "RPM", 4},   {"N1", "N1 %", 3},    {"N2", "N2 %", 3},   {"MP", "MAP", 4},
    {"EPR", "EPR", 3},      {"TRQ", "TRQ", 4},   {"MAS", "MAST", 4},   {"pwr", "PWR", 4},   {"FF", "FF", 4},
    {"ITT", "ITT", 4},      {"EGT", "EGT", 4},   {"CHT", "CHT", 4},
};

// The styles: image folder and prefix, kind, size, layers.
struct style {
  const char* folder;
  const char* prefix;
  art_kind kind;
  int width, height;
  unsigned layers;
};
constexpr style styles[] = {
    {"engine/engine tapes/", "eng_lin_", art_kind::engine_bar, 40, 120, layer_1 | layer_2 | layer_3 | layer_4},
    {"ECAM/mode ENG/engine linear/", "ECAM_lin_", art_kind::engine_glass_bar, 40, 120,
     layer_1 | layer_2 | layer_3 | layer_4},
    {"ECAM/mode ENG/engine round/", "ECAM_rnd_", art_kind::engine_glass_round, 90, 90,
     layer_1 | layer_2 | layer_3 | layer_4},
    {"ECAM/mode ENG/engine pie/", "ECAM_pie_", art_kind::engine_sector, 76, 76, layer_2 | layer_4},
};

// Systems dials on the plain round face with a live scale.
struct systems_dial {
  const char* type;
  const char* path;
  const char* title;
};
constexpr systems_dial systems_dials[] = {
    {"eng_rnd_MAS", "engine/engine round/eng_rnd_MAS.png", "MAST TRQ"},
    {"eng_rnd_vac", "engine/engine round/eng_rnd_vac.png", "SUCTION"},
    {"eng_rnd_bat_amp", "engine/engine round/eng_rnd_bat_amp.png", "AMPS"},
    {"eng_rnd_bat_volt", "engine/engine round/eng_rnd_bat_volt.png", "VOLTS"},
    {"eng_rnd_gen_amp", "engine/engine round/eng_rnd_gen_amp.png", "GEN AMPS"},
    {"eng_rnd_xmsnP", "engine/engine round/eng_rnd_xmsnP.png", "XMSN PSI"},
    {"eng_rnd_xmsnT", "engine/engine round/eng_rnd_xmsnT.png", "XMSN C"},
};

// Bar gauge geometry, instrument units from the centre (y up): the bar
// texture's width, its track, the overlay frame about (-4, -8).
constexpr int bar_w = 8, bar_frame_w = 12, bar_frame_h = 88;
// The track is 84 units high with its middle at -8, which is where the overlay frame is centred;
// the bar texture takes its height from these two values.
constexpr float bar_bottom = -50, bar_top = 34;
// Small glyph sheets: cells of the bar and glass labels and readouts.
constexpr int small_cw = 6, small_ch = 9;
// The glass dial's drum: cell width, cell height, cells per strip.
constexpr int drum_cw = 7, drum_ch = 12, drum_cells = 14;
// The tapes: strip width and height, window size.
constexpr int tape_w = 40, tape_h = 512, tape_window_w = 44, tape_window_h = 60;

// Finds the digit count from the end of the type name, since the entry itself is not given one.
// For eng_lin_N1 the last two characters match N1 and the character before them is the underscore,
// so the result is 3. A name with no known quantity gives 4.
int digits_of(const char* type)
{
  for (const quantity& q : quantities) {
    const std::size_t n = std::strlen(q.suffix), t = std::strlen(type);
    // The length test comes first because the sizes are unsigned: with t not above n, t - n - 1
    // could wrap and index far outside the name. The underscore test keeps a suffix from matching
    // the tail of a longer word.
    if (t > n && std::strcmp(type + t - n, q.suffix) == 0 && type[t - n - 1] == '_') return q.digits;
  }
  return 4;
}

// Converts from a centre origin with y up to canvas pixels with y down. On a 40 by 120 canvas, (0,
// -56) becomes (20, 116), just above the bottom edge.
point at_unit(const canvas& c, float x, float y)
{
  return {static_cast<float>(c.width()) / 2 + x, static_cast<float>(c.height()) / 2 - y};
}

// A glyph sheet of 16 columns: the digits in row digit_row (rows counted
// from the bottom), the decimal point in column 10 of row 0, and on label
// sheets the gear marker and the two ticks.
canvas glyph_sheet(int cw, int ch, int rows, int digit_row, bool ticks, colour col, const font& f)
{
  canvas c(16 * cw, rows * ch);
  // Rows count from the bottom while pixels run down, hence rows - 1 - row: with four rows of 9
  // pixels, row 0 has its middle at y = 31.5.
  const auto cell = [&](int column, int row) {
    return point{static_cast<float>(column * cw) + static_cast<float>(cw) / 2.0f,
                 static_cast<float>((rows - 1 - row) * ch) + static_cast<float>(ch) / 2.0f};
  };
  for (int d = 0; d < 10; ++d) c.text(f, std::to_string(d), cell(d, digit_row), static_cast<float>(ch) * 0.7f, col);
  const point dot = cell(10, 0);
  c.disc({dot.x, dot.y + static_cast<float>(ch) * 0.3f}, 1.0f, col);
  if (!ticks || rows < 2) return c;
  const point gear = cell(11, 0);
  c.polygon({{gear.x - 2.5f, gear.y - 2.5f}, {gear.x + 2.5f, gear.y - 2.5f}, {gear.x, gear.y + 2.5f}}, col);
  const point big = cell(15, 0), small = cell(15, 1);
  const float h = static_cast<float>(ch) / 2.0f;
  c.line({big.x, big.y - h + 1}, {big.x, big.y + h - 1}, 1.4f, col);
  c.line({small.x, small.y - h + 1}, {small.x, small.y}, 1.0f, col);
  return c;
}

colour glass_mark(bool lit) { return lit ? rgb(0xffffff) : rgb(0xe8f0f8); }

canvas glass_plate(const instrument_image& e, const font& f, float title_y)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4, rgb(0x05070a));
  c.text(f, e.title, at_unit(c, 0, title_y), 7, rgb(0x60e0ff));
  return c;
}

canvas bar_art(const instrument_image& e, int layer, bool lit, const font& f)
{
  const bool glass = e.kind == art_kind::engine_glass_bar;
  const look l{lit};
  const colour mark = glass ? glass_mark(lit) : l.mark();
  switch (layer) {
    case -1: {
      canvas c(e.width, e.height);
      if (glass) {
        c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4, rgb(0x05070a));
      } else {
        c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 5, case_colour);
        c.rounded_rect(2, 2, static_cast<float>(e.width - 2), static_cast<float>(e.height - 2), 4, rgb(0x151515));
      }
      // Track corners: on the 40 by 120 gauge this gives x 12 to 20 and y 26 to 110, exactly the 8
      // by 84 pixels of the bar texture of layer 0.
      const point lo = at_unit(c, -4 - bar_w / 2.0f, bar_bottom), hi = at_unit(c, -4 + bar_w / 2.0f, bar_top);
      c.rect(lo.x, hi.y, hi.x, lo.y, rgb(0x262829));
      c.text(f, e.title, at_unit(c, 0, -56), 7, glass ? rgb(0x60e0ff) : l.dim());
      return c;
    }
    case 0: {
      // The bar itself, brighter at its edges.
      canvas c(bar_w, static_cast<int>(bar_top - bar_bottom));
      c.fill(glass ? rgb(0x40e070) : green_arc);
      c.rect(0, 0, 1, static_cast<float>(c.height()), glass ? rgb(0x90ffb0) : rgb(0x50d070));
      return c;
    }
    case 1: {
      // The frame is 2 pixels larger than the track on every side, so its 2-pixel border leaves an
      // opening of exactly 8 by 84 for the bar.
      canvas c(bar_frame_w, bar_frame_h);
      const float w = static_cast<float>(bar_frame_w), h = static_cast<float>(bar_frame_h);
      c.rect(0, 0, w, 2, mark);
      c.rect(0, h - 2, w, h, mark);
      c.rect(0, 0, 2, h, mark);
      c.rect(w - 2, 0, w, h, mark);
      return c;
    }
    case 2: {
      // One row per digit, with the glyphs in the top row: 4 digits use row 3 and 3 digits use row
      // 2.
      const int d = std::max(digits_of(e.type), 1);
      return glyph_sheet(small_cw, small_ch, d, std::min(3, d - 1), false, glass ? rgb(0x40ff80) : mark, f);
    }
    default:
      return glyph_sheet(small_cw, small_ch, 4, 3, true, mark, f);
  }
}

canvas glass_round_art(const instrument_image& e, int layer, bool lit, const font& f)
{
  const colour mark = glass_mark(lit);
  const int d = digits_of(e.type);
  switch (layer) {
    case -1: {
      canvas c = glass_plate(e, f, 12);
      c.ring(at_unit(c, 0, 0), 36, 37, rgb(0x303840));
      return c;
    }
    case 0: {
      // Drum strips, one per digit: the cell k up from the bottom shows
      // k - 1, so 9 sits below 0 and the upper 0, 1 and 2 follow 9.
      canvas c(d * drum_cw, drum_cells * drum_ch);
      c.fill(rgb(0x05070a));
      for (int col = 0; col < d; ++col)
        for (int k = 0; k < drum_cells; ++k) {
          // Adding 9 steps back by one without a negative remainder: k = 0 gives 9 and k = 13
          // gives 2. The repeats at both ends let a window centred on a 0 or a 9 show its real
          // neighbours.
          const int digit = (k + 9) % 10;
          c.text(f, std::to_string(digit),
                 {static_cast<float>(col * drum_cw) + drum_cw / 2.0f,
                  static_cast<float>((drum_cells - 1 - k) * drum_ch) + drum_ch / 2.0f},
                 10, rgb(0x40ff80));
        }
      return c;
    }
    case 1:
      return strip(1, e.width, [&](canvas& c, point o, int) { c.line(o, {o.x, o.y - 32}, 2.2f, mark); });
    case 2: {
      // The drum's window: an outline round the digits.
      canvas c(d * drum_cw + 4, drum_ch + 1);
      const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
      c.rect(0, 0, w, 1, mark);
      c.rect(0, h - 1, w, h, mark);
      c.rect(0, 0, 1, h, mark);
      c.rect(w - 1, 0, w, h, mark);
      return c;
    }
    default:
      return glyph_sheet(small_cw, small_ch, 4, 3, true, mark, f);
  }
}

canvas sector_art(const instrument_image& e, int layer, bool lit, const font& f)
{
  if (layer == -1) return glass_plate(e, f, -27);
  if (layer == 1) {
    // Rows from the top: warning, caution, normal (read at 0.8, 0.5, 0.2).
    canvas c(8, 30);
    c.rect(0, 0, 8, 10, rgb(0xff3020));
    c.rect(0, 10, 8, 20, rgb(0xffb020));
    c.rect(0, 20, 8, 30, rgb(0x40e070));
    return c;
  }
  return glyph_sheet(small_cw, small_ch, 4, 3, true, glass_mark(lit), f);
}

// Airspeed or Mach tape: value v printed on texel row (from the bottom)
// row0 + (v - v0) * scale.
canvas tape_art(const instrument_image& e, int layer, bool lit, const font& f)
{
  const look l{lit};
  const bool mach = std::strcmp(e.type, "mach_lin") == 0;
  if (layer == -1) {
    canvas c(e.width, e.height);
    c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4, case_colour);
    c.rect(6, 6, static_cast<float>(e.width - 6), static_cast<float>(e.height - 14), rgb(0x151515));
    c.text(f, e.title, at_unit(c, 0, -static_cast<float>(e.height) / 2 + 7), 7, l.dim());
    return c;
  }
  if (layer == 0) {
    canvas c(tape_w, tape_h);
    c.fill(rgb(0x202224));
    // The tape's layout: on the Mach tape 0.20 sits 16 rows up and 0.01 takes 6 rows; on the knot
    // tape 40 sits 20 rows up and 5 knots take 10 rows. Whatever slides the tape must use the same
    // numbers.
    const float row0 = mach ? 16 : 20, v0 = mach ? 0.2f : 40, scale = mach ? 600.0f : 2.0f;
    const float step = mach ? 0.01f : 5, label = mach ? 0.05f : 20;
    // The lowest step that still falls on the tape, from solving the row formula for row 0: (40 -
    // 20 / 2) / 5 = 6, which is 30 knots; for Mach 17.3 rounds up to 18, which is 0.18.
    const int first = static_cast<int>(std::ceil((v0 - row0 / scale) / step));
    for (int i = first;; ++i) {
      const float v = static_cast<float>(i) * step;
      const float y = static_cast<float>(tape_h) - (row0 + (v - v0) * scale);
      // The way out of the loop: y shrinks by a fixed amount each turn, so the knot tape ends at
      // 285 and the Mach tape at 1.02.
      if (y < 0) break;
      if (v < 0) continue;
      const float q = v / label;
      // Steps of 0.01 and 0.05 are not exact in float, so a label is recognised by nearness; the
      // next closest step is 0.2 of a label away, far beyond the tolerance.
      const bool big = std::fabs(q - std::round(q)) < 0.001f;
      c.rect(static_cast<float>(tape_w) - (big ? 10 : 6), y - 0.7f, static_cast<float>(tape_w), y + 0.7f, l.mark());
      if (!big) continue;
      char text[16];
      if (mach)
        std::snprintf(text, sizeof text, ".%02d", static_cast<int>(std::lround(v * 100)) % 100);
      else
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(v)));
      // Must follow the print above: at Mach 1.00 the remainder would leave .00, and this
      // overwrites it with 1.00.
      if (mach && std::lround(v * 100) >= 100) std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
      c.text(f, text, {14, y}, 9, l.mark());
    }
    return c;
  }
  // The window: a clear opening framed, with the pointer at its centre.
  canvas c(tape_window_w, tape_window_h);
  const float w = static_cast<float>(tape_window_w), h = static_cast<float>(tape_window_h);
  c.rect(0, 0, w, 1.5f, case_rim);
  c.rect(0, h - 1.5f, w, h, case_rim);
  c.polygon({{w, h / 2 - 5}, {w, h / 2 + 5}, {w - 8, h / 2}}, orange);
  c.rect(0, h / 2 - 0.6f, 6, h / 2 + 0.6f, orange);
  return c;
}

std::vector<instrument_image> build()
{
  // A deque never moves its elements when it grows at the end, so the c_str() pointers already
  // handed out stay good; in a vector a reallocation would move short strings and leave those
  // pointers dangling. Being static, the strings also outlive this function.
  static std::deque<std::string> text;  // the entries point into it
  const auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
  std::vector<instrument_image> out;
  for (const style& s : styles)
    for (const quantity& q : quantities) {
      const std::string type = std::string(s.prefix) + q.suffix;
      out.push_back({keep(type), keep(std::string(s.folder) + type + ".png"), s.kind, s.width, s.height, s.layers,
                     s.layers, q.title});
    }
  for (const systems_dial& d : systems_dials)
    out.push_back({d.type, d.path, art_kind::engine_round, 80, 80, layer_2 | layer_4, layer_2 | layer_4, d.title});
  out.push_back({"mach_adap", "standard six/airspeed/mach_adap.png", art_kind::airspeed_adaptive, 100, 100,
                 layer_1 | layer_2 | layer_4, layer_1 | layer_2 | layer_4, "MACH"});
  out.push_back({"asi_lin", "standard six/airspeed/asi_lin.png", art_kind::speed_tape, 60, 100, layer_1 | layer_3,
                 0, "KNOTS"});
  out.push_back({"mach_lin", "standard six/airspeed/mach_lin.png", art_kind::speed_tape, 60, 100, layer_1 | layer_3,
                 0, "MACH"});
  return out;
}

}  // namespace

std::span<const instrument_image> engine_style_images()
{
  // Built on the first call and kept, so the returned span stays valid for later callers and
  // build() adds its strings just once.
  static const std::vector<instrument_image> images = build();
  return images;
}

std::optional<canvas> draw_engine_style(const instrument_image& e, int layer, bool lit, const font& f)
{
  switch (e.kind) {
    case art_kind::engine_bar:
    case art_kind::engine_glass_bar: return bar_art(e, layer, lit, f);
    case art_kind::engine_glass_round: return glass_round_art(e, layer, lit, f);
    case art_kind::engine_sector: return sector_art(e, layer, lit, f);
    case art_kind::speed_tape: return tape_art(e, layer, lit, f);
    default: return std::nullopt;
  }
}

}  // namespace panel_art
