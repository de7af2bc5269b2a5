#include "facade_art.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art_paint.h"
#include "png_write.h"

namespace world_art {

namespace {

// Texel (u, v) with v counted from the picture's foot, as texture t runs.
void put(rgba_picture& p, int u, int v, std::uint32_t c)
{
  if (u < 0 || u >= p.width || v < 0 || v >= p.height) return;
  p.set(u, p.height - 1 - v, c);
}
void box(rgba_picture& p, int u0, int v0, int u1, int v1, std::uint32_t c, int seed, float grain_k = 0.12f)
{
  for (int v = v0; v < v1; ++v)
    for (int u = u0; u < u1; ++u) put(p, u, v, shade(c, 1.0f - grain_k / 2 + grain_k * grain(u, v, seed)));
}
// A window: frame, glass darker at the top, a sill below.
void window(rgba_picture& p, int u0, int v0, int w, int h, std::uint32_t glass, int seed)
{
  box(p, u0 - 2, v0 - 2, u0 + w + 2, v0 + h + 2, rgb(236, 232, 222), seed, 0.04f);
  for (int v = v0; v < v0 + h; ++v)
    for (int u = u0; u < u0 + w; ++u) {
      const float k = 0.75f + 0.35f * static_cast<float>(v0 + h - v) / static_cast<float>(h);
      put(p, u, v, shade(glass, k));
    }
  box(p, u0 + w / 2 - 1, v0, u0 + w / 2 + 1, v0 + h, rgb(236, 232, 222), seed, 0.0f);
  box(p, u0 - 4, v0 - 5, u0 + w + 4, v0 - 2, rgb(190, 186, 178), seed, 0.05f);
}

// 256 x 256: ground floor (0-96), upper floor (96-192), a roof band
// (192-256) the sloped top storey is cut from; four 64-texel bays.
rgba_picture draw_house_sheet(std::uint32_t wall, std::uint32_t trim, std::uint32_t door, std::uint32_t roof,
                              int seed)
{
  rgba_picture p(256, 256);
  box(p, 0, 0, 256, 192, wall, seed);
  box(p, 0, 0, 256, 8, rgb(120, 110, 100), seed + 1);
  for (int bay = 0; bay < 4; ++bay) {
    const int u = bay * 64;
    if (bay == 1)
      box(p, u + 20, 8, u + 44, 72, door, seed + 2);
    else
      window(p, u + 18, 30, 28, 40, rgb(70, 100, 130), seed + 3 + bay);
    window(p, u + 18, 124, 28, 44, rgb(70, 100, 130), seed + 7 + bay);
  }
  // Corner boards at the sheet's edges mark the ends of a wall.
  box(p, 0, 0, 6, 192, trim, seed + 9, 0.02f);
  box(p, 250, 0, 256, 192, trim, seed + 10, 0.02f);
  for (int v = 192; v < 256; ++v)
    for (int u = 0; u < 256; ++u) {
      const bool seam = (v - 192) % 10 == 0 || ((u + ((v - 192) / 10) * 8) % 16) == 0;
      put(p, u, v, shade(roof, seam ? 0.7f : 0.95f + 0.1f * grain(u, v, seed + 11)));
    }
  return p;
}

rgba_picture draw_house()
{
  return draw_house_sheet(rgb(214, 196, 160), rgb(236, 232, 222), rgb(110, 60, 40), rgb(150, 62, 48), 51);
}

// The terraced houses the street rows raise: brick under slate, walls and
// roof on the one sheet, as autogen draws a file's buildings in one layer.
rgba_picture draw_terrace()
{
  return draw_house_sheet(rgb(164, 84, 62), rgb(226, 222, 212), rgb(40, 70, 60), rgb(84, 90, 100), 131);
}

// 256 x 512: a shop front (0-64), office floors (64-448, one floor in 64
// texels), a parapet (448-512); four bays of 64 texels.
rgba_picture draw_office()
{
  rgba_picture p(256, 512);
  box(p, 0, 0, 256, 512, rgb(168, 170, 174), 71);
  box(p, 0, 0, 256, 64, rgb(60, 62, 68), 72);
  for (int bay = 0; bay < 4; ++bay) {
    box(p, bay * 64 + 6, 4, bay * 64 + 58, 52, rgb(110, 150, 170), 73 + bay, 0.2f);
    box(p, bay * 64, 52, bay * 64 + 64, 64, rgb(200, 80, 50), 77);
    for (int floor = 0; floor < 6; ++floor) window(p, bay * 64 + 8, 64 + floor * 64 + 14, 48, 38, rgb(60, 90, 120), 80 + floor);
  }
  box(p, 0, 448, 256, 512, rgb(140, 142, 146), 90);
  box(p, 0, 448, 256, 456, rgb(230, 230, 226), 91, 0.02f);
  return p;
}

// 256 x 128: a shop front of one segment: glass, a door, a red fascia.
rgba_picture draw_shop()
{
  rgba_picture p(256, 128);
  box(p, 0, 0, 256, 128, rgb(226, 214, 190), 101);
  box(p, 16, 8, 150, 80, rgb(100, 140, 160), 102, 0.2f);
  box(p, 170, 8, 220, 88, rgb(90, 60, 40), 103);
  box(p, 0, 92, 256, 116, rgb(180, 40, 40), 104, 0.05f);
  for (int u = 20; u < 240; u += 22) box(p, u, 98, u + 12, 110, rgb(250, 240, 220), 105, 0.0f);
  return p;
}

// 128 x 128 flat roof gravel, 128 x 128 sand.
rgba_picture draw_gravel()
{
  rgba_picture p(128, 128);
  box(p, 0, 0, 128, 128, rgb(96, 94, 90), 111, 0.4f);
  return p;
}

// 256 x 128 sand: across t, wet sand at the water's edge (t 0-0.4), dry
// sand (0.4-1); along s two tiles and a cap that fades to grass.
rgba_picture draw_sand()
{
  rgba_picture p(256, 128);
  for (int v = 0; v < 128; ++v)
    for (int u = 0; u < 256; ++u) {
      const float t = static_cast<float>(v) / 127.0f;
      std::uint32_t c = t < 0.4f ? rgb(176, 160, 122) : rgb(226, 208, 160);
      if (u >= 192) c = t > 0.6f ? rgb(120, 150, 80) : c;
      put(p, u, v, shade(c, 0.9f + 0.2f * grain(u, v, 121)));
    }
  return p;
}

const char* house_text =
    "A\n800\nFACADE\n\n"
    "TEXTURE house.png\n"
    "SHADER_ROOF\nTEXTURE gravel.png\nSHADER_WALL\n\n"
    "RING 1\nHARD_ROOF concrete\n"
    "TEX_SIZE 256 256\n\n"
    "LOD 0 3000\n"
    "ROOF 0 0\nROOF 4 0\nROOF 4 4\nROOF 0 4\n"
    "WALL 0 200 0 0\n"
    "SCALE 8 8\n"
    "ROOF_SLOPE 40\n"
    "LEFT 0 64\nCENTER 64 192\nRIGHT 192 256\n"
    "BOTTOM 0 96\nMIDDLE 96 192\nTOP 192 256\n";

// As the house, but the flat top inside the sloped storey is cut from the
// same sheet's roof band: one texture for the whole building.
const char* terrace_text =
    "A\n800\nFACADE\n\n"
    "TEXTURE terrace.png\n\n"
    "RING 1\nHARD_ROOF concrete\n"
    "TEX_SIZE 256 256\n\n"
    "LOD 0 3000\n"
    "ROOF 8 200\nROOF 248 200\nROOF 248 248\nROOF 8 248\n"
    "WALL 0 200 0 0\n"
    "SCALE 8 8\n"
    "ROOF_SLOPE 45\n"
    "LEFT 0 64\nCENTER 64 192\nRIGHT 192 256\n"
    "BOTTOM 0 96\nMIDDLE 96 192\nTOP 192 256\n";

const char* office_text =
    "A\n800\nFACADE\n\n"
    "TEXTURE office.png\n"
    "SHADER_ROOF\nTEXTURE gravel.png\nSHADER_WALL\n\n"
    "RING 1\n"
    "TEX_SIZE 256 512\n\n"
    "LOD 0 6000\n"
    "ROOF_SCALE 0 0 0 0 128 128 1 1\n"
    "WALL 0 400 0 0\n"
    "SCALE 12 28\n"
    "LEFT 0 64\nCENTER 64 192\nRIGHT 192 256\n"
    "BOTTOM 0 64\nMIDDLE 64 128\nMIDDLE 128 192\nTOP 448 512\n";

// One straight and one curved segment of a 6 m shop front, 4 m high, the
// face on the wall line, facing out (x), with a shallow awning.
std::string shop_segment()
{
  return "MESH 0 3000 4 10\n"
         "VERTEX 0 0 6 1 0 0 0 0\n"
         "VERTEX 0 0 0 1 0 0 1 0\n"
         "VERTEX 0 4 0 1 0 0 1 1\n"
         "VERTEX 0 4 6 1 0 0 0 1\n"
         "VERTEX 0 2.9 6 0 -0.3 1 0 0.72\n"
         "VERTEX 0 2.9 0 0 -0.3 1 1 0.72\n"
         "VERTEX 1.2 2.6 0 0 -0.3 1 1 0.9\n"
         "VERTEX 1.2 2.6 6 0 -0.3 1 0 0.9\n"
         "IDX 0 1 2 0 2 3 4 5 6 4 6 7\n";
}

std::string shop_text()
{
  return std::string("A\n1000\nFACADE\n\n") +
         "TEXTURE shop.png\n"
         "SHADER_ROOF\nTEXTURE gravel.png\nSHADER_WALL\n\n"
         "RING 1\nROOF_SCALE 8\n\n"
         "FLOOR single\n"
         "ROOF_HEIGHT 4\n"
         "SEGMENT\n" + shop_segment() +
         "SEGMENT_CURVED\n" + shop_segment() +
         "WALL 0 10000 0 360\n"
         "SPELLING 0\n"
         "SPELLING 0 0\n";
}

const char* sand_text =
    "A\n800\nBEACH\n\n"
    "TEXTURE sand.png\n\n"
    "SCALE_X 256\nSCALE_Y 128\n"
    "SIZE_X 80\nSIZE_Y 40\n\n"
    "# Kind 0: a sandy beach, half of it on the water side of the coast.\n"
    "TILE 0 0 96 0 48 128\n"
    "TILE 0 96 192 0 48 128\n"
    "XONR 0 0 192 224 0 48 128\n"
    "XONL 0 0 224 256 0 48 128\n";

bool write_text(const std::string& file, const std::string& text)
{
  std::ofstream f(file);
  if (!(f << text)) {
    std::fprintf(stderr, "make_world_art: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool write_facade_art(const std::string& package, std::ostream& library)
{
  const std::string fac = package + "facades/", bch = package + "beaches/";
  std::filesystem::create_directories(fac);
  std::filesystem::create_directories(bch);
  const bool ok = write_png(fac + "house.png", draw_house()) && write_png(fac + "office.png", draw_office()) &&
                  write_png(fac + "terrace.png", draw_terrace()) && write_text(fac + "terrace.fac", terrace_text) &&
                  write_png(fac + "shop.png", draw_shop()) && write_png(fac + "gravel.png", draw_gravel()) &&
                  write_png(bch + "sand.png", draw_sand()) && write_text(fac + "house.fac", house_text) &&
                  write_text(fac + "office.fac", office_text) && write_text(fac + "shop.fac", shop_text()) &&
                  write_text(bch + "sand.bch", sand_text);
  if (!ok) return false;
  library << "EXPORT " << house_facade_path << " facades/house.fac\n"
          << "EXPORT " << office_facade_path << " facades/office.fac\n"
          << "EXPORT " << shop_facade_path << " facades/shop.fac\n"
          << "EXPORT " << terrace_facade_path << " facades/terrace.fac\n"
          << "EXPORT " << beach_path << " beaches/sand.bch\n";
  return true;
}

}  // namespace world_art
