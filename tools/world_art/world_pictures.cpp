#include "world_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "glyphs.h"
#include "sign_atlas.h"
#include "sheet_canvas.h"

namespace world_art {

namespace {

using interface_sheet::point;
using interface_sheet::sheet_canvas;
using interface_sheet::texel_rect;

constexpr int small_side = 64;
constexpr int runway_side = 128;

constexpr std::uint32_t white = 0xF2F2F2FF;
constexpr std::uint32_t yellow = 0xE8C21EFF;
constexpr std::uint32_t asphalt = 0x3C3D3FFF;
constexpr std::uint32_t concrete = 0x9C9A94FF;

bool starts(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::uint32_t rgba(int r, int g, int b, int a)
{
  auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

int channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// A fixed hash, so the art is the same at every build.
float grain(int x, int y, int seed)
{
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// The base colour with a light speckle, as worn pavement or soil.
void speckled(rgba_picture& p, std::uint32_t base, int amount, int seed)
{
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int d = static_cast<int>((grain(x, y, seed) - 0.5f) * 2.0f * amount);
      p.set(x, y, rgba(channel(base, 24) + d, channel(base, 16) + d, channel(base, 8) + d, channel(base, 0)));
    }
}

// Each texel's colour c with alpha a(distance from the centre / radius).
template <class Alpha>
void radial(rgba_picture& p, std::uint32_t c, float radius, const Alpha& a)
{
  const float cx = p.width / 2.0f;
  const float cy = p.height / 2.0f;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      p.set(x, y, rgba(channel(c, 24), channel(c, 16), channel(c, 8), static_cast<int>(255.0f * a(d, x, y))));
    }
}

float soft(float d) { return std::clamp(1.0f - d, 0.0f, 1.0f) * std::clamp(1.0f - d, 0.0f, 1.0f); }

std::string file_stem(const std::string& path)
{
  const size_t slash = path.rfind('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.substr(0, name.rfind('.'));
}

std::uint32_t natural_colour(const std::string& path)
{
  if (has(path, "goodgrass")) return 0x4F7A32FF;
  if (has(path, "roughdirt")) return 0x7A5A3AFF;
  if (has(path, "gravel")) return 0x8A8478FF;
  if (has(path, "drylakebed")) return 0xC9B893FF;
  return 0xEDEFF2FF;  // snow
}

void helipad(sheet_canvas& c, int side, std::uint32_t mark)
{
  const point centre = c.centre();
  c.ring(centre, side * 0.42f, side * 0.05f, mark);
  const int w = side / 10;
  c.fill({side * 3 / 10, side / 4, w, side / 2}, mark);
  c.fill({side * 7 / 10 - w, side / 4, w, side / 2}, mark);
  c.fill({side * 3 / 10, side / 2 - w / 2, side * 2 / 5, w}, mark);
}

// Paved runway art: markings in white on asphalt or concrete, across the
// picture's width (the runway runs along v).
rgba_picture paved(const std::string& path, std::uint32_t base)
{
  rgba_picture p(runway_side, runway_side);
  speckled(p, base, 10, 1);
  sheet_canvas c(p);
  const int s = runway_side;
  const std::string stem = file_stem(path);
  if (starts(stem, "rway_") && has(path, "numbers/")) {
    const std::string name = stem.substr(5);
    if (name != "space" && name != "semi") draw_designator(c, {s / 8, s / 8, s * 3 / 4, s * 3 / 4}, name, white);
  } else if (starts(stem, "rway_dis")) {
    const int arrows = stem.back() - '0';
    for (int i = 0; i < arrows; ++i) {
      const float u = s * (i + 0.5f) / arrows;
      c.arrow({u, s * 0.85f}, {0, 1}, s * 0.7f, s * 0.2f, s * 0.12f / arrows + 3, s * 0.04f, white);
    }
  } else if (starts(stem, "rway_thr")) {
    const int bars = 4 + 2 * (stem.back() - '0');
    const int pitch = s / bars;
    for (int i = 0; i < bars; ++i) c.fill({i * pitch + pitch / 4, s / 8, pitch / 2, s * 3 / 4}, white);
  } else if (starts(stem, "rway_fdmk")) {
    const int w = has(stem, "_uk") ? s / 8 : s / 5;
    c.fill({s / 10, s / 10, w, s * 4 / 5}, white);
    c.fill({s * 9 / 10 - w, s / 10, w, s * 4 / 5}, white);
  } else if (starts(stem, "rway_tdz")) {
    const int bars = has(stem, "_uk") ? 3 : stem.back() - '0';
    const int w = s / 16;
    for (int i = 0; i < bars; ++i) {
      c.fill({s / 12 + i * 2 * w, s / 4, w, s / 2}, white);
      c.fill({s * 11 / 12 - (i + 1) * 2 * w + w, s / 4, w, s / 2}, white);
    }
  } else if (stem == "rway_line") {
    c.fill({s / 2 - s / 32, s / 4, s / 16, s / 2}, white);
  } else if (stem == "helipad") {
    helipad(c, s, white);
  }
  return p;
}

rgba_picture natural(const std::string& path)
{
  rgba_picture p(runway_side, runway_side);
  const std::uint32_t base = natural_colour(path);
  speckled(p, base, 18, 2);
  sheet_canvas c(p);
  const int s = runway_side;
  const std::string stem = file_stem(path);
  const std::uint32_t mark = has(path, "snow") ? 0xD0452EFF : white;
  if (stem == "rway_line")
    c.fill({s / 2 - s / 32, 0, s / 16, s}, rgba(channel(base, 24) + 40, channel(base, 16) + 40, channel(base, 8) + 40, 255));
  else if (stem == "rway_thr1")
    c.fill({s / 16, s / 2 - s / 16, s * 7 / 8, s / 8}, mark);
  else if (stem == "helipad")
    helipad(c, s, mark);
  return p;
}

rgba_picture runway_extra(const std::string& stem)
{
  rgba_picture p(runway_side, runway_side);
  sheet_canvas c(p);
  const int s = runway_side;
  if (stem == "rway_shoulders") {
    speckled(p, asphalt, 10, 3);
    c.fill({s / 16, 0, s / 16, s}, yellow);
  } else if (stem == "rway_blaspad") {
    speckled(p, asphalt, 10, 4);
    for (int i = 0; i < 3; ++i) {
      const float v = s * (0.25f + 0.3f * i);
      c.line({0, v - s * 0.2f}, {s / 2.0f, v}, s / 24.0f, yellow);
      c.line({s / 2.0f, v}, {static_cast<float>(s), v - s * 0.2f}, s / 24.0f, yellow);
    }
  } else if (stem == "skids") {
    speckled(p, 0x6E6E6EFF, 6, 5);
    for (int i = 0; i < 5; ++i) {
      const float u = s * (0.15f + 0.17f * i);
      c.line({u, 0}, {u + s * 0.05f, static_cast<float>(s)}, s / 20.0f, 0x202020FF);
    }
  }
  return p;
}

rgba_picture flame(const std::string& stem)
{
  rgba_picture p(small_side, small_side * 2);
  const bool rocket = has(stem, "rocket");
  const std::uint32_t hot = rocket ? 0xFFF4D0FF : 0x8CB8FFFF;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float along = static_cast<float>(y) / p.height;  // 0 at the nozzle (top)
      const float half = 0.5f * (1.0f - along) * (has(stem, "fast") || has(stem, "sol") ? 0.7f : 1.0f);
      const float across = std::abs((x + 0.5f) / p.width - 0.5f);
      const float a = across < half ? (1.0f - across / half) * (1.0f - along) : 0.0f;
      const float t = std::clamp(along * 2.0f, 0.0f, 1.0f);
      p.set(x, y, rgba(static_cast<int>(channel(hot, 24) * (1 - t) + 255 * t),
                       static_cast<int>(channel(hot, 16) * (1 - t) + 120 * t),
                       static_cast<int>(channel(hot, 8) * (1 - t) + 20 * t), static_cast<int>(255 * a)));
    }
  return p;
}

// The forest fire's twelve flickering flames, stacked from the bottom of
// the picture up (the first texture row is the bottom one): each frame's
// flame stands on the lower edge of its band, leaning and flaring a little
// differently from the one before.
rgba_picture forest_fire_frames()
{
  constexpr int frames = 12;
  rgba_picture p(small_side, small_side * 8);
  const float two_pi = 2.0f * std::numbers::pi_v<float>;
  for (int y = 0; y < p.height; ++y) {
    const float up = (p.height - 1 - y + 0.5f) * frames / p.height;  // frames from the bottom
    const int k = std::min(static_cast<int>(up), frames - 1);
    const float w = up - static_cast<float>(k);  // 0 at the flame's base, 1 at the band's top
    const float phase = two_pi * static_cast<float>(k) / frames;
    const float height = 0.78f + 0.16f * std::sin(phase), lean = 0.08f * std::sin(2.0f * phase + 1.0f);
    if (w >= height) continue;
    const float rise = w / height;
    const float half = 0.42f * std::pow(1.0f - rise, 0.7f) * (1.0f + 0.15f * std::sin(9.0f * w + phase));
    for (int x = 0; x < p.width; ++x) {
      const float across = std::abs((x + 0.5f) / p.width - 0.5f - lean * rise);
      if (half <= 0.0f || across >= half) continue;
      const float edge = across / half, heat = std::max(rise, edge);
      const float a = (1.0f - edge * edge) * (1.0f - 0.5f * rise);
      p.set(x, y, rgba(255 - static_cast<int>(55 * heat), 240 - static_cast<int>(200 * heat),
                       static_cast<int>(150 * (1.0f - heat)), static_cast<int>(255 * a)));
    }
  }
  return p;
}

rgba_picture sea(const std::string& path)
{
  // "terrain/water/<n> Name/seaNN.png": the sea state n sets the wave
  // height, the frame NN the phase of one loop.
  const int state = path[std::string("terrain/water/").size()] - '0';
  const int frame = std::stoi(file_stem(path).substr(3)) - 1;
  rgba_picture p(runway_side, runway_side);
  const float phase = 2.0f * std::numbers::pi_v<float> * frame / 16.0f;
  const float amp = 0.08f + 0.06f * state;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float u = 2.0f * std::numbers::pi_v<float> * x / p.width;
      const float v = 2.0f * std::numbers::pi_v<float> * y / p.height;
      const float h = std::sin(2 * u + v + phase) * 0.5f + std::sin(3 * v - u - phase) * 0.3f +
                      std::sin(5 * u + 4 * v + 2 * phase) * 0.2f;
      const int g = static_cast<int>(128.0f + 127.0f * std::clamp(h * amp * 4.0f, -1.0f, 1.0f));
      p.set(x, y, rgba(g, g, g, g));
    }
  return p;
}

rgba_picture map_tile(const std::string& stem)
{
  rgba_picture p(small_side, small_side);
  std::uint32_t c = 0xD9D2B6FF;
  if (has(stem, "water")) c = has(stem, "sec") ? 0x9CC6E0FF : 0xB8D8EAFF;
  if (has(stem, "airport")) c = has(stem, "sec") ? 0x5A3C78FF : 0x3C5A9CFF;
  if (has(stem, "sec_land")) c = 0xE6E0C8FF;
  p.fill(0, 0, p.width, p.height, c);
  return p;
}

// Windshield rain drops: 16 columns, the frames of a drop's life (a round
// bead that runs into a longer, thinner trail), by 6 rows of drop sizes.
// The cell's height runs along the drop's path, its width across it.
rgba_picture rain_drop_atlas()
{
  constexpr int cols = 16, rows = 6, cw = 16, ch = 64;
  rgba_picture p(cols * cw, rows * ch);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const float life = static_cast<float>(col) / (cols - 1);
      const float bead = (0.30f + 0.06f * row) * (1.0f - 0.4f * life);  // bead radius, fraction of the width
      const float trail = 0.15f + 0.7f * life;                          // trail length, fraction of the height
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          const float u = (x + 0.5f) / cw - 0.5f, v = (y + 0.5f) / ch;  // v 0 at the head
          const float head = 0.12f;
          const float db = std::hypot(u / bead, (v - head) * ch / cw / bead);
          float a = db < 1.0f ? 1.0f - db * db : 0.0f;
          if (v > head && v < head + trail) {
            const float w = bead * 0.45f * (1.0f - (v - head) / trail);
            if (std::abs(u) < w) a = std::max(a, 0.6f * (1.0f - std::abs(u) / w));
          }
          // Light from above: a bright rim on the upper side, darker below.
          const int shade = static_cast<int>(170 + 70 * std::clamp(-u * 2.0f + 0.3f, 0.0f, 1.0f));
          p.set(col * cw + x, row * ch + y, rgba(shade, shade + 8 > 255 ? 255 : shade + 8, 255, static_cast<int>(200 * a)));
        }
    }
  return p;
}

// Windshield snow flakes: 16 rows of six-armed flakes of different sizes
// and turns, each row repeated across.
rgba_picture snow_flake_atlas()
{
  constexpr int rows = 16, cell = 32;
  rgba_picture p(cell, rows * cell);
  for (int row = 0; row < rows; ++row) {
    const float radius = cell * (0.25f + 0.015f * row), turn = row * 0.37f;
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        const float dx = x + 0.5f - cell / 2.0f, dy = y + 0.5f - cell / 2.0f;
        const float r = std::hypot(dx, dy);
        float a = 0.0f;
        if (r < radius) {
          const float ang = std::atan2(dy, dx) + turn;
          const float arm = std::abs(std::sin(3.0f * ang));  // 0 on the six arms
          const float width = 0.9f / std::max(r, 1.0f) + 0.08f;
          a = arm < width ? 1.0f - r / radius * 0.5f : 0.0f;
          if (r < radius * 0.2f) a = 1.0f;
        }
        p.set(x, row * cell + y, rgba(250, 252, 255, static_cast<int>(230 * a)));
      }
  }
  return p;
}

rgba_picture overlay(const std::string& stem)
{
  rgba_picture p(small_side, small_side);
  const float r = small_side / 2.0f;
  if (stem == "2d_rain_drops") return rain_drop_atlas();
  if (stem == "2d_snow_flakes") return snow_flake_atlas();
  if (stem == "snow" || stem == "static") {
    const bool grey = stem == "static";
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const float g = grain(x, y, 7);
        const int a = grey ? static_cast<int>(g * 255) : (g > 0.93f ? 230 : 0);
        p.set(x, y, grey ? rgba(a, a, a, 255) : rgba(255, 255, 255, a));
      }
  } else if (stem == "wake") {
    // Foam bands that run along the strips: the left half is the stern
    // wave, densest down its middle; the right half the bow wave, with its
    // crest towards the outer edge. Nothing varies along the track, so the
    // strips join into one trail.
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const float u = (x + 0.5f) / p.width;
        const float d = u < 0.5f ? std::abs(u - 0.25f) / 0.25f : std::abs(u - 0.65f) / 0.35f;
        p.set(x, y, rgba(255, 255, 255, static_cast<int>(255.0f * soft(d) * (0.5f + 0.5f * grain(x, y, 9)))));
      }
  } else if (stem == "explosion" || stem == "fire") {
    radial(p, 0xFF8A20FF, r, [](float d, int, int) { return soft(d); });
  } else if (stem == "crater") {
    radial(p, 0x2A2218FF, r, [](float d, int, int) { return d < 0.8f ? 1.0f : std::max(0.0f, (1.0f - d) * 5.0f); });
  } else if (stem == "bird_strike") {
    // A splat: an uneven dark-red core with grey-white streaks around it.
    radial(p, 0x7A2A1EFF, r, [](float d, int x, int y) {
      const float g = grain(x, y, 11);
      if (d < 0.35f + 0.15f * g) return 0.95f;
      return d < 1.0f && g > 0.8f ? 0.6f * (1.0f - d) : 0.0f;
    });
  } else if (stem == "ice") {
    p.fill(0, 0, p.width, p.height, rgba(210, 235, 255, 90));
  } else if (stem == "scratches") {
    sheet_canvas c(p);
    for (int i = 0; i < 6; ++i)
      c.line({grain(i, 0, 10) * small_side, 0}, {grain(i, 1, 10) * small_side, static_cast<float>(small_side)}, 1.0f,
             rgba(255, 255, 255, 120));
  } else if (starts(stem, "aurora")) {
    const float band = stem == "aurora_1" ? 0.5f : 0.35f;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const float d = std::abs(static_cast<float>(y) / p.height - band) * 4.0f;
        p.set(x, y, rgba(80, 255, 140, static_cast<int>(200 * std::max(0.0f, 1.0f - d))));
      }
  } else if (stem == "prop_disc") {
    // A spinning propeller: a faint grey blur, denser towards the tips
    // where the blades sweep fastest, with a darker band at the tip.
    rgba_picture disc(2 * small_side, 2 * small_side);
    radial(disc, 0x303030FF, small_side, [](float d, int, int) {
      if (d > 1.0f) return 0.0f;
      const float tip = d > 0.9f ? 0.25f : 0.0f;
      return 0.12f + 0.25f * d + tip;
    });
    return disc;
  } else {  // bird, hail and bug strikes: a splat on the glass
    const std::uint32_t c = stem == "bird_strike" ? 0x8A2A20FF : stem == "hail_strike" ? 0xFFFFFFFF : 0x3A4A20FF;
    radial(p, c, r * 0.6f, [](float d, int x, int y) { return d < 0.5f + 0.5f * grain(x / 4, y / 4, 11) ? 0.9f : 0.0f; });
  }
  return p;
}

// Grain smoothed over blocks of `block` texels, for billows rather than speckle.
float smooth_grain(float x, float y, int block, int seed)
{
  const float u = x / block, v = y / block;
  const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
  const float fu = u - i, fv = v - j;
  const float a = grain(i, j, seed) + (grain(i + 1, j, seed) - grain(i, j, seed)) * fu;
  const float b = grain(i, j + 1, seed) + (grain(i + 1, j + 1, seed) - grain(i, j + 1, seed)) * fu;
  return a + (b - a) * fv;
}

// Cockpit smoke: a 4 x 4 sheet of soft grey puffs, each a few overlapping
// billows of its own shape that fade to nothing before the cell's edge, so
// that no puff bleeds into its neighbour.
rgba_picture smoke_sheet()
{
  constexpr int cells = 4, cell = small_side, billows = 4;
  rgba_picture p(cells * cell, cells * cell);
  const float half = cell / 2.0f;
  for (int cy = 0; cy < cells; ++cy)
    for (int cx = 0; cx < cells; ++cx) {
      const int seed = 40 + cy * cells + cx;
      float bx[billows], by[billows], br[billows];
      for (int k = 0; k < billows; ++k) {
        bx[k] = half + (grain(k, 0, seed) - 0.5f) * 0.5f * half;
        by[k] = half + (grain(k, 1, seed) - 0.5f) * 0.5f * half;
        br[k] = (0.5f + 0.2f * grain(k, 2, seed)) * half;
      }
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          float density = 0.0f;
          for (int k = 0; k < billows; ++k) {
            const float d = std::hypot(x + 0.5f - bx[k], y + 0.5f - by[k]) / br[k];
            density += 0.6f * std::max(0.0f, 1.0f - d * d);
          }
          const float texture = 0.7f + 0.3f * smooth_grain(static_cast<float>(x), static_cast<float>(y), 8, seed);
          const int a = static_cast<int>(220.0f * std::min(density, 1.0f) * texture);
          const int grey = 190 + static_cast<int>(40.0f * smooth_grain(x, y, 16, seed + 100));
          p.set(cx * cell + x, cy * cell + y, rgba(grey, grey, grey, a));
        }
    }
  return p;
}

// The cloud puffs of one level: a 4 x 4 sheet, one column per kind (thin
// wisps, scattered, broken and overcast cloud, ever denser and flatter at
// the base) and one row per variant. Coarser levels have softer billows,
// since each of their puffs stands for a larger piece of cloud.
rgba_picture cloud_sheet(int level)
{
  constexpr int cells = 4, cell = small_side, most_billows = 7;
  rgba_picture p(cells * cell, cells * cell);
  const float half = cell / 2.0f;
  for (int kind = 0; kind < cells; ++kind)
    for (int variant = 0; variant < cells; ++variant) {
      const int seed = 300 + 37 * level + 8 * kind + variant;
      const int billows = 3 + kind + (variant % 2);
      const float spread = 0.55f - 0.06f * kind, density = 0.45f + 0.18f * kind;
      float bx[most_billows], by[most_billows], br[most_billows];
      for (int k = 0; k < billows; ++k) {
        bx[k] = half + (grain(k, 0, seed) - 0.5f) * 2.0f * spread * half;
        // Denser kinds keep their billows above a flatter base.
        by[k] = half + (grain(k, 1, seed) - 0.35f) * (1.0f - 0.15f * kind) * spread * half;
        br[k] = (0.35f + 0.15f * grain(k, 2, seed) + 0.04f * kind) * half;
        if (kind == 0) br[k] *= 0.8f;
      }
      const int block = 4 + level;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          float d = 0.0f;
          for (int k = 0; k < billows; ++k) {
            const float sx = kind == 0 ? 0.6f : 1.0f;  // wisps stretch sideways
            const float e = std::hypot((x + 0.5f - bx[k]) * sx, y + 0.5f - by[k]) / br[k];
            d += density * std::max(0.0f, 1.0f - e * e);
          }
          // Fade to nothing before the cell's edge, so no puff bleeds over.
          const float edge = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
          const float keep = std::clamp((1.0f - edge) * 4.0f, 0.0f, 1.0f);
          const float texture = 0.75f + 0.25f * smooth_grain(static_cast<float>(x), static_cast<float>(y), block, seed);
          const int a = static_cast<int>(255.0f * std::min(d, 1.0f) * texture * keep);
          // Lit tops, slightly greyer undersides.
          const int grey = 255 - static_cast<int>(40.0f * static_cast<float>(y) / cell) -
                           static_cast<int>(15.0f * smooth_grain(x, y, 8, seed + 100));
          p.set(kind * cell + x, variant * cell + y, rgba(grey, grey, std::min(255, grey + 6), a));
        }
    }
  return p;
}

rgba_picture sky(const std::string& stem)
{
  rgba_picture p(small_side, small_side);
  const float r = small_side / 2.0f;
  if (stem == "star") {
    radial(p, 0xFFFFFFFF, r, [](float d, int, int) { return soft(d * 1.5f); });
  } else if (stem == "moon") {
    radial(p, 0xE6E6DCFF, r, [](float d, int, int) { return d < 0.95f ? 1.0f : 0.0f; });
    sheet_canvas c(p);
    c.disc({r * 0.7f, r * 1.2f}, r * 0.2f, 0xB4B4AAFF);
    c.disc({r * 1.3f, r * 0.8f}, r * 0.15f, 0xB4B4AAFF);
  }
  return p;
}

}  // namespace

rgba_picture draw_world_picture(const std::string& path)
{
  const std::string stem = file_stem(path);
  if (starts(path, "runways/asphalt/")) return paved(path, asphalt);
  if (starts(path, "runways/concrete/")) return paved(path, concrete);
  if (starts(path, "runways/") && std::count(path.begin(), path.end(), '/') == 2) return natural(path);
  if (stem == "taxi" || stem == "taxi_LIT") return draw_sign_atlas(stem == "taxi_LIT");
  if (starts(path, "runways/")) return runway_extra(stem);
  if (starts(path, "world/fire/flame")) return flame(stem);
  if (path == "world/fire/fire.png") return forest_fire_frames();
  if (starts(path, "terrain/water/")) return sea(path);
  if (starts(path, "world/maps/")) return map_tile(stem);
  if (stem == "gradient") {
    rgba_picture p(small_side, 4);
    for (int x = 0; x < p.width; ++x) {
      const int g = x * 255 / (p.width - 1);
      p.fill(x, 0, x + 1, p.height, rgba(g, g, g, g));
    }
    return p;
  }
  if (stem == "powerlines") {
    rgba_picture p(small_side, small_side);
    p.fill(0, small_side / 2 - 1, small_side, small_side / 2 + 1, 0x1E1E1EFF);
    return p;
  }
  if (stem == "chute") {
    // A canopy of orange and white gores.
    rgba_picture p(small_side, small_side);
    for (int x = 0; x < p.width; ++x)
      p.fill(x, 0, x + 1, p.height, (x / (small_side / 8)) % 2 == 0 ? 0xF07020FF : 0xF0F0F0FF);
    return p;
  }
  if (starts(path, "world/overlays/") || stem == "fire") return overlay(stem);
  if (stem == "smoke_puff") return smoke_sheet();
  if (starts(stem, "cloud_puff")) return cloud_sheet(stem.back() - '0');
  return sky(stem);
}

}  // namespace world_art
