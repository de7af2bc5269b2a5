#pragma once
// Older-format tiles written field by field into a temporary install
// folder, with a land-use table of its own, and a tile of 47 N, 123 W to
// read them into.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dsf/env_format.h"
#include "dsf/io_env.h"
#include "files/install_folder_fixture.h"
#include "ogl/ogl_xdl.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

// Land-use numbers of the test table: record n names number n for n < 76
// and 80 + (n - 76) after, so the urban numbers 80..83 have textures.
inline int test_landuse_number(int record) { return record < 76 ? record : 80 + (record - 76); }

inline std::string test_landuse_table()
{
  std::string t = "I\n3 version\n\nskipped one\nskipped two\n   \nskipped three\nskipped four\n";
  for (int n = 0; n < 80; ++n) {
    const int num = test_landuse_number(n);
    t += "label" + std::to_string(n) + "\t" + std::to_string(num) + " tex" + std::to_string(num) + "\n";
  }
  return t;
}

// The bytes of a file in either byte order.
struct env_bytes {
  bool big = false;
  std::string out;

  void byte(std::uint8_t b) { out.push_back(static_cast<char>(b)); }
  void word(std::int32_t w)
  {
    const auto u = static_cast<std::uint32_t>(w);
    for (int k = 0; k < 4; ++k) byte(static_cast<std::uint8_t>(u >> (big ? 24 - 8 * k : 8 * k)));
  }
  void flt(float f)
  {
    std::int32_t w;
    static_assert(sizeof w == sizeof f);
    __builtin_memcpy(&w, &f, 4);
    word(w);
  }
  void be16(std::uint16_t v)
  {
    byte(static_cast<std::uint8_t>(v >> 8));
    byte(static_cast<std::uint8_t>(v));
  }
  void name(const std::string& n)
  {
    std::string s = n;
    s.resize(env_name_bytes, '\0');
    out += s;
  }
};

// Position word of grid vertex (i, j) on a regular grid.
inline std::int32_t grid_word(int i, int j, int imax, int jmax)
{
  const int q = static_cast<int>(std::lround(9999.0 * j / jmax));
  const int r = static_cast<int>(std::lround(9999.0 * i / imax));
  return q * 10000 + r;
}

// A position word for a point (latitude and longitude offsets 0..1).
inline std::int32_t point_word(double dlat, double dlon)
{
  return static_cast<std::int32_t>(std::lround(dlat * 9999.0)) * 10000 +
         static_cast<std::int32_t>(std::lround(dlon * 9999.0));
}

struct env_object {
  std::int32_t type;
  float lat, lon, value;
  std::string name;
};

// What a test puts in a file; the grid comes from the two functions.
struct env_file {
  bool big = false;
  int version = 650;
  int planet = 0;
  std::function<std::int32_t(int i, int j)> terrain = [](int, int) { return 10; };
  // Null: a regular grid.
  std::function<std::int32_t(int i, int j)> position;
  std::function<std::uint16_t(int i, int j)> elevation = [](int, int) { return 10000; };
  std::vector<env_object> objects;
  bool object_end = true;
  // Per section: position words, or for the float section (lat, lon, code).
  std::vector<std::vector<std::int32_t>> sections;
  struct float_pt {
    float lat, lon;
    char code;
  };
  std::vector<float_pt> float_section;
  std::vector<std::string> custom;

  std::string bytes(int lat, int lon) const
  {
    env_bytes b{big, {}};
    b.byte(big ? 'a' : 'i');
    b.word(version);
    const int imax = env_file_imax[planet], jmax = env_file_jmax[planet];
    for (int j = 0; j <= jmax; ++j)
      for (int i = 0; i <= imax; ++i) {
        b.word(position ? position(i, j) : grid_word(i, j, imax, jmax));
        b.be16(elevation(i, j));
        b.word(terrain(i, j));
      }
    if (planet != 0) return b.out;
    for (const env_object& o : objects) {
      b.word(o.type);
      b.flt(static_cast<float>(lat) + o.lat);
      b.flt(static_cast<float>(lon) + o.lon);
      b.flt(o.value);
      if (o.type == 8) b.name(o.name);
    }
    if (object_end) b.word(env_object_end);
    for (int k = 0; k < env_section_count(version); ++k) {
      if (k == env_float_section) {
        for (const float_pt& p : float_section) {
          b.flt(static_cast<float>(lat) + p.lat);
          b.flt(static_cast<float>(lon) + p.lon);
          b.byte(static_cast<std::uint8_t>(p.code));
        }
        b.flt(0.0f), b.flt(0.0f), b.byte('g');
        continue;
      }
      if (k < static_cast<int>(sections.size()))
        for (std::int32_t w : sections[static_cast<std::size_t>(k)]) b.word(w);
      b.word(env_section_end);
    }
    for (int n = 0; n < env_custom_tex_count; ++n) b.name(n < static_cast<int>(custom.size()) ? custom[n] : "");
    return b.out;
  }
};

class env_tile_test : public install_folder_test {
 protected:
  static constexpr int lat = 47, lon = -123;

  env_tile_test()
  {
    put("Resources/bitmaps/terrain/land_use.txt", test_landuse_table());
    // The built-in texture that terrain draws as water.
    if (tman.get_known_obj(3) == nullptr) tman.TEX_init();
  }
  ~env_tile_test() override
  {
    release_groups(tile);
    tile.kill_layers();
    for (TEX_obj* t : tile.cus_textures) t->release_suspend();
    tile.cus_textures.clear();
    // The manager keeps unused textures until a purge, and numbered ones
    // until shut-down.
    tman.purge_unused_texes();
    tman.unload_numbered_textures();
  }

  // A tile's finish hands its layers' vertex groups over; these tiles are
  // never finished.
  static void release_groups(REN_degree& t)
  {
    for (REN_layer* l = t.layers; l != nullptr; l = l->next) {
      if (l->vertex_group != nullptr) xdl_finalize_group(l->vertex_group);
      l->vertex_group = nullptr;
    }
  }

  void place(int planet = 0) { place(tile, planet); }
  void place(REN_degree& t, int planet)
  {
    region.planet = planet;
    region.radius = geoid_reference_radius;
    region.width = 3;
    region.height = 3;
    region.exec_shift(lon - 1, lat - 1, scenery_shift_explicit);
    t.place(region, lon, lat, 1, 1);
  }

  std::string package() const { return tmp.str() + "pkg/"; }

  void write_raw(const std::string& bytes, int planet = 0) const
  {
    put(std::string("pkg/") + (planet == 1 ? "Mars" : "Earth") + " nav data/" + env_relative_path(lat, lon), bytes);
  }

  int read(const env_file& f) { return read_into(tile, f); }
  int read_into(REN_degree& t, const env_file& f)
  {
    place(t, f.planet);
    write_raw(f.bytes(lat, lon), f.planet);
    return read_ENV_file(lat, lon, &t, package());
  }
  // The file's bytes as given (cut or changed), on Earth.
  int read_bytes(const std::string& bytes)
  {
    place(0);
    write_raw(bytes);
    return read_ENV_file(lat, lon, &tile, package());
  }

  int layer_count() const
  {
    int n = 0;
    for (const REN_layer* l = tile.layers; l != nullptr; l = l->next) ++n;
    return n;
  }

  UTL_geoid region;
  REN_degree tile;
};
