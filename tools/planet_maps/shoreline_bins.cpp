/*
 * Loads a whole netCDF coastline file into memory and unpacks its bit-packed integers into bins,
 * corner levels and pieces. The reader opens the file through a small owning handle, pulls each
 * variable in as a flat array, checks that the array sizes agree with the grid, and then walks the
 * bins. A bin names a range of segments, and a segment names a range of points, so each range is
 * checked before it is followed. On failure the result may already be partly filled and should not
 * be used.
 */
#include "shoreline_bins.h"

#include <netcdf.h>

namespace planet_maps {

namespace {

// Points are stored as unsigned 16-bit fractions of the bin's side.
constexpr double point_scale = 65535.0;
// A piece's entry and exit side 4 means it never touches the bin's edges.
constexpr int side_inside = 4;
// Pieces above the pond level are the Antarctic grounding line, which the
// ice front replaces.
constexpr int highest_level = 4;

// Owns one netCDF id. The id is closed only if the open succeeded, so a failed open leaves nothing
// to release.
class nc_file {
public:
  explicit nc_file(const std::string& path) { ok_ = nc_open(path.c_str(), NC_NOWRITE, &id_) == NC_NOERR; }
  ~nc_file()
  {
    if (ok_) nc_close(id_);
  }
  // A copy would hold the same id and close it a second time.
  nc_file(const nc_file&) = delete;
  nc_file& operator=(const nc_file&) = delete;

  bool ok() const { return ok_; }

  // The whole variable as ints (netCDF converts shorts and bytes).
  bool ints(const char* name, std::vector<int>& out, std::string* error) const
  {
    int var = 0, dims = 0;
    int dim_ids[NC_MAX_VAR_DIMS];
    // Stays 1 for a variable without dimensions, so such a variable is read as a one-element array
    // and scalar() accepts it just like an array of length one.
    size_t count = 1;
    if (nc_inq_varid(id_, name, &var) != NC_NOERR || nc_inq_varndims(id_, var, &dims) != NC_NOERR ||
        dims > 1 || nc_inq_vardimid(id_, var, dim_ids) != NC_NOERR ||
        (dims == 1 && nc_inq_dimlen(id_, dim_ids[0], &count) != NC_NOERR)) {
      if (error) *error = std::string("no variable ") + name;
      return false;
    }
    out.assign(count, 0);
    if (count > 0 && nc_get_var_int(id_, var, out.data()) != NC_NOERR) {
      if (error) *error = std::string("cannot read ") + name;
      return false;
    }
    return true;
  }

  bool scalar(const char* name, int& out, std::string* error) const
  {
    std::vector<int> v;
    if (!ints(name, v, error)) return false;
    if (v.size() != 1) {
      if (error) *error = std::string(name) + " is not a single value";
      return false;
    }
    out = v[0];
    return true;
  }

private:
  int id_ = -1;
  bool ok_ = false;
};

// Returns false so that a caller can set the message and leave in one statement. A null error
// pointer just drops the message.
bool fail(std::string* error, const std::string& message)
{
  if (error) *error = message;
  return false;
}

// A three-bit field can hold 0 to 7, so 5, 6 and 7 are the values this turns away.
bool is_level(int v) { return v >= 0 && v <= highest_level; }

}  // namespace

bool read_shoreline_bins(const std::string& path, shoreline_bins& out, std::string* error)
{
  const nc_file file(path);
  if (!file.ok()) return fail(error, "cannot open " + path);

  int minutes = 0;
  std::vector<int> first_segment, corner_levels, segment_counts, segment_info, first_point, lon, lat;
  // The chain stops at the first variable that cannot be read, so the message names that one.
  if (!file.scalar("Bin_size_in_minutes", minutes, error) ||
      !file.scalar("N_bins_in_360_longitude_range", out.columns, error) ||
      !file.scalar("N_bins_in_180_degree_latitude_range", out.rows, error) ||
      !file.ints("Id_of_first_segment_in_a_bin", first_segment, error) ||
      !file.ints("Embedded_node_levels_in_a_bin", corner_levels, error) ||
      !file.ints("N_segments_in_a_bin", segment_counts, error) ||
      !file.ints("Embedded_npts_levels_exit_entry_for_a_segment", segment_info, error) ||
      !file.ints("Id_of_first_point_in_a_segment", first_point, error) ||
      !file.ints("Relative_longitude_from_SW_corner_of_bin", lon, error) ||
      !file.ints("Relative_latitude_from_SW_corner_of_bin", lat, error))
    return false;

  const size_t bin_count = static_cast<size_t>(out.columns) * static_cast<size_t>(out.rows);
  // The bins must tile the globe exactly: 60-minute bins need 360 columns and 180 rows. This check
  // also has to come before the bins are allocated, because a negative column or row count would
  // turn into a huge bin_count.
  if (minutes <= 0 || out.columns <= 0 || out.rows <= 0 || out.columns * minutes != 360 * 60 ||
      out.rows * minutes != 180 * 60 || first_segment.size() != bin_count || corner_levels.size() != bin_count ||
      segment_counts.size() != bin_count || first_point.size() != segment_info.size() || lat.size() != lon.size())
    return fail(error, path + " does not hold a whole globe of bins");
  out.bin_degrees = minutes / 60.0;

  out.bins.assign(bin_count, shore_bin{});
  for (size_t b = 0; b < bin_count; ++b) {
    shore_bin& bin = out.bins[b];
    // Three bits a corner, clockwise from the north-west.
    const int c = corner_levels[b] & 0xFFFF;
    // For example, 8 puts level 1 at the north-east corner and 0 at the other three, while 585 (1
    // + 8 + 64 + 512) puts level 1 at all four.
    bin.corner_nw = c & 7;
    bin.corner_ne = (c >> 3) & 7;
    bin.corner_se = (c >> 6) & 7;
    bin.corner_sw = (c >> 9) & 7;
    if (!is_level(bin.corner_nw) || !is_level(bin.corner_ne) || !is_level(bin.corner_se) || !is_level(bin.corner_sw))
      return fail(error, path + ": a bin corner has no shoreline level");

    const long first = first_segment[b];
    const long count = segment_counts[b];
    if (first < 0 || count < 0 || first + count > static_cast<long>(segment_info.size()))
      return fail(error, path + ": a bin's pieces lie outside the file");
    for (long s = first; s < first + count; ++s) {
      // The low three bits hold a side, bits 6 to 8 the level and the bits from 9 up the point
      // count. So 2628 = 5 * 512 + 1 * 64 + 4 is a closed level 1 ring of five points.
      const int info = segment_info[s];
      const int level = (info >> 6) & 7;
      if (level > highest_level) continue;
      // The shift is done unsigned so that a count using the top bit does not come out negative.
      const long points = static_cast<unsigned>(info) >> 9;
      const long p0 = first_point[s];
      if (p0 < 0 || p0 + points > static_cast<long>(lon.size()))
        return fail(error, path + ": a piece's points lie outside the file");
      if (points < 2) continue;  // a lone point divides nothing
      shore_piece piece;
      piece.level = level;
      piece.closed = (info & 7) == side_inside;
      for (long p = p0; p < p0 + points; ++p) {
        // The mask undoes sign extension: a stored 65535 that was read as the short -1 becomes
        // 65535 again, and so 1.0, the far edge of the bin.
        piece.x.push_back((lon[p] & 0xFFFF) / point_scale);
        piece.y.push_back((lat[p] & 0xFFFF) / point_scale);
      }
      bin.pieces.push_back(std::move(piece));
    }
  }
  return true;
}

}  // namespace planet_maps
