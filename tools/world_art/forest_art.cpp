#include "forest_art.h"

#include "obj_mesh.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art_paint.h"
#include "png_write.h"

namespace world_art {

namespace {

constexpr int sheet_w = 512, sheet_h = 256;
constexpr int tree_w = 128;  // each picture is tree_w by sheet_h, side by side

std::uint32_t rgba(std::uint32_t rgb_opaque, int alpha) { return (rgb_opaque & 0xFFFFFF00u) | static_cast<std::uint32_t>(alpha); }

// Texel (u, v) of picture k, v counted from the picture's foot.
void put(rgba_picture& p, int k, int u, int v, std::uint32_t c)
{
  if (u < 0 || u >= tree_w || v < 0 || v >= sheet_h) return;
  p.set(k * tree_w + u, sheet_h - 1 - v, c);
}

void trunk(rgba_picture& p, int k, int top, float half_w, std::uint32_t bark, int seed)
{
  for (int v = 0; v < top; ++v)
    for (int u = 0; u < tree_w; ++u) {
      const float d = std::fabs(u + 0.5f - tree_w / 2.0f);
      if (d > half_w) continue;
      put(p, k, u, v, shade(bark, 0.8f + 0.4f * grain(u, v, seed) - 0.3f * d / half_w));
    }
}

// Needles in tiers: each tier a triangle wider at its foot, darker inside.
void conifer(rgba_picture& p, int k, int foot, int tip, float width, int tiers, std::uint32_t green, int seed)
{
  const float tier_h = static_cast<float>(tip - foot) / static_cast<float>(tiers) * 1.6f;
  for (int v = foot; v < tip; ++v)
    for (int u = 0; u < tree_w; ++u) {
      const float rise = static_cast<float>(v - foot) / static_cast<float>(tip - foot);
      const float tier_pos = std::fmod(static_cast<float>(v - foot), tier_h * 0.62f) / tier_h;
      const float half = width * (1.0f - rise) * (1.0f - 0.55f * tier_pos) + 2.0f;
      const float d = std::fabs(u + 0.5f - tree_w / 2.0f);
      if (d > half) continue;
      const float g = grain(u, v, seed);
      if (d > half - 3 && g < 0.4f) continue;  // ragged outline
      const float light = 0.75f + 0.35f * (1.0f - d / half) * (u < tree_w / 2 ? 1.1f : 0.8f) + 0.15f * g;
      put(p, k, u, v, shade(green, light));
    }
}

// A leafy crown of overlapping round clumps.
void broadleaf(rgba_picture& p, int k, float cx, float cy, float rx, float ry, std::uint32_t green, int seed)
{
  const float clumps[7][3] = {{0, 0, 1.0f},      {-0.45f, -0.25f, 0.6f}, {0.45f, -0.2f, 0.62f}, {-0.3f, 0.45f, 0.55f},
                              {0.3f, 0.42f, 0.58f}, {0, 0.7f, 0.45f},       {0, -0.55f, 0.5f}};
  for (int v = 0; v < sheet_h; ++v)
    for (int u = 0; u < tree_w; ++u) {
      float best = 2;
      for (const auto& c : clumps) {
        const float dx = (u + 0.5f - (cx + c[0] * rx)) / (rx * c[2]);
        const float dy = (v + 0.5f - (cy + c[1] * ry)) / (ry * c[2]);
        best = std::min(best, dx * dx + dy * dy);
      }
      if (best > 1) continue;
      const float g = grain(u, v, seed);
      if (best > 0.85f && g < 0.5f) continue;
      const float lit = 0.7f + 0.3f * (1.0f - best) + 0.25f * (v - cy) / ry * 0.5f + 0.2f * g;
      put(p, k, u, v, shade(green, lit));
    }
}

rgba_picture draw_tree_sheet()
{
  rgba_picture p(sheet_w, sheet_h);
  // Clear texels keep a dark green so filtered edges do not glow.
  p.fill(0, 0, sheet_w, sheet_h, rgba(rgb(40, 60, 30), 0));
  trunk(p, 0, 60, 5, rgb(92, 64, 40), 11);
  conifer(p, 0, 22, 250, 58, 7, rgb(38, 88, 46), 12);
  trunk(p, 1, 40, 4, rgb(84, 58, 38), 21);
  conifer(p, 1, 18, 252, 38, 9, rgb(30, 74, 52), 22);
  trunk(p, 2, 120, 8, rgb(96, 72, 50), 31);
  broadleaf(p, 2, 64, 170, 58, 70, rgb(70, 112, 40), 32);
  // Birch: a white trunk with dark marks under a light, narrow crown.
  trunk(p, 3, 150, 5, rgb(226, 222, 210), 41);
  for (int v = 10; v < 150; v += 13)
    for (int u = 59; u < 69; ++u)
      if (grain(u, v, 43) < 0.6f) put(p, 3, u, v, rgba(rgb(40, 36, 30), 255));
  broadleaf(p, 3, 64, 180, 40, 66, rgb(112, 150, 60), 42);
  return p;
}

const char* forest_text =
    "A\n800\nFOREST\n\n"
    "TEXTURE trees.png\n\n"
    "LOD 20000\n"
    "SPACING 28 28\n"
    "RANDOM 11 11\n\n"
    "SCALE_X 512\nSCALE_Y 256\n\n"
    "DENSITY_PARAMS 0.6 600 0.4 150 0 1 0 1\n"
    "CHOICE_PARAMS 1 900 0 1 0 1 0 1\n"
    "HEIGHT_PARAMS 1 70 0 1 0 1 0 1\n\n"
    "SKIP_SURFACE water\n\n"
    "# Conifers on most of the ground, broadleaf stands where the choice noise is high.\n"
    "GROUP 0 60\n"
    "TREE 0 0 128 256 64 55 12 24 2 0 pine\n"
    "TREE 128 0 128 256 64 45 10 20 2 0 fir\n"
    "GROUP 0 40\n"
    "TREE 256 0 128 256 64 60 9 18 2 0 oak\n"
    "TREE 384 0 128 256 64 40 8 16 2 0 birch\n";

// Two town blocks of 80 by 80 metres (the tile's texture is only used for
// its size: the ground shows through), with garden trees and a row of
// street trees along the front; the second is turned a quarter.
const char* town_text =
    "A\n1000\nAG_POINT\n\n"
    "TEXTURE_SCALE 512 512\n"
    "TEXTURE_WIDTH 160\n"
    "VEGETATION mixed_forest.for\n"
    "HIDE_TILES\n\n"
    "TILE 0 0 256 256\n"
    "TREE 40 60 0 0 0\nTREE 200 70 0 0 0\nTREE 60 200 0 0 0\nTREE 190 180 0 0 0\nTREE 128 128 0 0 0\n"
    "TREE_LINE 16 16 240 16 0\n\n"
    "TILE 256 0 512 256\n"
    "ROTATION 1\n"
    "TREE 300 40 0 0 0\nTREE 460 90 0 0 0\nTREE 330 210 0 0 0\n"
    "TREE_LINE 272 240 496 240 0\nTREE_LINE 272 16 272 200 0\n";

// Rows of house lots along town streets: a lot is 16 or 20 metres along
// the street and 24 deep, its house set back from the kerb with a tree in
// the back garden; a square lot turns the corner where streets meet, and
// a garden with a tree closes a row that stops short; between them stand
// brick terraces of two and three storeys raised from a facade. One pixel
// is one metre; each lot's anchor is its corner on the kerb line, and the
// ground texture is hidden.
const char* street_text =
    "A\n1000\nAG_STRING\n\n"
    "TEXTURE_SCALE 512 512\n"
    "TEXTURE_WIDTH 512\n"
    "VEGETATION mixed_forest.for\n"
    "OBJECT street_house.obj\n"
    "FACADE lib/buildings/terrace.fac\n"
    "HIDE_TILES\n"
    "CREASE_ANGLE 40 40\n\n"
    "TILE 0 0 16 24\nANCHOR_PT 0 0\nOBJ_DRAPED 8 10 0 0\nTREE 4 20 0 0 0\nSTOP_PT 14 2\nSTOP_PT 14 18\n\n"
    "TILE 32 0 52 24\nANCHOR_PT 32 0\nOBJ_DRAPED 42 10 0 0\nTREE 48 21 0 0 0\nTREE 36 19 0 0 0\nSTOP_PT 50 2\nSTOP_PT 50 18\n\n"
    "TILE 64 0 88 24\nANCHOR_PT 64 0\nOBJ_DRAPED 76 12 45 0\nTREE 84 21 0 0 0\nSTOP_PT 86 2\nSTOP_PT 86 22\nSTOP_PT 66 22\n\n"
    "TILE 96 0 106 24\nANCHOR_PT 96 0\nTREE 101 14 0 0 0\n\n"
    "TILE 128 0 152 24\nANCHOR_PT 128 0\nFAC 0 8 130 5 150 5 150 14 130 14\nTREE 140 20 0 0 0\n"
    "STOP_PT 150 2\nSTOP_PT 150 18\n\n"
    "TILE 160 0 178 24\nANCHOR_PT 160 0\nFAC 0 11 161 4 177 4 177 14 161 14\nTREE 169 20 0 0 0\n"
    "STOP_PT 177 2\nSTOP_PT 177 18\n\n"
    "CORNER -135 -45 2 2 2\n"
    "SPELLING 0\nSPELLING 1\nSPELLING 0 1\nSPELLING 1 0 0\n"
    "SPELLING 4\nSPELLING 5\nSPELLING 4 5\nSPELLING 0 4 1\nSPELLING 5 4 4\n"
    "CAPS 3\n";

// A house of 10 by 8 metres under a gabled roof, centred on its origin.
bool write_street_house(const std::string& path)
{
  mesh m;
  const float x0 = -5, x1 = 5, z0 = -4, z1 = 4, eaves = 5, ridge = 8;
  m.colour({0.86f, 0.80f, 0.68f});
  m.box(x0, 0, z0, x1, eaves, z1);
  m.tri({x0, eaves, z1}, {x0, ridge, 0}, {x0, eaves, z0});
  m.tri({x1, eaves, z0}, {x1, ridge, 0}, {x1, eaves, z1});
  m.colour({0.55f, 0.22f, 0.16f});
  m.quad({x0 - 0.4f, eaves - 0.3f, z1 + 0.5f}, {x1 + 0.4f, eaves - 0.3f, z1 + 0.5f}, {x1 + 0.4f, ridge, 0},
         {x0 - 0.4f, ridge, 0});
  m.quad({x1 + 0.4f, eaves - 0.3f, z0 - 0.5f}, {x0 - 0.4f, eaves - 0.3f, z0 - 0.5f}, {x0 - 0.4f, ridge, 0},
         {x1 + 0.4f, ridge, 0});
  return m.write(path);
}

}  // namespace

bool write_forest_art(const std::string& package, std::ostream& library)
{
  const std::string folder = package + "forests/";
  std::filesystem::create_directories(folder);
  if (!write_png(folder + "trees.png", draw_tree_sheet())) return false;
  std::ofstream f(folder + "mixed_forest.for");
  if (!(f << forest_text)) {
    std::fprintf(stderr, "make_world_art: cannot write %smixed_forest.for\n", folder.c_str());
    return false;
  }
  library << "EXPORT " << forest_path << " forests/mixed_forest.for\n";
  std::ofstream a(folder + "town_trees.agp");
  if (!(a << town_text)) {
    std::fprintf(stderr, "make_world_art: cannot write %stown_trees.agp\n", folder.c_str());
    return false;
  }
  library << "EXPORT " << town_trees_path << " forests/town_trees.agp\n";
  if (!write_street_house(folder + "street_house.obj")) return false;
  std::ofstream r(folder + "street_houses.ags");
  if (!(r << street_text)) {
    std::fprintf(stderr, "make_world_art: cannot write %sstreet_houses.ags\n", folder.c_str());
    return false;
  }
  library << "EXPORT " << street_houses_path << " forests/street_houses.ags\n";
  return true;
}

}  // namespace world_art
