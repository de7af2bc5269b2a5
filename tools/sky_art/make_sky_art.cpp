// Draws the sky pictures of "Resources/bitmaps/skycolors/" from a
// single-scattering model of the air: for each of the ten weather and
// altitude conditions, and for Mars, the colour picture the sky code turns
// into its tables (dome frames over the sun's elevation, the light, glare
// and water colours along the time axis, the cloud-puff colour tables), the
// sun and moon glow atlas, and the thirteen water reflection sources.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "png_write.h"
#include "sky_model.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The picture layout the sky code reads, rows counted from the bottom.
constexpr int pic_w = 256, pic_h = 640;
constexpr int puff_rows = 128, puff_cols = 128;
constexpr int frame_rows = 32, frame_cols = 128, frame_count = 16;
constexpr int time_first_row = 128, time_columns = 512;
constexpr int col_sun_amb = 131, col_sun_dir = 136, col_sun_glare = 141, col_mon_glare = 146, col_water = 151,
              col_cloud_dark = 156, col_cloud_light = 161, col_mon_amb = 166;
// The dome rows cover this much of the sky above the horizon, degrees.
constexpr double dome_span_deg = 30.0;
// Radiance to picture brightness, and the gamma the picture is stored in.
constexpr double exposure = 26.0;
constexpr double store_gamma = 2.2;
// The light colours are read as display values that the sky code raises
// to the display gamma.
constexpr double light_gamma = 2.5;

struct condition {
  const char* file;
  atmosphere air;
  double cloud;     // 0 clear, 1 a closed deck hides the sky
  rgb3 cloud_tint;  // the deck's colour under full daylight
  double glow_haze; // how far the sun's glow spreads
  rgb3 grade = {1.0, 1.0, 1.0};  // the painter's final tint of the sky
};

atmosphere earth_air(double mie_scale, double height_m)
{
  atmosphere a;
  for (double& m : a.mie) m *= mie_scale;
  a.observer_height = height_m;
  return a;
}

atmosphere mars_air()
{
  atmosphere a;
  a.planet_radius = 3389.5e3;
  a.top_radius = a.planet_radius + 80e3;
  a.rayleigh = {0.12e-6, 0.28e-6, 0.68e-6};
  a.rayleigh_height = 11100.0;
  // Fine red dust: it scatters red best and swallows blue.
  a.mie = {3.0e-6, 1.9e-6, 1.0e-6};
  a.mie_height = 11100.0;
  a.mie_absorb = 1.6;
  a.mie_g = 0.65;
  a.dust_absorb = {0.0, 2.5e-6, 6.0e-6};
  return a;
}

const condition conditions[] = {
    {"socked.png", earth_air(60.0, 2.0), 0.9, {0.62, 0.63, 0.64}, 1.0},
    {"foggy.png", earth_air(25.0, 2.0), 0.65, {0.70, 0.71, 0.73}, 0.8},
    {"hazy.png", earth_air(6.0, 2.0), 0.15, {0.80, 0.80, 0.80}, 0.5},
    {"clean.png", earth_air(1.1, 2.0), 0.0, {1, 1, 1}, 0.25},
    {"mount.png", earth_air(0.45, 2.0), 0.0, {1, 1, 1}, 0.15},
    {"hialt.png", earth_air(0.7, 12000.0), 0.0, {1, 1, 1}, 0.1},
    {"orbit.png", earth_air(0.7, 75000.0), 0.0, {1, 1, 1}, 0.0},
    // The overcast set still lets the blue through its gaps; stratus is closed.
    {"ocast.png", earth_air(3.0, 2.0), 0.7, {0.64, 0.73, 0.90}, 0.6},
    {"stratus.png", earth_air(3.0, 2.0), 1.0, {0.56, 0.61, 0.70}, 0.6},
    {"snowy.png", earth_air(4.0, 2.0), 1.0, {0.80, 0.82, 0.86}, 0.8},
    // Dust hangs high over Mars and turns its day sky butterscotch.
    {"mars.png", mars_air(), 0.0, {1, 1, 1}, 0.4, {1.22, 0.96, 0.72}},
};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double a, double b, double v)
{
  const double t = clamp01((v - a) / (b - a));
  return t * t * (3.0 - 2.0 * t);
}

std::uint32_t pack(const rgb3& c, double alpha = 1.0)
{
  auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(255.0 * clamp01(v))); };
  return byte(c[0]) << 24 | byte(c[1]) << 16 | byte(c[2]) << 8 | byte(alpha);
}

// Radiance to stored brightness.
rgb3 develop(const rgb3& radiance)
{
  rgb3 c{};
  // The faint glow of the night sky itself stays when the sun is gone.
  constexpr double night_glow[3] = {0.000006, 0.00001, 0.00002};
  for (int i = 0; i < 3; ++i)
    c[i] = std::pow(1.0 - std::exp(-(radiance[i] + night_glow[i]) * exposure), 1.0 / store_gamma);
  return c;
}

rgb3 mix(const rgb3& a, const rgb3& b, double t)
{
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

rgb3 scale(const rgb3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }

// How much daylight falls through a cloud deck with the sun at sun_deg.
double daylight(double sun_deg) { return smooth(-8.0, 10.0, sun_deg) * 0.9 + 0.02 * smooth(-8.0, 0.0, sun_deg); }

// The sky seen at elevation view_deg, azimuth az_deg from the sun.
rgb3 sky_colour(const condition& k, double view_deg, double az_deg, double sun_deg)
{
  rgb3 clear = develop(sky_radiance(k.air, view_deg, az_deg, sun_deg));
  for (int i = 0; i < 3; ++i) clear[i] = std::min(1.0, clear[i] * k.grade[i]);
  if (k.cloud <= 0.0) return clear;
  // A deck is brighter toward the sun and toward the zenith.
  const double toward = 0.5 + 0.5 * std::cos(az_deg * pi / 180.0);
  const double lit = daylight(sun_deg) * (0.85 + 0.1 * toward + 0.05 * view_deg / 90.0);
  rgb3 deck = scale(k.cloud_tint, lit);
  // A low sun reddens the underside: little by day, most at dusk.
  const rgb3 t = sun_transmittance(k.air, std::max(sun_deg, 0.5));
  const double t_max = std::max({t[0], t[1], t[2], 1e-6});
  const double redden = 0.2 + 0.6 * (1.0 - smooth(-2.0, 10.0, sun_deg));
  for (int i = 0; i < 3; ++i) deck[i] *= 1.0 - redden + redden * t[i] / t_max;
  return mix(clear, deck, k.cloud);
}

// Sun elevation of a time column: the morning climbs from -8 to +8 degrees
// over columns 0 to 256, the evening falls back over 255 to 511.
double column_elevation(int p) { return p <= 256 ? -8.0 + p / 16.0 : 8.0 - (p - 255) / 16.0; }
// The axis ends at +8 degrees, where the sky code takes full day: the
// model's sun climbs on from there so that the middle of the axis shows a
// high sun.
double model_elevation(double e) { return e <= 4.0 ? e : 4.0 + (e - 4.0) * (e - 4.0) * 2.25; }
// Sun elevation of a dome frame: frames 0 to 7 climb from -8 to +8 degrees,
// 8 to 15 mirror them.
double frame_elevation(int f)
{
  const int k = f < 8 ? f : 15 - f;
  return model_elevation(-8.0 + 16.0 * k / 7.0);
}

// The mean sky colour over the dome, the ambient light it gives.
rgb3 ambient_colour(const condition& k, double sun_deg)
{
  rgb3 sum{};
  int n = 0;
  for (double e = 10.0; e < 90.0; e += 20.0)
    for (double a = 0.0; a < 360.0; a += 45.0) {
      const rgb3 r = sky_radiance(k.air, e, a, sun_deg);
      for (int i = 0; i < 3; ++i) sum[i] += r[i];
      ++n;
    }
  rgb3 c = develop(scale(sum, 1.0 / n * 2.0));
  if (k.cloud > 0.0) c = mix(c, scale(k.cloud_tint, daylight(sun_deg)), k.cloud);
  return c;
}

rgb3 sun_light(const condition& k, double sun_deg)
{
  const rgb3 t = sun_transmittance(k.air, std::max(sun_deg, 0.0));
  const double up = smooth(-1.5, 2.0, sun_deg);
  rgb3 c{};
  for (int i = 0; i < 3; ++i) c[i] = std::pow(clamp01(t[i] * up * (1.0 - 0.9 * k.cloud)), 1.0 / light_gamma);
  return c;
}

rgb3 sun_glare(const condition& k, double sun_deg)
{
  const rgb3 t = sun_transmittance(k.air, std::max(sun_deg, 0.3));
  const double t_max = std::max({t[0], t[1], t[2], 1e-6});
  const double up = smooth(-2.0, 1.0, sun_deg);
  return {t[0] / t_max * up, t[1] / t_max * up, t[2] / t_max * up};
}

void draw_condition(const condition& k, const std::filesystem::path& file)
{
  rgba_picture pic(pic_w, pic_h);
  pic.fill(0, 0, pic_w, pic_h, 0x000000FFu);
  auto put = [&](int x, int row_from_bottom, const rgb3& c) { pic.set(x, pic_h - 1 - row_from_bottom, pack(c)); };

  // Dome frames; the sky is mirror-symmetric about the sun's azimuth.
  for (int f = 0; f < frame_count; ++f) {
    const double sun = frame_elevation(f);
    for (int m = 0; m < frame_rows; ++m) {
      const double view = dome_span_deg * m / (frame_rows - 1);
      for (int c = frame_cols / 2; c < frame_cols; ++c) {
        const double az = (static_cast<double>(c) / frame_cols - 0.5) * 360.0;
        const rgb3 col = sky_colour(k, view, az, sun);
        put(c, time_first_row + frame_rows * f + m, col);
        put(frame_cols - c, time_first_row + frame_rows * f + m, col);
      }
      put(0, time_first_row + frame_rows * f + m, sky_colour(k, view, -180.0, sun));
    }
  }

  // The time axis: one sample per row.
  const rgb3 moon_glare{0.82, 0.86, 1.0};
  const rgb3 moon_ambient{0.13, 0.15, 0.24};
  for (int p = 0; p < time_columns; ++p) {
    const double sun = model_elevation(column_elevation(p));
    const int row = time_first_row + p;
    const double day = smooth(-8.0, 4.0, sun);
    rgb3 amb = ambient_colour(k, sun);
    for (double& v : amb) v = std::min(1.0, v * 1.25);
    put(col_sun_amb, row, amb);
    put(col_sun_dir, row, sun_light(k, sun));
    put(col_sun_glare, row, sun_glare(k, sun));
    put(col_mon_glare, row, scale(moon_glare, 1.0 - 0.6 * day));
    const rgb3 water = {0.05 + 0.12 * day, 0.10 + 0.22 * day, 0.16 + 0.26 * day};
    put(col_water, row, mix(water, scale(k.cloud_tint, 0.35 * day + 0.05), 0.5 * k.cloud));
    put(col_cloud_dark, row, scale(k.cloud_tint, 0.55 * day + 0.03));
    put(col_cloud_light, row, scale(k.cloud_tint, 0.95 * day + 0.05));
    put(col_mon_amb, row, scale(moon_ambient, 1.0 - 0.8 * day));
  }

  // Puff colours: rows over the sun's elevation (-8 to +8 degrees), columns
  // from the side away from the sun to the side facing it.
  for (int r = 0; r < puff_rows; ++r) {
    const double sun = model_elevation(-8.0 + 16.0 * r / (puff_rows - 1));
    const rgb3 amb = ambient_colour(k, sun);
    const rgb3 dir = sun_light(k, sun);
    for (int c = 0; c < puff_cols; ++c) {
      const double toward = static_cast<double>(c) / (puff_cols - 1);
      put(c, r, scale(amb, 0.55 + 0.25 * toward));
      put(puff_cols + c, r, scale(dir, 0.6 + 0.4 * toward));
    }
  }
  write_png(file.string(), pic);
}

// The glow atlas: a 4 x 4 grid of cells (element 8 takes the 2 x 2 block
// at the bottom left), white with the glow's strength in alpha.
struct glow_cell {
  double s1, t1, d;
  int shape;
};
const glow_cell glow_cells[] = {
    {0, 0.75, 0.25, 0},  {0.25, 0.75, 0.25, 1}, {0.5, 0.75, 0.25, 2}, {0.75, 0.75, 0.25, 3},
    {0, 0.5, 0.25, 4},   {0.25, 0.5, 0.25, 5},  {0.5, 0.5, 0.25, 6},  {0.75, 0.5, 0.25, 7},
    {0, 0, 0.5, 8},      {0.5, 0.25, 0.25, 9},  {0.75, 0.25, 0.25, 10}, {0.5, 0, 0.25, 11},
    {0.75, 0, 0.25, 12},
};

// Strength of glow shape n at (x, y), each -1..1 across its cell.
double glow_shape(int n, double x, double y, double haze)
{
  const double r2 = x * x + y * y, r = std::sqrt(r2);
  const double w = 1.0 + 1.5 * haze;
  const double edge = clamp01((1.0 - r) * 6.0);  // nothing reaches the cell's edge
  switch (n) {
    case 0: return std::exp(-(x * x / (0.45 * w) + y * y / (0.03 * w))) * edge;  // horizon band
    case 1: return std::exp(-r2 / (0.30 * w)) * edge;
    case 2: return std::exp(-r2 / (0.12 * w)) * edge;
    case 3: return std::exp(-r2 / (0.05 * w)) * edge;
    case 4: return 0.7 * std::exp(-r2 / (0.2 * w)) * edge;  // moon halo
    case 5: return smooth(0.42, 0.36, r);                   // sun disc
    case 6: return smooth(0.30, 0.18, r);
    case 7: return 0.8 * smooth(0.5, 0.3, r);
    case 8: return std::exp(-r2 / (0.25 * w)) * (1.0 - std::min(1.0, r)) * edge;
    case 9: return 0.6 * std::exp(-std::pow(r - 0.55, 2.0) / 0.01) * edge;  // ring
    case 10: return std::exp(-r2 / (0.06 * w)) * edge;
    default: {  // rays
      const double a = std::atan2(y, x);
      const double spikes = std::pow(std::fabs(std::cos(3.0 * a)), 24.0) + std::pow(std::fabs(std::cos(2.0 * a)), 60.0);
      return clamp01((spikes * 0.8 + 0.3 * std::exp(-r2 / 0.02)) * std::max(0.0, 1.0 - r)) * edge;
    }
  }
}

void draw_glow(const condition& k, const std::filesystem::path& file)
{
  constexpr int side = 256;
  rgba_picture pic(side, side);
  for (const glow_cell& g : glow_cells) {
    const int x0 = static_cast<int>(g.s1 * side), r0 = static_cast<int>(g.t1 * side);
    const int n = static_cast<int>(g.d * side);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const double x = (i + 0.5) / n * 2.0 - 1.0, y = (j + 0.5) / n * 2.0 - 1.0;
        const double a = clamp01(glow_shape(g.shape, x, y, k.glow_haze));
        pic.set(x0 + i, side - 1 - (r0 + j), pack({1.0, 1.0, 1.0}, a));
      }
  }
  write_png(file.string(), pic);
}

// A water reflection source: the sky seen in the water, horizon at the
// bottom, with the body's glitter where its light meets the eye.
struct reflection {
  const char* file;
  int set;         // condition whose sky it shows
  double sun_deg;  // the sun's elevation, or below -8 for a night sky
  double moon_deg; // the moon's elevation when it makes the glitter, else none
};
const reflection reflections[] = {
    {"night.png", 4, -12, -90},       {"sun_ovc.png", 7, 30, -90},     {"sun_stratus.png", 8, 30, -90},
    {"sun_snowy.png", 9, 30, -90},    {"sun-7-5.png", 4, -6, -90},     {"sun-5-3.png", 4, -4, -90},
    {"sun-3+2.png", 4, -0.5, -90},    {"sun+2+8.png", 4, 5, -90},      {"sun+8+30.png", 3, 19, -90},
    {"sun+30+90.png", 3, 60, -90},    {"moon_lo.png", 4, -12, 3},      {"moon_mid.png", 4, -12, 20},
    {"moon_hi.png", 4, -12, 50},
};

void draw_reflection(const reflection& r, const std::filesystem::path& file)
{
  constexpr int side = 128;
  const condition& k = conditions[r.set];
  rgba_picture pic(side, side);
  const double sun = std::max(r.sun_deg, -8.0);
  for (int y = 0; y < side; ++y) {
    const double view = 90.0 * (side - 1 - y) / (side - 1);
    for (int x = 0; x < side; ++x) {
      const double az = (x + 0.5) / side * 180.0 - 90.0;
      rgb3 c = sky_colour(k, view, az, sun);
      if (r.sun_deg < -8.0) c = scale(c, 0.3);
      const double body = r.moon_deg > -90.0 ? r.moon_deg : r.sun_deg;
      if (body > -2.0 && k.cloud < 1.0) {
        const double d2 = (az * az + (view - body) * (view - body)) / 9.0;
        const double glint = std::exp(-d2) * (r.moon_deg > -90.0 ? 0.6 : 1.0);
        const rgb3 tint = r.moon_deg > -90.0 ? rgb3{0.8, 0.85, 1.0} : sun_glare(k, body);
        for (int i = 0; i < 3; ++i) c[i] = clamp01(c[i] + glint * tint[i]);
      }
      pic.set(x, y, pack(c));
    }
  }
  write_png(file.string(), pic);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_sky_art <install folder> [stamp]\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Resources/bitmaps/skycolors";
  std::filesystem::create_directories(dir / "reflections");
  for (const condition& k : conditions) {
    draw_condition(k, dir / (std::string("sky_colors_") + k.file));
    draw_glow(k, dir / (std::string("sun_glow_") + k.file));
  }
  for (const reflection& r : reflections) draw_reflection(r, dir / "reflections" / r.file);
  if (argc > 2) std::fclose(std::fopen(argv[2], "w"));
  return 0;
}
