#include "world/colr.h"

#include <cmath>

#include "ogl/ogl_colors.h"

colr_class colr;

namespace {

constexpr int default_slot_count = 119;

// The colour of each slot before anything rewrites it.
constexpr float default_rgb[default_slot_count][3] = {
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
  static_assert(default_slot_count <= colr_count);
  for (int i = 0; i < default_slot_count; ++i) col_assign(i, default_rgb[i][0], default_rgb[i][1], default_rgb[i][2]);
  rebuild_gamma();
}

void colr_class::rebuild_gamma()
{
  for (int i = 0; i < 256; ++i) {
    const double v = i / 255.0;
    gamma_18[i] = static_cast<unsigned char>(std::lround(255.0 * std::pow(v, 1.8 / gamma)));
    gamma_22[i] = static_cast<unsigned char>(std::lround(255.0 * std::pow(v, 2.2 / gamma)));
  }
}

void colr_class::col_assign(int col, float r, float g, float b)
{
  if (col < 0 || col >= colr_count) return;
  rgb[col][0] = r;
  rgb[col][1] = g;
  rgb[col][2] = b;
}

// The rule lives with the OpenGL colour calls, which read this table.
void colr_class::set_index(int col, float alpha) const { OGL_setcolor(col, alpha); }
