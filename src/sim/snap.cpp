/*
 * Keeps the recent flight-state samples of each aircraft slot and answers time questions about
 * them. Saving collects the texts and lets snap_io pack the numbers; appending then splits the
 * sample into seven float lanes, which can be searched and moved in place, and byte lanes for the
 * rest. Reading a sample back joins the two parts before decoding. The time search needs samples
 * appended in ascending time, and the gear and flap queries need the places that snap_io writes
 * into the slot's recorder.
 */
#include "sim/snap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "files/package_paths.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/snap_io.h"
#include "sim/snap_quant.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"

std::array<snap_class, snap_slots> snap;

namespace {

constexpr const char* inactive_weapon = "inactive weapon";
constexpr const char* firing_weapon = "firing weapon";
constexpr int xyz_chunk = 256;
// Connections told to clear their copy: instructor students, then extra
// visual and cockpit machines.
constexpr int path_peers[][2] = {{42, 61}, {19, 38}};

// Shared by all slots, so the log gets the message once per process and not once per sample.
bool long_path_said = false;

void copy_text(char* dst, std::size_t size, const std::string& text)
{
  std::memset(dst, 0, size);
  // One byte must stay free for the closing zero: in a 40-byte field 39 characters fit, while 40
  // leave the field empty.
  if (text.size() < size) std::memcpy(dst, text.data(), text.size());
}

}  // namespace

void snap_class::snap_save(int slot, shot_struct& shot, int use)
{
  // Reset before the slot test, so a slot out of range yields an empty record and not the caller's
  // old contents.
  shot = shot_struct{};
  if (slot < 0 || slot >= snap_slots) return;
  if (veh.size() < static_cast<std::size_t>(snap_slots)) veh.resize(snap_slots);
  const veh_class& v = veh[static_cast<std::size_t>(slot)];
  // A path that does not fit is not carried at all: half a path would name
  // another aircraft.
  if (v.acf_path_rel.size() >= static_cast<std::size_t>(shot_path_size) && !long_path_said) {
    long_path_said = true;
    xer_write("Acf path too long! Can not send across the net!\n");
  }
  copy_text(shot.acf_path, shot_path_size, v.acf_path_rel);
  // A file may leave fewer attachment records than stations.
  const int stations = static_cast<int>(std::min({static_cast<std::size_t>(shot_wpn_names), v.wpn.size(), v.wpna.size()}));
  for (int w = 0; w < stations; ++w) {
    const wpn_class& wpn = v.wpn[static_cast<std::size_t>(w)];
    // A weapon path that does not fit its field is left empty, which the
    // recall takes as "leave this station alone".
    const std::string name = !wpn.exists    ? inactive_weapon
                             : (wpn.free_flyer != 0 && wpn.fired != 0) ? firing_weapon
                                             : v.wpna[static_cast<std::size_t>(w)].v10_att_file_stl;
    copy_text(shot.wpn_name[w], shot_wpn_name_size, name);
  }
  // Direction 0 packs, so the one record stands for both ends and the fraction has no effect.
  snap_io(slot, &shot, &shot, 0.0f, 0, use);
}

void snap_class::append(const shot_struct& shot)
{
  shot_buffer bytes;
  shot_to_bytes(shot, bytes.data());
  float floats[snap_float_lanes];
  std::copy(std::begin(shot.lead), std::end(shot.lead), floats);
  floats[snap_time_lane] = shot.flts[0];
  // The first 28 stored bytes hold the same seven floats that go in separately, so the byte lanes
  // start after them.
  items.push_back(floats, bytes.data() + snap_float_bytes);
}

void snap_class::append(const shot_struct* shots, int n)
{
  if (n <= 0) return;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(n) * shot_bytes);
  std::vector<float> floats(static_cast<std::size_t>(n) * snap_float_lanes);
  for (int i = 0; i < n; ++i) {
    const shot_struct& shot = shots[i];
    shot_to_bytes(shot, bytes.data() + static_cast<std::size_t>(i) * shot_bytes);
    float* f = floats.data() + static_cast<std::size_t>(i) * snap_float_lanes;
    std::copy(std::begin(shot.lead), std::end(shot.lead), f);
    f[snap_time_lane] = shot.flts[0];
  }
  // The byte source starts 28 bytes into the first record and steps by 2476, which passes over the
  // float prefix of each record.
  items.push_back_strided(static_cast<unsigned>(n), floats.data(), snap_float_lanes, bytes.data() + snap_float_bytes,
                          shot_bytes);
}

// Without the lower bound a negative count would become a huge unsigned one.
void snap_class::drop_oldest(int count) { items.pop_front_n(static_cast<unsigned>(std::max(count, 1))); }

void snap_class::snap_get(int k, shot_struct& shot) const
{
  shot_buffer bytes;
  float floats[snap_float_lanes];
  items.get(static_cast<unsigned>(k), floats, bytes.data() + snap_float_bytes);
  // The store returns floats in host form; writing them back little-endian completes the first 28
  // bytes that shot_from_bytes expects.
  for (int l = 0; l < snap_float_lanes; ++l) {
    std::uint32_t u = 0;
    std::memcpy(&u, &floats[l], sizeof u);
    UTL_put_le32(bytes.data() + 4 * l, u);
  }
  shot_from_bytes(bytes.data(), shot);
}

float snap_class::snap_lo_time() const { return size() ? snap_totl_time(0) : 0.0f; }

float snap_class::snap_hi_time() const { return size() ? snap_totl_time(size() - 1) : 0.0f; }

float snap_class::snap_totl_time(int k) const
{
  if (k < 0 || k >= size()) return 0.0f;
  return items.float_at(snap_time_lane, static_cast<unsigned>(k));
}

int snap_class::snap_for_time(float t) const
{
  const std::vector<float>& times = items.float_lane(snap_time_lane);
  if (times.empty()) return -1;
  // Finds the last sample at or before t, or the first of several with exactly that time. With
  // times 10, 12 and 15, t = 12 and t = 13 both give 1, t = 20 gives 2 and t = 9 gives -1.
  const auto it = std::lower_bound(times.begin(), times.end(), t);
  const int k = static_cast<int>(it - times.begin());
  if (k < size() && times[static_cast<std::size_t>(k)] == t) return k;
  return k - 1;
}

float snap_class::snap_time_ratio(float t, int k) const
{
  if (k < 0 || k >= size() - 1) return 0.0f;
  const float a = snap_totl_time(k);
  const float b = snap_totl_time(k + 1);
  // Two samples with the same time would divide by zero, so the middle is used. Otherwise samples
  // at 10 and 12 with t = 10.5 give 0.25.
  if (a == b) return 0.5f;
  return std::clamp((t - a) / (b - a), 0.0f, 1.0f);
}

void snap_class::grab_gear_and_flaps(int slot, int k, int& gear_down, int& flap_detent) const
{
  gear_down = 0;
  flap_detent = 0;
  if (k < 0 || k >= size() || slot < 0 || slot >= snap_slots) return;
  shot_struct shot;
  snap_get(k, shot);
  const int word = std::clamp(gear_word, 0, shot_int_count - 1);
  gear_down = (static_cast<std::uint32_t>(shot.ints[word]) & gear_mask) ? 1 : 0;
  float flap = 0.0f;
  // flt_to_byt reads at the shared cursor b_index, so this query must not run in the middle of a
  // snap_io pass, whose place it would lose.
  b_index = flap_byte;
  flt_to_byt(&flap, &shot, &shot, 0.0f, 1, 1.0f, 0, 0, 0);
  const int detents = static_cast<std::size_t>(slot) < veh.size() ? veh[static_cast<std::size_t>(slot)].acf_flap_detents : 0;
  // Rounds to the nearest detent: 0.7 with 4 detents gives 2.8 + 0.5, cut to 3. A slot without a
  // vehicle has 0 detents and gives 0.
  flap_detent = static_cast<int>(flap * static_cast<float>(detents) + 0.5f);
}

int snap_class::get_next_gear_and_flap_change(int k) const
{
  if (k < 0 || k >= size()) return -1;
  // Lane numbers count from byte 28 of the stored form: flap byte 10 is lane 656 + 10 - 28 = 638.
  const std::size_t flap_lane = shot_layout[4].offset + static_cast<std::size_t>(std::clamp(flap_byte, 0, shot_byt_count - 1)) - snap_float_bytes;
  const std::size_t gear_lane = shot_layout[3].offset + 4 * static_cast<std::size_t>(std::clamp(gear_word, 0, shot_int_count - 1)) - snap_float_bytes;
  const auto kk = static_cast<unsigned>(k);
  const unsigned next = std::min(items.next_interesting_time(flap_lane, 1, kk),
                                 items.next_interesting_time(gear_lane, 4, kk));
  // The store's size stands for no further change and becomes -1 here.
  return next == items.size() ? -1 : static_cast<int>(next);
}

void snap_class::update_all_xyz(snap_xyz_transform transform, void* ctx)
{
  float chunk[3 * xyz_chunk];
  // Lanes 0 to 2 hold a point and lanes 3 to 5 a vector. They go through separately because a
  // vector is turned but not shifted.
  for (int vector_flag = 0; vector_flag < 2; ++vector_flag) {
    const std::size_t first = 3 * static_cast<std::size_t>(vector_flag);
    for (int start = 0; start < size(); start += xyz_chunk) {
      // The last chunk may be short: 600 samples go through as 256, 256 and 88.
      const int n = std::min(xyz_chunk, size() - start);
      for (int i = 0; i < n; ++i)
        for (std::size_t c = 0; c < 3; ++c)
          chunk[3 * i + static_cast<int>(c)] = items.float_lane(first + c)[static_cast<std::size_t>(start + i)];
      transform(chunk, 3, n, vector_flag, ctx);
      for (int i = 0; i < n; ++i)
        for (std::size_t c = 0; c < 3; ++c)
          items.float_lane(first + c)[static_cast<std::size_t>(start + i)] = chunk[3 * i + static_cast<int>(c)];
    }
  }
}

void snap_class::zero_path()
{
  items.clear();
  marks.clear();
  sounds.clear();
  speech.clear();
  fdr_records.clear();
  // Both ends of each range are included, so 20 connections per range get the message, which has
  // no payload.
  for (const auto& range : path_peers)
    for (int c = range[0]; c <= range[1]; ++c) inet.inet_send("PATH", nullptr, 0, c);
}

bool snap_path_is_safe(const char* path)
{
  if (!path || !*path) return false;
  const std::string p(path);
  // Refuses paths that start at a root or a drive, in either platform's style, such as /a, \a or
  // C:a.
  if (p[0] == '/' || p[0] == '\\' || (p.size() > 1 && p[1] == ':')) return false;
  return !path_has_parent_step(p, "/\\");
}

float snap_sane_time(float t)
{
  if (!(t >= 0.0f)) return 0.0f;  // also not a number
  // Infinity passes the test above and is cut to snap_max_time here.
  return t < snap_max_time ? t : snap_max_time;
}
