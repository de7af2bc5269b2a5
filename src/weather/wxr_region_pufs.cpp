/*
 * Works out how cloudy a place is by blending the four grid envelopes around it, layer by layer,
 * and letting noise swell or shrink each layer. A place object finds its grid position once, when
 * it is built; each query then sums the layers, fetches their noise through a small memo and turns
 * the result into ratios and heights. The one-off query goes through a temporary place object, so
 * both routes share the same arithmetic.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "weather/wxr_region.h"

namespace {

constexpr float ground_blend_m = 609.6f;  // 2000 ft
constexpr float layer_fade_m = 152.4f;    // 500 ft

// Sums of one layer over the four grid points around a place.
struct layer_sums {
  float type = 0.0f, base = 0.0f, top = 0.0f, rain = 0.0f, storm = 0.0f;
  bool present = false;
};

// The remainder brings any sum of lattice numbers into the table, and unsigned arithmetic wraps on
// overflow instead of being undefined.
float table(std::uint32_t k) { return randrat[k % static_cast<std::uint32_t>(randrat_size)]; }

// Six octaves of value noise over longitude, altitude and latitude.
float octave_noise(const wxr_region_class& r, float lon, float alt, float lat)
{
  float n = 0.0f;
  for (int k = 0; k < wxr_octaves; ++k) {
    const float x = std::fabs(lon * r.octave_lon_freq[k]);
    const float y = std::fabs(alt * r.octave_alt_freq[k]);
    const float z = std::fabs(lat * r.octave_lat_freq[k]);
    // An octave whose position is infinite or not a number adds nothing; converting such a value
    // to an integer would be undefined.
    if (!std::isfinite(x + y + z)) continue;
    // The remainder stays below 4294967296, the limit of the unsigned type, so the conversion is
    // defined even for huge positions.
    const auto ix = static_cast<std::uint32_t>(std::fmod(x, 4.0e9f)), iy = static_cast<std::uint32_t>(std::fmod(y, 4.0e9f)),
               iz = static_cast<std::uint32_t>(std::fmod(z, 4.0e9f));
    const float fx = x - std::floor(x), fy = y - std::floor(y), fz = z - std::floor(z);
    const std::uint32_t base = 100u * static_cast<std::uint32_t>(r.wxr_seed) + 100u * static_cast<std::uint32_t>(k);
    auto at = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      return table(ix + a + base + (iy + b) * static_cast<std::uint32_t>(ran_nums_03) +
                   (iz + c) * static_cast<std::uint32_t>(ran_nums_06));
    };
    auto lerp = [](float p, float q, float t) { return p + (q - p) * t; };
    const float v = lerp(lerp(lerp(at(0, 0, 0), at(1, 0, 0), fx), lerp(at(0, 1, 0), at(1, 1, 0), fx), fy),
                         lerp(lerp(at(0, 0, 1), at(1, 0, 1), fx), lerp(at(0, 1, 1), at(1, 1, 1), fx), fy), fz);
    // A table value of 0.5 adds nothing, 1 adds the full amplitude and 0 takes it away.
    n += (2.0f * v - 1.0f) * r.octave_amp[k];
  }
  return n;
}

// A fractional power of a negative number is not a number, so the power is taken of the size and
// the sign put back: -0.25 to the power 0.5 gives -0.5.
float signed_pow(float q, float e)
{
  if (q > 0.0f) return std::pow(q, e);
  if (q < 0.0f) return -std::pow(-q, e);
  return 0.0f;
}

}  // namespace

int wxr_region_class::num_pufs_from_region(int kind, float lon, float lat, float alt_msl, float ground_msl,
                                           float* cloud_rat, float* type_rat, float* precip_rat, int* cloud_class,
                                           float* heights, int max_heights) const
{
  return wxr_puf_place(*this, lon, lat)
      .num_pufs(kind, alt_msl, ground_msl, cloud_rat, type_rat, precip_rat, cloud_class, heights, max_heights);
}

// Only a pointer to the region is kept, so the region must outlive this object, and its edges must
// not move while the stored grid position is in use.
wxr_puf_place::wxr_puf_place(const wxr_region_class& region, float lon, float lat)
    : region_(&region), lon_(lon), lat_(lat)
{
  region.grid_coords(lon, lat, fx_, i0_, fz_, j0_);
}

// The set flag tells an empty memo from one made for a middle height of exactly 0.
float wxr_puf_place::layer_noise(int layer, float middle)
{
  noise_memo& m = memo_[layer];
  if (!m.set || m.middle != middle) {
    m.noise = octave_noise(*region_, lon_, middle, lat_);
    m.middle = middle;
    m.set = true;
  }
  return m.noise;
}

int wxr_puf_place::num_pufs(int kind, float alt_msl, float ground_msl, float* cloud_rat, float* type_rat,
                            float* precip_rat, int* cloud_class, float* heights, int max_heights)
{
  const bool ratios = cloud_rat && type_rat && precip_rat;
  if (ratios) *cloud_rat = *type_rat = *precip_rat = 0.0f;
  if (cloud_class) *cloud_class = 0;

  const float fx = fx_, fz = fz_;
  const int i0 = i0_, j0 = j0_;
  layer_sums L[wxr_layers];
  for (int i = i0; i <= i0 + 1; ++i)
    for (int j = j0; j <= j0 + 1; ++j) {
      // Bilinear weight: with fx at 3.25 the points 3 and 4 count 0.75 and 0.25 along longitude,
      // and the four products sum to 1.
      const float w = (1.0f - std::fabs(fx - static_cast<float>(i))) * (1.0f - std::fabs(fz - static_cast<float>(j)));
      const wxr_envelope_class& e = region_->wxr_grid[i][j];
      for (int l = 0; l < wxr_layers; ++l) {
        if (!(e.cloud_type[l] > 0.01f)) continue;
        if (kind == wxr_puf_point && !(e.cloud_base_msl_m[l] < alt_msl && alt_msl < e.cloud_tops_msl_m[l])) continue;
        L[l].type += w * e.cloud_type[l];
        L[l].base += w * e.cloud_base_msl_m[l];
        L[l].top += w * e.cloud_tops_msl_m[l];
        L[l].rain += w * e.rain_percent;
        L[l].storm += w * e.thunderstorm_percent;
        L[l].present = true;
      }
    }
  // A column folds its layers into the first by taking maxima, and marks it present even under a
  // clear sky, so it has one height to report.
  if (kind == wxr_puf_column) {
    for (int l = 1; l < wxr_layers; ++l) {
      L[0].type = std::max(L[0].type, L[l].type);
      L[0].base = std::max(L[0].base, L[l].base);
      L[0].top = std::max(L[0].top, L[l].top);
      L[0].rain = std::max(L[0].rain, L[l].rain);
      L[0].storm = std::max(L[0].storm, L[l].storm);
      L[l].present = false;
    }
    L[0].present = true;
  } else if (std::none_of(std::begin(L), std::end(L), [](const layer_sums& s) { return s.present; })) {
    return 0;
  }

  int count = 0;
  auto append = [&](float v) {
    if (count >= max_heights || !heights) {
      __MACIBM_alert(0, "Trying to get get too many puffs from wxr-finder!",
                     kind == wxr_puf_column ? "ct_radar" : "ct_place", "", "", t_crash, "weather/wxr_master/wxr_region",
                     __LINE__);
      return;
    }
    heights[count++] = v;
  };
  for (int l = 0; l < wxr_layers; ++l) {
    const layer_sums& s = L[l];
    if (!s.present) continue;
    const float T = s.type, B = s.base, P = s.top, R = s.rain, S = s.storm;
    const float n = layer_noise(l, (B + P) / 2.0f);
    // With no noise, rain or storm, type 6 gives q = 0.5 and d about 0.71, while type 1 gives q =
    // -0.5 and a negative d.
    const float q = (n / 2.0f - 0.5f) + (T - 1.0f) / 5.0f + 0.25f * S + 0.25f * R;
    const float d = signed_pow(q, S + 0.5f);
    const float m = (B + P) / 2.0f;
    // Storms pull the centre toward the base: for a layer from 1000 to 3000 it is 2000 without
    // storm and 1100 at full storm.
    const float mc = m + ((0.95f * B + 0.05f * P) - m) * S;
    const float top = mc + d * (P - mc);
    const float base = mc + d * (B - mc);
    // A base on the ground stays there, one 304.8 m above it is drawn halfway down, and from 609.6
    // m up the clamp leaves it alone.
    float base_g = base + (ground_msl - base) * (1.0f - (B - ground_msl) / ground_blend_m);
    base_g = std::clamp(base_g, std::min(base, ground_msl), std::max(base, ground_msl));
    float dd = d;
    if (kind == wxr_puf_column) {
      append((base_g + top) / 2.0f);
    } else if (kind == wxr_puf_layers) {
      if (base_g < top) {
        append(base_g);
        append(top);
      } else {
        dd = 0.0f;
      }
    } else {
      dd = alt_msl >= base_g && alt_msl <= top ? d * std::clamp((alt_msl - base_g) / layer_fade_m, 0.0f, 1.0f) *
                                                     std::clamp((top - alt_msl) / layer_fade_m, 0.0f, 1.0f)
                                               : 0.0f;
    }
    if (ratios) {
      *cloud_rat = std::clamp(dd, 0.0f, 1.0f);
      *type_rat = std::clamp(T * dd / 6.0f, 0.0f, 1.0f);
      *precip_rat = std::clamp(1.5f * (S + R) * (dd - 0.5f), 0.0f, 1.0f);
    }
    if (cloud_class) *cloud_class = std::clamp(static_cast<int>(std::lround(T)), 0, 6);
  }
  return count;
}
