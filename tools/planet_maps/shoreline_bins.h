#pragma once
// The shorelines of a binned coastline file (the GMT-style netCDF files of
// Debian's gmt-gshhg packages): the globe cut into square bins, each with
// the levels at its corners and the shoreline pieces that cross it.
#include <cstdint>
#include <string>
#include <vector>

namespace planet_maps {

// Levels: 0 sea, 1 land, 2 lake, 3 island in a lake, 4 pond on such an
// island. A shoreline of level L has level L on one side and L-1 on the other.
struct shore_piece {
  int level = 0;
  bool closed = false;  // a whole ring inside the bin
  std::vector<double> x, y;  // bin units from the bin's south-west corner, 0..1
};

struct shore_bin {
  int corner_sw = 0, corner_se = 0, corner_ne = 0, corner_nw = 0;
  std::vector<shore_piece> pieces;
};

struct shoreline_bins {
  double bin_degrees = 0.0;
  int columns = 0;  // from longitude 0 eastwards
  int rows = 0;     // from latitude 90 southwards
  std::vector<shore_bin> bins;  // row by row

  const shore_bin& at(int row, int column) const { return bins[static_cast<std::size_t>(row) * columns + column]; }
};

// Reads a binned file, keeping the Antarctic ice front as the shoreline.
// False with a message in *error when the file cannot be read or does not
// hold consistent bins.
bool read_shoreline_bins(const std::string& path, shoreline_bins& out, std::string* error);

}  // namespace planet_maps
