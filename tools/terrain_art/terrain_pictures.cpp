/*
 * Computes each ground texture from a function of u and v, and lists those functions beside their
 * file names. A draw function hands paint a shader, which typically blends two colours by
 * tile_noise and packs the result; normals runs a height function through the same paint loop.
 * Noise periods and pattern counts are whole numbers per picture, which is what lets opposite
 * edges meet. Rock and sand keep their noise at namespace scope so that the colour picture and the
 * normal map read the same relief.
 */
#include "terrain_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tile_noise.h"

namespace terrain_art {

namespace {

constexpr int ground_side = 256;
constexpr int detail_side = 128;

struct colour {
  float r, g, b;
};

// Clamping t lets callers stretch noise past 0 and 1 to gain contrast; the excess settles on the
// plain end colours.
colour mix(colour a, colour b, float t)
{
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Red lands in the top byte and alpha in the lowest. Adding 0.5 before the cast rounds to nearest,
// so 0.5 becomes 127.5 + 0.5 = 128.
std::uint32_t pack(colour c, float alpha = 1.0f)
{
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(alpha);
}

// Calls shade(u, v) for every pixel centre of a side x side picture.
rgba_picture paint(int side, const std::function<std::uint32_t(float, float)>& shade)
{
  rgba_picture p(side, side);
  // Sampling at pixel centres keeps u and v strictly between 0 and 1. At side 256 the largest is
  // 255.5 / 256, so a cast such as u * 4 gives at most 3 and stays inside the tables indexed from
  // it.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      p.set(x, y, shade((static_cast<float>(x) + 0.5f) / static_cast<float>(side),
                        (static_cast<float>(y) + 0.5f) / static_cast<float>(side)));
  return p;
}

// A tangent-space normal map of a tileable height function.
rgba_picture normals(int side, float strength, const std::function<float(float, float)>& height)
{
  const float d = 1.0f / static_cast<float>(side);
  return paint(side, [&](float u, float v) {
    // Differences the neighbours one pixel to each side, wrapped round the picture so the relief
    // has no seam. The added 1 keeps fmod's argument positive: in the first column u - d is -0.5 /
    // side, which becomes the last column's centre. The difference is not divided by the pixel
    // spacing, so the same strength looks flatter at a larger side.
    const float dx = (height(std::fmod(u + d, 1.0f), v) - height(std::fmod(u - d + 1.0f, 1.0f), v)) * strength;
    const float dy = (height(u, std::fmod(v + d, 1.0f)) - height(u, std::fmod(v - d + 1.0f, 1.0f))) * strength;
    const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
    // Flat ground packs to 128, 128, 255. Red falls where the height rises with u, while green
    // rises where it rises with v.
    return pack({0.5f - 0.5f * dx / len, 0.5f + 0.5f * dy / len, 0.5f + 0.5f / len});
  });
}

// Grass: tufts of light and dark green over broad tonal patches.
rgba_picture grass_with(colour dark, colour light, std::uint32_t seed)
{
  const tile_noise broad(seed, 4), fine(seed + 1, 32);
  return paint(ground_side, [&](float u, float v) {
    const float t = 0.65f * broad.fbm(u, v, 3) + 0.35f * fine.fbm(u, v, 2);
    // Noise of 0.3 or less is fully dark, and about 0.86 or more is fully light.
    return pack(mix(dark, light, (t - 0.3f) * 1.8f));
  });
}

rgba_picture grass() { return grass_with({0.20f, 0.33f, 0.12f}, {0.42f, 0.55f, 0.22f}, 11); }
rgba_picture grass_dry() { return grass_with({0.42f, 0.40f, 0.20f}, {0.66f, 0.60f, 0.36f}, 12); }

// Fields: a patchwork of crops, each field ploughed in furrows of its own
// direction, with darker hedges between them.
rgba_picture farmland()
{
  const tile_noise tone(21, 8);
  const colour crops[] = {{0.45f, 0.36f, 0.22f}, {0.52f, 0.55f, 0.25f}, {0.30f, 0.45f, 0.18f}, {0.62f, 0.55f, 0.32f}};
  return paint(ground_side, [&](float u, float v) {
    const int fx = static_cast<int>(u * 4.0f), fy = static_cast<int>(v * 4.0f);
    // In the 4 x 4 grid each row and column gets all four crops once, so neighbours differ, also
    // across the picture's edge. Both factors are odd, so the parity that sets the furrow
    // direction alternates between neighbours as well.
    const int field = (fx * 7 + fy * 13) % 4;
    const float lu = u * 4.0f - static_cast<float>(fx), lv = v * 4.0f - static_cast<float>(fy);
    const float edge = std::min(std::min(lu, 1.0f - lu), std::min(lv, 1.0f - lv));
    const float along = (field % 2 == 0) ? lu : lv;
    // Sixteen whole waves per field make each furrow 4 pixels wide.
    const float furrow = 0.5f + 0.5f * std::sin(along * 2.0f * 3.14159265f * 16.0f);
    colour c = mix(crops[field], {0.0f, 0.0f, 0.0f}, 0.25f * furrow);
    // The distance is in field widths of 64 pixels, so 0.03 darkens two pixels on each side of a
    // border.
    c = mix(c, {0.15f, 0.25f, 0.10f}, edge < 0.03f ? 0.8f : 0.0f);
    return pack(mix(c, {1.0f, 1.0f, 1.0f}, 0.15f * (tone.fbm(u, v, 3) - 0.5f)));
  });
}

float furrow_height(float u, float v)
{
  // Grid, parity and wave count must match farmland, or the relief will not lie on the painted
  // furrows. Taking the sum modulo 2 directly gives the same parity as field there.
  const int fx = static_cast<int>(u * 4.0f), fy = static_cast<int>(v * 4.0f);
  const float along = ((fx * 7 + fy * 13) % 2 == 0) ? u * 4.0f - static_cast<float>(fx) : v * 4.0f - static_cast<float>(fy);
  return 0.5f + 0.5f * std::sin(along * 2.0f * 3.14159265f * 16.0f);
}

const tile_noise rock_noise(31, 8);
float rock_height(float u, float v) { return rock_noise.fbm(u, v, 5); }

// Rock: grey stone with cracks where the noise folds.
rgba_picture rock_with(colour dark, colour light)
{
  const tile_noise crack(33, 16);
  return paint(ground_side, [&](float u, float v) {
    const float h = rock_height(u, v);
    // Noise between 0.48 and 0.52 counts as a crack, which traces thin lines where it crosses its
    // middle value.
    const float c = std::abs(crack.fbm(u, v, 2) - 0.5f);
    colour col = mix(dark, light, (h - 0.25f) * 2.0f);
    return pack(mix(col, {0.12f, 0.12f, 0.12f}, c < 0.02f ? 0.7f : 0.0f));
  });
}
rgba_picture rock_gray() { return rock_with({0.33f, 0.32f, 0.31f}, {0.62f, 0.60f, 0.58f}); }
rgba_picture rock_cliff() { return rock_with({0.28f, 0.25f, 0.22f}, {0.52f, 0.47f, 0.42f}); }
rgba_picture rock_normals() { return normals(ground_side, 6.0f, rock_height); }

const tile_noise sand_noise(41, 4);
float sand_height(float u, float v)
{
  // The noise shifts v by up to 0.08, nearly two of the 24 ripples, so the crests bend. The count
  // has to stay whole for top and bottom to meet.
  return 0.5f + 0.5f * std::sin((v + 0.08f * sand_noise.fbm(u, v, 2)) * 2.0f * 3.14159265f * 24.0f);
}

// Sand: pale, wind-rippled.
rgba_picture sand()
{
  const tile_noise grain(42, 64);
  return paint(ground_side, [&](float u, float v) {
    // The weights add up to 1, and the ripple term is the height used by sand_normals, so the
    // shading follows the bumps.
    const float t = 0.6f * sand_noise.fbm(u, v, 3) + 0.15f * sand_height(u, v) + 0.25f * grain.at(u, v);
    return pack(mix({0.70f, 0.62f, 0.45f}, {0.90f, 0.84f, 0.66f}, t));
  });
}
rgba_picture sand_normals() { return normals(ground_side, 2.0f, sand_height); }

// Snow: near-white with blue shadows in the drifts.
rgba_picture snow()
{
  const tile_noise drift(51, 4);
  return paint(ground_side, [&](float u, float v) {
    return pack(mix({0.78f, 0.82f, 0.90f}, {0.97f, 0.98f, 1.0f}, drift.fbm(u, v, 4) * 1.4f - 0.1f));
  });
}

// Town: a street grid around blocks of roofs and yards.
rgba_picture urban()
{
  const tile_noise tone(61, 16);
  return paint(ground_side, [&](float u, float v) {
    const float bu = u * 8.0f, bv = v * 8.0f;
    const float lu = bu - std::floor(bu), lv = bv - std::floor(bv);
    // Only the low side of each block carries a street, 4 of its 32 pixels, since the next block
    // supplies the other side.
    if (lu < 0.12f || lv < 0.12f) return pack({0.30f, 0.30f, 0.31f});  // streets
    const int block = static_cast<int>(bu) * 3 + static_cast<int>(bv) * 5;
    // Numbers a 3 x 3 grid of lots, shifted per block so that roofs vary. The middle lot of block
    // (1, 0) is 1 + 3 + 3 = 7, which picks roofs[3].
    const int lot = static_cast<int>(lu * 3.0f) + static_cast<int>(lv * 3.0f) * 3 + block;
    const colour roofs[] = {{0.55f, 0.30f, 0.25f}, {0.45f, 0.45f, 0.47f}, {0.62f, 0.58f, 0.52f}, {0.30f, 0.42f, 0.22f}};
    return pack(mix(roofs[lot % 4], {0.0f, 0.0f, 0.0f}, 0.3f * tone.at(u, v)));
  });
}

// Street lights at night: warm points along the streets, dark elsewhere.
rgba_picture urban_lit()
{
  return paint(ground_side, [&](float u, float v) {
    const float bu = u * 8.0f, bv = v * 8.0f;
    const float lu = bu - std::floor(bu), lv = bv - std::floor(bv);
    // The 8 blocks and the 0.12 width repeat those in urban; change them together, or the lights
    // leave the streets.
    const bool street = lu < 0.12f || lv < 0.12f;
    // The sum grows by a quarter per pixel, so two of every four pixels along a street are lit.
    const float spot = std::fmod(u * 64.0f + v * 64.0f, 1.0f);
    const float a = street && spot < 0.3f ? 1.0f : 0.0f;
    return pack({1.0f * a, 0.85f * a, 0.55f * a}, a);
  });
}

// Forest floor: needles and leaf litter, dark and mottled.
rgba_picture forest_floor()
{
  const tile_noise litter(71, 8), needles(72, 64);
  return paint(ground_side, [&](float u, float v) {
    const float t = 0.7f * litter.fbm(u, v, 4) + 0.3f * needles.at(u, v);
    return pack(mix({0.14f, 0.16f, 0.08f}, {0.38f, 0.32f, 0.18f}, (t - 0.25f) * 1.6f));
  });
}

// Water seen from above: deep blue with lighter swells.
rgba_picture water()
{
  const tile_noise swell(81, 8);
  return paint(ground_side, [&](float u, float v) {
    return pack(mix({0.06f, 0.18f, 0.32f}, {0.16f, 0.34f, 0.48f}, swell.fbm(u, v, 3) * 1.5f - 0.3f));
  });
}

// Grey detail noise around the middle grey, for detail decals.
rgba_picture detail_with(std::uint32_t seed, int period, colour tint)
{
  const tile_noise n(seed, period);
  return paint(detail_side, [&](float u, float v) {
    const float t = n.fbm(u, v, 3);
    // One noise value drives both tone and opacity: the darkest spots have 60% of the tint at
    // alpha 0.3, the lightest the full tint at alpha 1.
    return pack(mix({tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f}, tint, t), 0.3f + 0.7f * t);
  });
}
rgba_picture detail_noise() { return detail_with(91, 8, {0.8f, 0.8f, 0.8f}); }
rgba_picture detail_grass() { return detail_with(92, 16, {0.55f, 0.75f, 0.40f}); }
rgba_picture detail_asphalt() { return detail_with(93, 32, {0.45f, 0.45f, 0.47f}); }
rgba_picture detail_concrete() { return detail_with(94, 16, {0.80f, 0.78f, 0.74f}); }
rgba_picture detail_dirt() { return detail_with(95, 8, {0.60f, 0.48f, 0.32f}); }
rgba_picture detail_gravel() { return detail_with(96, 32, {0.62f, 0.60f, 0.56f}); }
rgba_picture detail_snow() { return detail_with(97, 8, {0.95f, 0.96f, 1.0f}); }

}  // namespace

const std::vector<picture_job>& pictures()
{
  // Built on the first call and kept until exit, so the returned reference stays valid. Entries
  // hold plain function pointers, so a lambda used here cannot capture anything.
  static const std::vector<picture_job> all = {
      {"terrain/grass.png", grass},
      {"terrain/grass_dry.png", grass_dry},
      {"terrain/farmland.png", farmland},
      {"terrain/farmland_nrm.png", [] { return normals(ground_side, 1.5f, furrow_height); }},
      {"terrain/rock_gray.png", rock_gray},
      {"terrain/rock_gray_nrm.png", rock_normals},
      {"terrain/rock_cliff.png", rock_cliff},
      {"terrain/sand.png", sand},
      {"terrain/sand_nrm.png", sand_normals},
      {"terrain/snow.png", snow},
      {"terrain/urban.png", urban},
      {"terrain/urban_lit.png", urban_lit},
      {"terrain/forest_floor.png", forest_floor},
      {"terrain/water.png", water},
      {"terrain/detail_noise.png", detail_noise},
      {"decals/detail_grass.png", detail_grass},
      {"decals/detail_asphalt.png", detail_asphalt},
      {"decals/detail_concrete.png", detail_concrete},
      {"decals/detail_dirt.png", detail_dirt},
      {"decals/detail_gravel.png", detail_gravel},
      {"decals/detail_snow.png", detail_snow},
  };
  return all;
}

}  // namespace terrain_art
