// Decoding a 2048 x 2048 RGBA PNG through the program's reader, side by
// side with a plain libpng decode of the same file into one buffer: the
// reader's own work (format choice, padding, bottom-up rows) should cost
// next to nothing beside inflating and unfiltering.
#include <benchmark/benchmark.h>
#include <png.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tex/image_load.h"
#include "utl/xmap.h"

namespace {

constexpr int side = 2048;

// A picture with smooth areas and noise, so it compresses like a real one.
const std::string& sample_png()
{
  static const std::string path = [] {
    const std::string p = (std::filesystem::temp_directory_path() / "zv_bench_2048.png").string();
    std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * side * 4);
    std::mt19937 noise(7);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        unsigned char* px = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
        px[0] = static_cast<unsigned char>(x / 8);
        px[1] = static_cast<unsigned char>(y / 8);
        px[2] = static_cast<unsigned char>((x ^ y) & 0xFF);
        px[3] = static_cast<unsigned char>(200 + noise() % 56);
      }
    FILE* f = std::fopen(p.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < side; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y) * side * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return p;
  }();
  return path;
}

void BM_plain_libpng(benchmark::State& state)
{
  const std::string& path = sample_png();
  std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side * 4);
  std::vector<png_bytep> rows(side);
  for (int y = 0; y < side; ++y) rows[y] = &pixels[static_cast<std::size_t>(side - 1 - y) * side * 4];
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_plain_libpng)->Unit(benchmark::kMillisecond);

void BM_TEX_load_png(benchmark::State& state)
{
  const std::string& path = sample_png();
  for (auto _ : state) {
    xmap_class scanner(path);
    unsigned char* pixels = nullptr;
    TEX_image_desc desc;
    if (!TEX_load_png(path, scanner, pixels, GL_RGBA, 0, 0, png_alpha_keep, 0, desc)) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(pixels);
    std::free(pixels);
  }
}
BENCHMARK(BM_TEX_load_png)->Unit(benchmark::kMillisecond);

}  // namespace
