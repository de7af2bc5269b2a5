#pragma once
// Triangles of the walls and roofs a facade builder hands over, 5 floats a
// corner (x, y, z, s, t): the walls' fans and lists in `walls`, the roofs'
// indexed meshes in `roofs` once `flush` has run.
#include <cstddef>
#include <vector>

#include "scenery/ren_extrude_sinks.h"

struct facade_tri_sink : REN_extrude_patch {
  std::vector<float> walls, roofs;
  void extrude_patch(int type, int count, float* p, float*, float*, float* st, float*, int, float, float) override
  {
    auto corner = [&](int i) {
      walls.insert(walls.end(), {p[3 * i], p[3 * i + 1], p[3 * i + 2], st ? st[2 * i] : 0, st ? st[2 * i + 1] : 0});
    };
    if (type == patch_tri_fan)
      for (int i = 1; i + 1 < count; ++i) corner(0), corner(i), corner(i + 1);
    if (type == patch_tris)
      for (int i = 0; i < count; ++i) corner(i);
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** indices, int* base, int* stride, float, float) override
  {
    flush();
    buf_.assign(static_cast<std::size_t>(vc) * 8, 0);
    idx_.assign(static_cast<std::size_t>(ic), 0);
    *xyz = buf_.data();
    *n = buf_.data() + 3;
    if (s1 != nullptr) *s1 = buf_.data() + 6;
    *indices = idx_.data();
    *base = 0;
    *stride = 8;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  // Takes the last indexed mesh handed over into `roofs`.
  void flush()
  {
    for (int i : idx_) {
      const float* v = &buf_[static_cast<std::size_t>(i) * 8];
      roofs.insert(roofs.end(), {v[0], v[1], v[2], v[6], v[7]});
    }
    idx_.clear();
  }

 private:
  std::vector<float> buf_;
  std::vector<int> idx_;
};
