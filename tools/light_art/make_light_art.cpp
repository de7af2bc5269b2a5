// Draws the light texture "Resources/bitmaps/world/lites/lights.png" that
// "lights.txt" beside it names: a 16 x 4 grid of 32-pixel cells holding four
// 4 x 4 blocks, each one light shape in white with its strength in alpha.
//   block 0  round glow
//   block 1  four-point flare
//   block 2  soft wide halo
//   block 3  ground splash
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "png_write.h"

namespace {

constexpr int cell_pixels = 32;
constexpr int grid_cols = 16, grid_rows = 4;
constexpr int block_cells = 4;
constexpr int block_pixels = cell_pixels * block_cells;

// Strength 0..1 at (x, y) in [-1, 1] from the block's centre.
using light_shape = std::function<float(float x, float y)>;

float glow(float x, float y)
{
  const float r = std::sqrt(x * x + y * y);
  return std::clamp(std::exp(-r * r / 0.08f) + 0.35f * std::exp(-r * r / 0.4f) * (1.0f - r), 0.0f, 1.0f);
}

float flare(float x, float y)
{
  const float arms = std::exp(-std::fabs(x) * 40.0f) + std::exp(-std::fabs(y) * 40.0f);
  const float r = std::sqrt(x * x + y * y);
  return std::clamp(glow(x, y) + 0.8f * arms * std::max(0.0f, 1.0f - r), 0.0f, 1.0f);
}

float halo(float x, float y)
{
  const float r = std::sqrt(x * x + y * y);
  return std::clamp(std::exp(-r * r / 0.3f) * (1.0f - r * 0.9f), 0.0f, 1.0f);
}

float splash(float x, float y)
{
  const float r = std::sqrt(x * x + y * y);
  return std::clamp(0.8f * (1.0f - r * r), 0.0f, 1.0f);
}

void draw_block(rgba_picture& pic, int block, const light_shape& shape)
{
  const int x0 = block * block_pixels;
  for (int y = 0; y < block_pixels; ++y)
    for (int x = 0; x < block_pixels; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) / block_pixels * 2.0f - 1.0f;
      const float fy = (static_cast<float>(y) + 0.5f) / block_pixels * 2.0f - 1.0f;
      const auto a = static_cast<std::uint32_t>(std::lround(255.0f * shape(fx, fy)));
      pic.set(x0 + x, y, 0xFFFFFF00u | a);
    }
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_light_art <install folder> [stamp]\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Resources/bitmaps/world/lites";
  std::filesystem::create_directories(dir);
  rgba_picture pic(grid_cols * cell_pixels, grid_rows * cell_pixels);
  draw_block(pic, 0, glow);
  draw_block(pic, 1, flare);
  draw_block(pic, 2, halo);
  draw_block(pic, 3, splash);
  if (!write_png((dir / "lights.png").string(), pic)) return 1;
  if (argc > 2) std::fclose(std::fopen(argv[2], "w"));
  return 0;
}
