/*
 * Fills the colour table with its defaults and derives the two image ramps from the screen gamma.
 * Construction sends the default colours through col_assign, then builds both ramps, then loads
 * the rainbow spectrum. Writing gamma later leaves the ramps on the old curve until rebuild_gamma
 * runs, so the two steps belong together.
 */
#include "world/colr.h"

#include <cmath>

// Constructed during static initialisation, in no fixed order against the globals of other source
// files, so their constructors can't rely on its contents.
colr_class colr;

namespace {

// The colour of each slot before anything rewrites it.
constexpr float default_rgb[colr_count][3] = {
    {1.0f, 1.0f, 1.0f}, {1.0f, 0.2f, 0.2f}, {1.0f, 1.0f, 0.2f}, {0.7f, 0.7f, 0.7f},  // 0
    {0.8f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, {0.2f, 0.0f, 0.0f},  // 4
    {1.0f, 0.8f, 0.2f}, {0.1f, 0.1f, 0.1f}, {0.0f, 0.8f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 8
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.4f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.4f, 0.4f, 1.0f},  // 12
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.6f}, {0.5f, 0.55f, 0.6f}, {0.2f, 0.2f, 0.25f},  // 16
    {0.9f, 0.9f, 0.9f}, {0.8f, 0.1f, 0.1f}, {0.88f, 0.88f, 1.0f}, {0.84f, 0.75f, 0.63f},  // 20
    {0.9f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f}, {0.0f, 0.0f, 0.0f}, {0.9f, 0.9f, 0.9f},  // 24
    {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.9f, 1.0f},  // 28
    {0.9f, 0.9f, 1.0f}, {0.84f, 0.75f, 0.63f}, {0.84f, 0.75f, 0.63f}, {0.0f, 0.0f, 0.0f},  // 32
    {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},  // 36
    {0.84f, 0.75f, 0.63f}, {0.84f, 0.75f, 0.63f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f},  // 40
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 44
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 48
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 52
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 56
    {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.4f, 1.0f, 0.4f}, {1.0f, 0.4f, 0.4f},  // 60
    {1.0f, 1.0f, 0.6f}, {0.7f, 0.7f, 1.0f}, {1.0f, 0.5f, 0.0f}, {0.8f, 0.8f, 0.8f},  // 64
    {0.0f, 1.0f, 0.0f}, {1.0f, 0.2f, 0.2f}, {1.0f, 1.0f, 0.2f}, {0.4f, 0.4f, 1.0f},  // 68
    {0.5f, 0.3f, 0.0f}, {0.5f, 0.5f, 0.5f}, {0.0f, 0.6f, 0.0f}, {0.6f, 0.2f, 0.0f},  // 72
    {1.0f, 1.0f, 0.0f}, {0.2f, 0.2f, 0.8f}, {1.0f, 0.4f, 0.0f}, {0.2f, 0.2f, 0.2f},  // 76
    {0.0f, 0.2f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 0.0f}, {0.15f, 0.15f, 0.6f},  // 80
    {0.49f, 0.43f, 0.24f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.0f}, {1.0f, 0.2f, 1.0f},  // 84
    {0.5f, 0.0f, 0.5f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f},  // 88
    {0.44f, 0.53f, 0.54f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 92
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f},  // 96
    {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f},  // 100
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 104
    {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.4f},  // 108
    {1.0f, 0.3f, 0.0f}, {0.5f, 0.5f, 0.4f}, {0.8f, 0.8f, 0.7f}, {0.0f, 0.6f, 0.2f},  // 112
    {1.0f, 1.0f, 0.9f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  // 116
};

}  // namespace

colr_class::colr_class()
{
  // The default table is constexpr, so it is ready before this constructor runs even though colr
  // is itself a global.
  for (int i = 0; i < colr_count; ++i) col_assign(i, default_rgb[i][0], default_rgb[i][1], default_rgb[i][2]);
  // gamma already holds its in-class 2.5 here, because member initialisers run before the
  // constructor body.
  rebuild_gamma();
  spectrum_init(0);
}

namespace {

// Entry i maps i / 255 on a display of gamma authored_for to the screen
// gamma, rounded halves up.
void build_ramp(unsigned char ramp[256], float authored_for, float screen_gamma)
{
  // With the default screen gamma of 2.5 the exponent is 0.88 for 2.2 images and 0.72 for 1.8
  // ones; both lie below 1 and so brighten the midtones: input 128 becomes 139 and 155.
  // screen_gamma must be above 0, which keeps the powers within 0 to 1 and the results within a
  // byte.
  const float e = authored_for / screen_gamma;
  ramp[0] = 0;
  for (int i = 1; i < 256; ++i) {
    const float v = static_cast<float>(i) / 255.0f;
    const auto p = static_cast<float>(std::pow(static_cast<double>(v), static_cast<double>(e)));
    // The cast truncates, so the added 0.5 does the rounding; at i = 255 the sum is 255.5, which
    // still ends as 255.
    ramp[i] = static_cast<unsigned char>(static_cast<int>(p * 255.0f + 0.5f));
  }
}

}  // namespace

void colr_class::rebuild_gamma()
{
  build_ramp(ramp18, 1.8f, gamma);
  build_ramp(ramp22, 2.2f, gamma);
}

// Components are stored as given, without clamping; the index check keeps -1 or 119 from writing
// outside slots.
void colr_class::col_assign(int col, float r, float g, float b)
{
  if (col < 0 || col >= colr_count) return;
  slots[col][0] = r;
  slots[col][1] = g;
  slots[col][2] = b;
}
