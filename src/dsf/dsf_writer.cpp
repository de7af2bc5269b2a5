/*
 * Turns a tile description into a complete binary tile image. The command writer's methods append
 * opcodes and little-endian operands to one byte vector, so the order of the calls is the order of
 * the stream. DSF_write_mem wraps the pieces in atoms through a memory stream: properties,
 * definition names, point pools quantised to integers, optional rasters and finally the commands,
 * followed by a digest. DSF_write_file puts the finished image on disk by way of a temporary file.
 */
#include "dsf/dsf_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "dsf/dsf_digest.h"
#include "dsf/dsf_format.h"
#include "dsf/planar_table.h"
#include "dsf/xchunky_atoms.h"

// Shifts put the low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
void dsf_command_writer::u16(std::uint16_t v)
{
  out_.push_back(static_cast<std::uint8_t>(v));
  out_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void dsf_command_writer::u32(std::uint32_t v)
{
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void dsf_command_writer::f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }

void dsf_command_writer::pool(std::uint16_t index)
{
  u8(dsf_PoolSelect);
  u16(index);
}

// Sets state for the chain calls that follow: after an offset of 70000, index 5 in a 16-bit chain
// means junction 70005.
void dsf_command_writer::junction_offset(std::uint32_t offset)
{
  u8(dsf_JunctionOffsetSelect);
  u32(offset);
}

void dsf_command_writer::definition(std::uint32_t index)
{
  if (index <= 0xFF) {
    u8(dsf_SetDefinition8);
    u8(static_cast<std::uint8_t>(index));
  } else if (index <= 0xFFFF) {
    u8(dsf_SetDefinition16);
    u16(static_cast<std::uint16_t>(index));
  } else {
    u8(dsf_SetDefinition32);
    u32(index);
  }
}

void dsf_command_writer::road_subtype(std::uint8_t subtype)
{
  u8(dsf_SetRoadSubtype8);
  u8(subtype);
}

void dsf_command_writer::object(std::uint16_t point)
{
  u8(dsf_Object);
  u16(point);
}

void dsf_command_writer::object_range(std::uint16_t first, std::uint16_t last)
{
  u8(dsf_ObjectRange);
  u16(first);
  u16(last);
}

bool dsf_command_writer::chain(const std::vector<std::uint16_t>& points)
{
  // The count is a single byte, so the test comes before the opcode and a refused list leaves the
  // stream as it was. An empty list passes and is written with a count of 0.
  if (points.size() > dsf_MaxListCount) return false;
  u8(dsf_NetworkChain);
  u8(static_cast<std::uint8_t>(points.size()));
  for (std::uint16_t p : points) u16(p);
  return true;
}

void dsf_command_writer::chain_range(std::uint16_t first, std::uint16_t last)
{
  u8(dsf_NetworkChainRange);
  u16(first);
  u16(last);
}

bool dsf_command_writer::chain32(const std::vector<std::uint32_t>& points)
{
  if (points.size() > dsf_MaxListCount) return false;
  u8(dsf_NetworkChain32);
  u8(static_cast<std::uint8_t>(points.size()));
  for (std::uint32_t p : points) u32(p);
  return true;
}

bool dsf_command_writer::polygon(std::uint16_t parameter, const std::vector<std::uint16_t>& points)
{
  if (points.size() > dsf_MaxListCount) return false;
  u8(dsf_Polygon);
  u16(parameter);
  u8(static_cast<std::uint8_t>(points.size()));
  for (std::uint16_t p : points) u16(p);
  return true;
}

void dsf_command_writer::polygon_range(std::uint16_t parameter, std::uint16_t first, std::uint16_t last)
{
  u8(dsf_PolygonRange);
  u16(parameter);
  u16(first);
  u16(last);
}

bool dsf_command_writer::nested_polygon(std::uint16_t parameter,
                                        const std::vector<std::vector<std::uint16_t>>& windings)
{
  if (windings.size() > dsf_MaxListCount) return false;
  // Every winding is measured before the first byte goes out, since a long winding found halfway
  // would leave a truncated command in the stream.
  for (const auto& w : windings)
    if (w.size() > dsf_MaxListCount) return false;
  u8(dsf_NestedPolygon);
  u16(parameter);
  u8(static_cast<std::uint8_t>(windings.size()));
  for (const auto& w : windings) {
    u8(static_cast<std::uint8_t>(w.size()));
    for (std::uint16_t p : w) u16(p);
  }
  return true;
}

bool dsf_command_writer::nested_polygon_range(std::uint16_t parameter, std::uint16_t first,
                                              const std::vector<std::uint16_t>& ends)
{
  if (ends.size() > dsf_MaxListCount) return false;
  u8(dsf_NestedPolygonRange);
  u16(parameter);
  u8(static_cast<std::uint8_t>(ends.size()));
  // Each end is also the start of the next winding, so one first index is enough: first 10 with
  // ends 14 and 20 gives points 10 to 13 and 14 to 19.
  u16(first);
  for (std::uint16_t e : ends) u16(e);
  return true;
}

void dsf_command_writer::patch() { u8(dsf_TerrainPatch); }

void dsf_command_writer::patch(std::uint8_t flags)
{
  u8(dsf_TerrainPatchFlags);
  u8(flags);
}

void dsf_command_writer::patch(std::uint8_t flags, float near_lod, float far_lod)
{
  u8(dsf_TerrainPatchFlagsLOD);
  u8(flags);
  f32(near_lod);
  f32(far_lod);
}

bool dsf_command_writer::triangles(int kind, const std::vector<std::uint16_t>& points)
{
  return triangles(kind, points.data(), points.size());
}

bool dsf_command_writer::triangles(int kind, const std::uint16_t* points, std::size_t count)
{
  if (kind < dsf_Tri || kind > dsf_TriFan) return false;
  // Separate triangles split at whole triangles (255 is a multiple of 3);
  // a strip or fan cannot be split without changing its shape.
  if (kind != dsf_Tri && count > dsf_MaxListCount) return false;
  // The list opcodes of the three primitives lie three apart, so kind selects one by arithmetic;
  // this relies on the range check above.
  const auto op = static_cast<std::uint8_t>(dsf_Triangle + 3 * kind);
  std::size_t done = 0;
  // With 600 separate-triangle points this writes commands of 255, 255 and 90. The test at the
  // bottom means an empty list still produces one command with a count of 0.
  do {
    const std::size_t n = std::min<std::size_t>(count - done, dsf_MaxListCount);
    out_.reserve(out_.size() + 2 + 2 * n);
    u8(op);
    u8(static_cast<std::uint8_t>(n));
    for (std::size_t j = 0; j < n; ++j) u16(points[done + j]);
    done += n;
  } while (done < count);
  return true;
}

bool dsf_command_writer::triangles_cross_pool(int kind,
                                              const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pool_points)
{
  if (kind < dsf_Tri || kind > dsf_TriFan) return false;
  if (kind != dsf_Tri && pool_points.size() > dsf_MaxListCount) return false;
  const auto op = static_cast<std::uint8_t>(dsf_TriangleCrossPool + 3 * kind);
  std::size_t done = 0;
  do {
    const std::size_t n = std::min<std::size_t>(pool_points.size() - done, dsf_MaxListCount);
    u8(op);
    u8(static_cast<std::uint8_t>(n));
    for (std::size_t j = 0; j < n; ++j) {
      u16(pool_points[done + j].first);
      u16(pool_points[done + j].second);
    }
    done += n;
  } while (done < pool_points.size());
  return true;
}

void dsf_command_writer::triangle_range(int kind, std::uint16_t first, std::uint16_t last)
{
  u8(static_cast<std::uint8_t>(dsf_TriangleRange + 3 * kind));
  u16(first);
  u16(last);
}

void dsf_command_writer::comment(const std::string& text)
{
  if (text.size() <= 0xFF) {
    u8(dsf_Comment8);
    u8(static_cast<std::uint8_t>(text.size()));
  } else if (text.size() <= 0xFFFF) {
    u8(dsf_Comment16);
    u16(static_cast<std::uint16_t>(text.size()));
  } else {
    u8(dsf_Comment32);
    u32(static_cast<std::uint32_t>(text.size()));
  }
  out_.insert(out_.end(), text.begin(), text.end());
}

void dsf_command_writer::raw(const std::vector<std::uint8_t>& bytes)
{
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

namespace {

void write_strings(FILE* f, std::uint32_t id, const std::vector<std::string>& strings)
{
  StAtomWriter atom(f, static_cast<int>(id));
  // c_str ends in a zero byte, and size + 1 writes it too, as the separator. An empty name still
  // occupies one byte, so the names after it keep their index.
  for (const std::string& s : strings) std::fwrite(s.c_str(), 1, s.size() + 1, f);
}

// Per-plane (scale, offset) that cover the pool's points: the offset rounded
// down and the span rounded up to floats, so every point quantises inside
// [0, max].
void pool_scaling(const dsf_point_pool& pool, std::vector<float>& scale, std::vector<float>& offset)
{
  // Ranges given by the caller win over measured ones. Missing planes are filled with scale 0,
  // which makes write_pool store the rounded coordinate itself.
  scale = pool.scale;
  offset = pool.offset;
  if (!scale.empty()) {
    scale.resize(pool.planes, 0.0f);
    offset.resize(pool.planes, 0.0f);
    return;
  }
  scale.assign(pool.planes, 1.0f);
  offset.assign(pool.planes, 0.0f);
  const int n = pool.count();
  for (int p = 0; p < pool.planes && n > 0; ++p) {
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (int i = 0; i < n; ++i) {
      const double v = pool.points[static_cast<std::size_t>(i) * pool.planes + p];
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The conversion may land above the minimum: 0.1 becomes about 0.1000000015, so the next float
    // down, about 0.0999999940, is taken instead. Otherwise the lowest point would fall below 0
    // when quantised.
    float off = static_cast<float>(lo);
    if (off > lo) off = std::nextafter(off, -std::numeric_limits<float>::infinity());
    // Measured from the rounded offset rather than from lo, so the widening caused by that
    // rounding is covered as well.
    float span = static_cast<float>(hi - off);
    if (span < hi - off) span = std::nextafter(span, std::numeric_limits<float>::infinity());
    offset[p] = off;
    // A span of 0 would switch write_pool to storing raw coordinates. With 1, a plane holding just
    // the value 5.0 gets offset 5 and stores 0 for its points.
    scale[p] = span > 0.0f ? span : 1.0f;
  }
}

template <typename Stored>
void write_pool(FILE* f, std::uint32_t pool_id, std::uint32_t scale_id, const dsf_point_pool& pool, double max)
{
  std::vector<float> scale, offset;
  pool_scaling(pool, scale, offset);
  const int n = pool.count();
  std::vector<Stored> stored(static_cast<std::size_t>(n) * pool.planes);
  for (int i = 0; i < n; ++i) {
    for (int p = 0; p < pool.planes; ++p) {
      const std::size_t k = static_cast<std::size_t>(i) * pool.planes + p;
      const double x = pool.points[k];
      // Worked in double: with offset -123, scale 1 and max 65535, x = -122.5 gives 32767.5, which
      // rounds to 32768. The clamp pins points outside a caller's own range to its nearest edge.
      const double q = scale[p] != 0.0f ? (x - offset[p]) / scale[p] * max : x;
      const double v = std::clamp(std::round(q), 0.0, max);
      // Stored as the signed type of the same width: the bit pattern is the
      // unsigned value the reader decodes.
      stored[k] = static_cast<Stored>(static_cast<std::make_unsigned_t<Stored>>(v));
    }
  }
  {
    // The braces end the point atom before the scale atom starts, so the two are siblings. Each
    // pool is followed directly by its own scale atom, which keeps both kinds in the same order.
    StAtomWriter atom(f, static_cast<int>(pool_id));
    WritePlanarNumericAtom<Stored>(f, pool.planes, n, pool.encoding, 1, stored.data());
  }
  StAtomWriter atom(f, static_cast<int>(scale_id));
  for (int p = 0; p < pool.planes; ++p) {
    WriteFloat32(f, scale[p]);
    WriteFloat32(f, offset[p]);
  }
}

void write_raster_info(FILE* f, const DSFRasterHeader_t& h)
{
  StAtomWriter atom(f, static_cast<int>(dsf_DEMI));
  WriteUInt8(f, h.version);
  WriteUInt8(f, h.bytes_per_pixel);
  WriteUInt16(f, h.flags);
  WriteUInt32(f, h.width);
  WriteUInt32(f, h.height);
  WriteFloat32(f, h.scale);
  WriteFloat32(f, h.offset);
}

}  // namespace

std::vector<char> DSF_write_mem(const dsf_tile_desc& tile)
{
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  if (!f) return {};
  std::fwrite(dsf_Cookie, 1, dsf_CookieSize, f);
  WriteSInt32(f, dsf_Version);
  {
    StAtomWriter head(f, static_cast<int>(dsf_HEAD));
    // Declared after head, so it is destroyed first and the property atom closes inside the head
    // atom.
    StAtomWriter prop(f, static_cast<int>(dsf_PROP));
    for (const auto& [name, value] : tile.properties) {
      std::fwrite(name.c_str(), 1, name.size() + 1, f);
      std::fwrite(value.c_str(), 1, value.size() + 1, f);
    }
  }
  {
    StAtomWriter defn(f, static_cast<int>(dsf_DEFN));
    write_strings(f, dsf_TERT, tile.terrain_defs);
    write_strings(f, dsf_OBJT, tile.object_defs);
    write_strings(f, dsf_POLY, tile.polygon_defs);
    write_strings(f, dsf_NETW, tile.network_defs);
    if (!tile.raster_defs.empty()) write_strings(f, dsf_DEMN, tile.raster_defs);
  }
  {
    StAtomWriter geod(f, static_cast<int>(dsf_GEOD));
    for (const dsf_point_pool& pool : tile.pools16) write_pool<short>(f, dsf_POOL, dsf_SCAL, pool, 65535.0);
    for (const dsf_point_pool& pool : tile.pools32) write_pool<int>(f, dsf_PO32, dsf_SC32, pool, 4294967295.0);
  }
  if (!tile.rasters.empty()) {
    StAtomWriter dems(f, static_cast<int>(dsf_DEMS));
    for (const dsf_raster_layer& layer : tile.rasters) {
      write_raster_info(f, layer.header);
      StAtomWriter data(f, static_cast<int>(dsf_DEMD));
      std::fwrite(layer.data.data(), 1, layer.data.size(), f);
    }
  }
  {
    StAtomWriter cmds(f, static_cast<int>(dsf_CMDS));
    std::fwrite(tile.commands.bytes().data(), 1, tile.commands.bytes().size(), f);
  }
  // The stream settles buffer and size when it is flushed or closed, so they are read after this
  // call. The buffer then belongs to this function, which copies it and releases it with free.
  std::fclose(f);
  std::vector<char> out(buffer, buffer + size);
  std::free(buffer);
  unsigned char digest[dsf_DigestSize];
  // The digest covers the bytes from the cookie to the end of the commands, so it is computed last
  // and before its own bytes are appended.
  DSF_digest(out.data(), out.data() + out.size(), digest);
  out.insert(out.end(), digest, digest + dsf_DigestSize);
  return out;
}

bool DSF_write_file(const std::string& path, const dsf_tile_desc& tile)
{
  const std::vector<char> bytes = DSF_write_mem(tile);
  if (bytes.empty()) return false;
  // Written beside the target and renamed, so a failed write never leaves
  // a truncated tile where a good one was.
  const std::string temp = path + ".partial";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing comes first in the condition so that the handle is released even after a short write,
  // and because buffered data may fail only at the close. The rename is reached when both went
  // well; a failure of any of the three removes the temporary file.
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
