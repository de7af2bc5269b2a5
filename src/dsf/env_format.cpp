/*
 * Decodes the older tile file through a bounded cursor. env_read_tail takes up the cursor where
 * the vertex grid ended and reads, in file order, the objects, the road sections the version
 * carries and the custom texture names. A read that finds too few bytes leaves the cursor at the
 * end and yields zero or an empty name, and reaching the end stops the loops.
 */
#include "dsf/env_format.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "files/tile_path.h"

int env_section_count(int version)
{
  switch (version) {
    case 650: return 6;
    case 631: return 5;
    case 61: return 4;
    default: return 0;
  }
}

std::string env_relative_path(int lat, int lon)
{
  std::string path;
  return_latlon_str_dsf(lat, lon, &path);
  if (path.size() >= 4 && path[path.size() - 4] == '.') path.resize(path.size() - 4);
  return path + ".env";
}

std::int32_t env_cursor::word()
{
  if (left() < 4) {
    // Running dry exactly between values is not a cut: with 0 bytes left this returns 0 unflagged,
    // while with 1 to 3 left it also marks the record as cut.
    cut_ = cut_ || !at_end();
    p_ = end_;
    return 0;
  }
  std::uint32_t v = big_ ? (std::uint32_t{p_[0]} << 24 | std::uint32_t{p_[1]} << 16 | std::uint32_t{p_[2]} << 8 | p_[3])
                         : (std::uint32_t{p_[3]} << 24 | std::uint32_t{p_[2]} << 16 | std::uint32_t{p_[1]} << 8 | p_[0]);
  p_ += 4;
  return static_cast<std::int32_t>(v);
}

float env_cursor::flt() { return std::bit_cast<float>(word()); }

std::uint8_t env_cursor::byte()
{
  if (!at_end()) return *p_++;
  cut_ = true;
  return 0;
}

std::uint16_t env_cursor::be16()
{
  if (left() < 2) {
    cut_ = cut_ || !at_end();
    p_ = end_;
    return 0;
  }
  const std::uint16_t v = static_cast<std::uint16_t>(p_[0] << 8 | p_[1]);
  p_ += 2;
  return v;
}

std::string env_cursor::name()
{
  if (left() < env_name_bytes) {
    cut_ = cut_ || !at_end();
    p_ = end_;
    return {};
  }
  const char* s = reinterpret_cast<const char*>(p_);
  p_ += env_name_bytes;
  return std::string(s, strnlen(s, env_name_bytes));
}

namespace {

bool inside_tile(float lat, float lon, int south, int west)
{
  // Both edges are included, so a point on a shared border is accepted for either tile. A
  // not-a-number coordinate fails the comparisons and is refused.
  return lat >= static_cast<float>(south) && lat <= static_cast<float>(south + 1) &&
         lon >= static_cast<float>(west) && lon <= static_cast<float>(west + 1);
}

bool read_objects(env_cursor& in, int lat, int lon, env_tail& out, std::string* why)
{
  while (!in.at_end()) {
    env_object_rec r;
    r.type = in.word();
    if (r.type == env_object_end) break;
    r.lat = in.flt();
    r.lon = in.flt();
    r.value = in.flt();
    // A record cut by the end of the file is dropped without an error, and the objects read before
    // it stay.
    if (in.cut()) break;
    if (!inside_tile(r.lat, r.lon, lat, lon)) {
      *why = "Found an object outside of the ENV file!";
      return false;
    }
    if (r.type == 8) r.name = in.name();
    if (in.cut()) break;
    out.objects.push_back(std::move(r));
  }
  return true;
}

bool read_section(env_cursor& in, int k, int lat, int lon, std::vector<env_road_point>& pts, std::string* why)
{
  while (!in.at_end()) {
    env_road_point pt;
    if (k == env_float_section) {
      pt.lat = in.flt();
      pt.lon = in.flt();
      const std::uint8_t code = in.byte();
      // The code 'g' closes the section, and the coordinates read just before it are discarded.
      if (code == 'g' || in.cut()) break;
      pt.ends_chain = code == 'e';
    } else {
      const std::int32_t p = in.word();
      if (p == env_section_end || in.cut()) break;
      // -P of the most negative word has no value; it cannot be a position.
      const std::int64_t a = std::llabs(static_cast<std::int64_t>(p));
      pt.key = static_cast<std::int32_t>(a);
      pt.ends_chain = p < 0;
      // The word packs latitude above its last four decimal digits and longitude in them: 12345678
      // in the tile at (47, -123) splits into 1234 and 5678, about 47.1234 and -122.4321. A
      // negative word holds the same position and also ends the chain.
      pt.lat = static_cast<float>(lat) + static_cast<float>(a / 10000) / 9999.0f;
      pt.lon = static_cast<float>(lon) + static_cast<float>(a % 10000) / 9999.0f;
    }
    if (!inside_tile(pt.lat, pt.lon, lat, lon)) {
      *why = "Lat lon out of range for linear segment!";
      return false;
    }
    pts.push_back(pt);
  }
  return true;
}

}  // namespace

bool env_read_tail(env_cursor& in, int version, int lat, int lon, env_tail& out, std::string* why)
{
  if (!read_objects(in, lat, lon, out, why)) return false;
  out.section_count = env_section_count(version);
  for (int k = 0; k < out.section_count; ++k)
    if (!read_section(in, k, lat, lon, out.sections[k], why)) return false;
  for (std::string& n : out.custom_tex) n = in.name();
  return true;
}
