#pragma once
// Tileable value noise on a square of side `period` lattice cells, summed
// over octaves; the values lie in [0, 1].
#include <cstdint>

namespace terrain_art {

class tile_noise {
 public:
  tile_noise(std::uint32_t seed, int period) : seed_(seed), period_(period) {}
  // (u, v) in [0, 1): the picture's own coordinates.
  float at(float u, float v) const;
  float fbm(float u, float v, int octaves) const;

 private:
  float lattice(int x, int y, int period) const;
  float smooth(float u, float v, int period) const;
  std::uint32_t seed_;
  int period_;
};

}  // namespace terrain_art
