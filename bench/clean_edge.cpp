// The edge cleaning of transparent pixels: an instrument atlas page of
// 1024 by 1024 (mostly empty, a few instrument pictures on it) and an
// object texture of 512 by 512 with a transparent cut-out.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "tex/pixel_ops.h"

namespace {

// Starts with every byte zero, fully transparent, and paints six opaque squares of 120 pixels,
// about 8 percent of a 1024 page. The last square reaches column 909 and the lowest row 779, so a
// size under 910 would spoil the layout or write out of bounds.
std::vector<unsigned char> atlas_page(int size)
{
  std::vector<unsigned char> px(static_cast<std::size_t>(size) * size * 4, 0);
  for (int k = 0; k < 6; ++k) {
    const int x0 = 40 + k * 150, y0 = 60 + (k % 3) * 300;
    for (int y = y0; y < y0 + 120; ++y)
      for (int x = x0; x < x0 + 120; ++x) {
        unsigned char* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
        p[0] = static_cast<unsigned char>(x), p[1] = static_cast<unsigned char>(y), p[2] = 90, p[3] = 255;
      }
  }
  return px;
}

std::vector<unsigned char> cut_out_texture(int size)
{
  std::vector<unsigned char> px(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      unsigned char* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = static_cast<unsigned char>(x * 3), p[1] = static_cast<unsigned char>(y * 5), p[2] = 40;
      // Blocks of 32 pixels form diagonal bands with every third one transparent: block (1, 2)
      // sums to 3 and is cut out, block (1, 1) is opaque. The cut-out pixels keep their colour.
      p[3] = (x / 32 + y / 32) % 3 == 0 ? 0 : 255;
    }
  return px;
}

void run(benchmark::State& state, const std::vector<unsigned char>& image, int size)
{
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = d.height = size;
  std::vector<unsigned char> px;
  for (auto _ : state) {
    // The cleaning works in place, so each pass needs the untouched image again. The copy is timed
    // too, but reuses the storage after the first pass.
    px = image;
    TEX_clean_edge(d, px.data());
    benchmark::DoNotOptimize(px.data());
  }
}

void BM_clean_edge_atlas_page(benchmark::State& state) { run(state, atlas_page(1024), 1024); }
BENCHMARK(BM_clean_edge_atlas_page)->Unit(benchmark::kMillisecond);

void BM_clean_edge_cut_out(benchmark::State& state) { run(state, cut_out_texture(512), 512); }
BENCHMARK(BM_clean_edge_cut_out)->Unit(benchmark::kMillisecond);

}  // namespace
