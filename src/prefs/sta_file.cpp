// The binary preference file, situations and replays: the binary header,
// the state block, then for situations and replays one block per handled
// aircraft slot (a count and that many snapshot records).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "files/file_ops.h"
#include "files/file_ops_output.h"
#include "plugins/zvpm_host_calls.h"
#include "prefs/goodway.h"
#include "prefs/pref_class.h"
#include "prefs/sta_block.h"
#include "prefs/sta_bytes.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/shot_struct.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "utl/file_header.h"
#include "utl/ascii_case.h"
#include "utl/le_bytes.h"
#include "utl/xmap.h"

namespace {

constexpr int sta_version = 3;
constexpr std::size_t sta_header_bytes = 5;
constexpr std::size_t sta_extension_bytes = 3;
// Records moved between the file and the column store at a time: enough to
// make the lane-by-lane copy cheap, small enough to stay in cache.
constexpr unsigned record_batch = 256;
const std::string binary_pref_name = "Zarvex Binary.prf";
const std::string temp_suffix = ".tmp";

struct write_io {
  sta_writer& w;
  void i32(std::int32_t& v) { w.i32(v); }
  void f32(float& v) { w.f32(v); }
  void f64(double& v) { w.f64(v); }
  void bytes(void* p, std::size_t n) { w.bytes(p, n); }
};

struct read_io {
  sta_reader& r;
  void i32(std::int32_t& v) { v = r.i32(); }
  void f32(float& v) { v = r.f32(); }
  void f64(double& v) { v = r.f64(); }
  void bytes(void* p, std::size_t n) { r.bytes(p, n); }
};

int handled_slots(int num_acf) { return std::min(ZVPGetNumberPlanesToHandle(num_acf, 0), snap_slots); }

// Records first to first + n - 1 of a slot, in their stored form.
void records_out(const snap_class& s, unsigned first, unsigned n, unsigned char* out)
{
  float floats[record_batch * snap_float_lanes];
  s.items.get_strided(first, n, floats, snap_float_lanes, out + snap_float_bytes, shot_bytes);
  for (unsigned i = 0; i < n; ++i)
    for (int l = 0; l < snap_float_lanes; ++l) {
      std::uint32_t u = 0;
      std::memcpy(&u, &floats[i * snap_float_lanes + static_cast<unsigned>(l)], sizeof u);
      UTL_put_le32(out + i * shot_bytes + 4 * static_cast<unsigned>(l), u);
    }
}

// Appends n stored records to a slot. Records are raw bytes whatever the
// file's byte order, so their floats are always read low byte first.
void records_in(snap_class& s, const unsigned char* in, unsigned n)
{
  float floats[record_batch * snap_float_lanes];
  for (unsigned i = 0; i < n; ++i)
    for (int l = 0; l < snap_float_lanes; ++l) {
      const std::uint32_t u = UTL_get_le32(in + i * shot_bytes + 4 * static_cast<unsigned>(l));
      float& f = floats[i * snap_float_lanes + static_cast<unsigned>(l)];
      std::memcpy(&f, &u, sizeof u);
      // A damaged record must not carry an unusable number into the flight.
      if (!std::isfinite(f)) f = 0.0f;
      if (l == snap_time_lane) f = snap_sane_time(f);
    }
  s.items.push_back_strided(n, floats, snap_float_lanes, in + snap_float_bytes, shot_bytes);
}

// The slot's aircraft block: the count, then the records oldest first. A
// situation keeps only the latest record.
void write_slot(std::ofstream& out, const snap_class& s, int type)
{
  const unsigned k = static_cast<unsigned>(s.size());
  const unsigned first = type == pref_situation && k > 0 ? k - 1 : 0;
  std::string count;
  sta_writer(count).i32(static_cast<std::int32_t>(k - first));
  out.write(count.data(), static_cast<std::streamsize>(count.size()));
  std::vector<unsigned char> batch(record_batch * shot_bytes);
  for (unsigned at = first; at < k; at += record_batch) {
    const unsigned n = std::min(record_batch, k - at);
    records_out(s, at, n, batch.data());
    out.write(reinterpret_cast<const char*>(batch.data()), static_cast<std::streamsize>(n * shot_bytes));
  }
}

// The file as ouf_open names it: the extension in lower case.
std::string stored_name(std::string path)
{
  for (std::size_t i = path.size() > sta_extension_bytes ? path.size() - sta_extension_bytes : 0; i < path.size(); ++i)
    path[i] = ascii_lower(path[i]);
  return path;
}

// Written beside the old file and renamed over it only when complete, so a
// failed write keeps what was there.
int write_file(int type, const std::string& path)
{
  if (type != pref_binary && type != pref_situation && type != pref_replay) {
    MACIBM_alert(0, "Bad sit-mov i-o type!", "", "", "", t_crash);
    return 0;
  }
  const std::string final_path = stored_name(path);
  const std::string temp_path = final_path + temp_suffix;
  std::ofstream out;
  if (!ouf_open(out, temp_path, ouf_type_binary, sta_version, no_copyright_string)) return 0;

  std::string block;
  sta_writer w(block);
  write_io io{w};
  sta_block b = sta_gather();
  sta_fields(io, b);
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
  if (type != pref_binary)
    for (int p = 0; p < handled_slots(b.num_acf); ++p) write_slot(out, snap[static_cast<std::size_t>(p)], type);

  out.flush();
  const bool written = out.good();
  out.close();
  if (written && !out.fail() && std::rename(full_path_of(temp_path).c_str(), full_path_of(final_path).c_str()) == 0)
    return 1;
  delete_file(temp_path);
  MACIBM_alert(0, "I could not save the file!", final_path, "The disk may be full or the folder read-only.",
               "The file that was there before is kept.", t_warn);
  return 0;
}

struct slot_records {
  const unsigned char* first = nullptr;
  unsigned count = 0;
};

// Everything is checked before anything is applied: a file refused at any
// point leaves the current state as it was.
int read_file(int type, const std::string& path)
{
  if (type != pref_binary && type != pref_situation && type != pref_replay) return 0;
  xmap_class map;
  if (!map.retry(path)) return 0;
  const auto* begin = reinterpret_cast<const unsigned char*>(map.begin);
  const auto* end = reinterpret_cast<const unsigned char*>(map.end);
  if (static_cast<std::size_t>(end - begin) < sta_header_bytes) return 0;
  if (begin[0] != header_binary_ibm && begin[0] != header_binary_apple) return 0;
  sta_reader r(begin + 1, end, begin[0] == header_binary_apple);
  if (r.i32() != sta_version) return 0;

  sta_block b;
  read_io io{r};
  sta_fields(io, b);
  if (!r.ok()) {
    xer_write("Refused " + path + ": the file ends inside its state block.\n");
    return 0;
  }
  if (!sta_block_valid(b)) return 0;

  std::vector<slot_records> slots;
  if (type != pref_binary) {
    for (int p = 0; p < handled_slots(b.num_acf); ++p) {
      // A file that ends right before a count holds no more records: the
      // slot is emptied. A count or record cut in its middle is damage.
      const std::int32_t count = r.left() == 0 ? 0 : r.i32();
      if (!r.ok() || (count > 0 && static_cast<std::size_t>(count) > r.left() / shot_bytes)) {
        xer_write("Refused " + path + ": aircraft " + std::to_string(p) + " has fewer records than its count.\n");
        return 0;
      }
      const unsigned n = count > 0 ? static_cast<unsigned>(count) : 0u;
      slots.push_back({r.block(n * shot_bytes), n});
      // The recorder's own lanes are repaired as they are read; a number
      // past them that is not finite cannot be placed.
      for (unsigned k = 0; k < n; ++k)
        if (!shot_bytes_finite(slots.back().first + k * shot_bytes, snap_float_bytes)) {
          xer_write("Refused " + path + ": aircraft " + std::to_string(p) + ", record " + std::to_string(k) +
                    " holds a number that is not finite.\n");
          return 0;
        }
    }
  }

  sta_apply(b);
  for (std::size_t p = 0; p < slots.size(); ++p) {
    snap_class& s = snap[p];
    s.zero_path();
    for (unsigned at = 0; at < slots[p].count; at += record_batch)
      records_in(s, slots[p].first + at * shot_bytes, std::min(record_batch, slots[p].count - at));
  }
  // Playback starts at the beginning of the recording.
  if (type == pref_replay && snap[0].size() > 0) xtim.total_running_time = snap[0].snap_totl_time(0);
  return 1;
}

}  // namespace

int pref_class::IO_sta(int type, int mode, const char* name)
{
  if (mode == 1 && stg.save_preferences == 0) return 0;
  const std::string path = type == pref_binary ? prefs_path + binary_pref_name : std::string(name ? name : "");
  int result = 0;
  if (!path.empty() && mode == 1) result = write_file(type, path);
  if (!path.empty() && mode == 0) result = read_file(type, path);
  goodway_apply();
  return result;
}
