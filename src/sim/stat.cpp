#include "sim/stat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>

#include "fm/flt.h"
#include "net/inet.h"
#include "net/inet_roles.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/le_bytes.h"
#include "views/zoom.h"
#include "weather/wxr_region.h"
#include "world/colr.h"

stat_class net_stat;
std::array<unsigned char, zoom_bytes> net_zoom{};

namespace {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "every live field travels as one 4-byte word");

// What a receiver may take from a sender, by the sender's role: the time,
// the weather, the full state; the cell position always; the sender's
// window never.
enum class stat_group : std::uint8_t { time, weather, full, always, never };
enum class stat_area : std::uint8_t { floats, ints };

constexpr int stat_window_time = 5;
constexpr float metres_per_statute_mile = 1609.344f;

// The weather cell the record carries, by row and column of the grid; both
// run from 0 to 16, the row fastest, one step per frame that sends.
int ei = 0;
int ek = 0;
int cycle_count = 0;
bool cycle_started = false;
int envs_to_read_for_a_complete_regen = stat_cells_per_regen;

wxr_envelope_class& carried_cell() { return wxr_region_master_reference.wxr_grid[ei][ek]; }

flt_class* user() { return flt.empty() ? nullptr : &flt[0]; }

// One field of the STAT record: where it travels, in which area and group,
// and the live value it stands for. A float field in the int area travels
// converted to an int; a field with neither live value travels as 0.
struct stat_field {
  std::size_t offset;
  int count;
  stat_area area;
  stat_group group;
  float* (*live_float)(int k);
  int* (*live_int)(int k);
  float scale = 1.0f;  // travelling value = live value x scale
};

using A = stat_area;
using G = stat_group;

// In the order of packing and unpacking, in three parts: the cell
// bookkeeping runs between the regeneration flag and the cell position,
// and a received position is checked before the cell is addressed.
constexpr stat_field kHead[] = {
    {0, 1, A::floats, G::time, [](int) { return &xtim.zulu_time_sec; }, nullptr},
    {4, 1, A::floats, G::time, [](int) { return &xtim.local_date_days; }, nullptr},
    {8, 1, A::floats, G::time, [](int) { return &xtim.ground_speed; }, nullptr},
    {12, 1, A::floats, G::time, [](int) { return &xtim.sim_speed; }, nullptr},
    {332, 1, A::ints, G::never, nullptr, [](int) { return &wins.cur_win; }},
    {336, 1, A::ints, G::weather, nullptr, [](int) { return &wxr_region_master_reference.wxr_seed; }},
    {340, 1, A::ints, G::weather, nullptr, [](int) { return &wxr_region_master_reference.wxr_changed_net; }},
};

constexpr stat_field kCellPos[] = {
    {344, 1, A::ints, G::always, nullptr, [](int) { return &ei; }},
    {348, 1, A::ints, G::always, nullptr, [](int) { return &ek; }},
};

constexpr stat_field kBody[] = {
    {16, 1, A::floats, G::weather, [](int) { return &carried_cell().visibility_sm; }, nullptr, metres_per_statute_mile},
    {20, 3, A::floats, G::weather, [](int k) { return &carried_cell().cloud_type[k]; }, nullptr},
    {32, 3, A::floats, G::weather, [](int k) { return &carried_cell().cloud_base_msl_m[k]; }, nullptr},
    {44, 3, A::floats, G::weather, [](int k) { return &carried_cell().cloud_tops_msl_m[k]; }, nullptr},
    {56, 3, A::floats, G::weather, [](int k) { return &carried_cell().wind_altitude_msl_m[k]; }, nullptr},
    {68, 3, A::floats, G::weather, [](int k) { return &carried_cell().wind_direction_degt[k]; }, nullptr},
    {80, 3, A::floats, G::weather, [](int k) { return &carried_cell().wind_speed_kt[k]; }, nullptr},
    {92, 3, A::floats, G::weather, [](int k) { return &carried_cell().shear_speed_kt[k]; }, nullptr},
    {104, 3, A::floats, G::weather, [](int k) { return &carried_cell().shear_direction_degt[k]; }, nullptr},
    {116, 3, A::floats, G::weather, [](int k) { return &carried_cell().turbulence[k]; }, nullptr},
    {128, 1, A::floats, G::weather, [](int) { return &carried_cell().dewpoi_sealevel_c; }, nullptr},
    {132, 1, A::floats, G::weather, [](int) { return &carried_cell().temperature_sealevel_c; }, nullptr},
    {136, 1, A::floats, G::weather, [](int) { return &carried_cell().barometer_sealevel_pa; }, nullptr},
    {140, 1, A::floats, G::weather, [](int) { return &carried_cell().rho_sealevel; }, nullptr},
    {144, 1, A::floats, G::weather, [](int) { return &carried_cell().rain_percent; }, nullptr},
    {148, 1, A::floats, G::weather, [](int) { return &carried_cell().thunderstorm_percent; }, nullptr},
    {152, 1, A::floats, G::weather, [](int) { return &carried_cell().wave_amplitude; }, nullptr},
    {156, 1, A::floats, G::weather, [](int) { return &carried_cell().wave_length; }, nullptr},
    {160, 1, A::floats, G::weather, [](int) { return &carried_cell().wave_speed; }, nullptr},
    {352, 1, A::ints, G::weather, nullptr, [](int) { return &carried_cell().runway_friction; }},
    // The weather record's int after the runway friction has no value here.
    {356, 1, A::ints, G::weather, nullptr, nullptr},
    {360, 1, A::ints, G::weather, nullptr, [](int) { return &carried_cell().wave_dir; }},
    {164, stuf_fire_points, A::floats, G::weather, [](int k) { return &stuf.fire_pts[k][0]; }, nullptr},
    {204, stuf_fire_points, A::floats, G::weather, [](int k) { return &stuf.fire_pts[k][1]; }, nullptr},
    {244, stuf_fire_points, A::floats, G::weather, [](int k) { return &stuf.fire_pts[k][2]; }, nullptr},
    {364, 1, A::ints, G::full, nullptr, [](int) { return &stg.num_acf; }},
    {284, 1, A::floats, G::full, [](int) { return user() ? &user()->m_fixed : nullptr; }, nullptr},
    {288, 1, A::floats, G::full, [](int) { return user() ? &user()->m_jettison : nullptr; }, nullptr},
    {292, flt_tanks, A::floats, G::full, [](int k) { return user() ? &user()->m_fuel[k] : nullptr; }, nullptr},
    {328, 1, A::floats, G::full, [](int) { return user() ? &user()->cgz_ref_to_default : nullptr; }, nullptr},
    {368, 1, A::ints, G::full, nullptr, [](int) { return &colr.sunglasses_on; }},
    {372, 1, A::ints, G::full, nullptr, [](int) { return &colr.night_vision_on; }},
};

// Walking both parts in order, the float words must follow one another
// from offset 0 and the int words from stat_int_offset, and fill both
// areas exactly.
constexpr bool stat_layout_is_walkable()
{
  std::size_t f = 0;
  std::size_t i = stat_int_offset;
  for (std::span<const stat_field> part : {std::span<const stat_field>(kHead), std::span<const stat_field>(kCellPos),
                                           std::span<const stat_field>(kBody)})
    for (const stat_field& field : part) {
      std::size_t& at = field.area == A::floats ? f : i;
      if (field.offset != at) return false;
      at += 4 * static_cast<std::size_t>(field.count);
    }
  return f == stat_int_offset && i == stat_fail_offset;
}
static_assert(stat_layout_is_walkable(), "the STAT fields must fill the float and counted int areas in order");
static_assert(stat_int_offset == 4 * stat_float_words);
static_assert(stat_fail_offset == stat_int_offset + 4 * stat_int_words);
static_assert(stat_fail_offset + 4 * stat_fail_words == stat_bytes);
static_assert(stat_fail_words * 32 >= fail_count);

// A float into an int word: the whole part, 0 where there is none.
std::int32_t whole_part(float v)
{
  if (!std::isfinite(v) || v <= static_cast<float>(std::numeric_limits<std::int32_t>::min()) ||
      v >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(v);
}

std::uint32_t word_of(const stat_field& f, int k)
{
  if (f.live_int) {
    const int* v = f.live_int(k);
    return v ? static_cast<std::uint32_t>(*v) : 0u;
  }
  const float* v = f.live_float ? f.live_float(k) : nullptr;
  if (!v) return 0u;
  if (f.area == A::ints) return static_cast<std::uint32_t>(whole_part(*v));
  return std::bit_cast<std::uint32_t>(*v * f.scale);
}

void take_word(const stat_field& f, int k, std::uint32_t word)
{
  if (f.live_int) {
    if (int* v = f.live_int(k)) *v = static_cast<std::int32_t>(word);
    return;
  }
  float* v = f.live_float ? f.live_float(k) : nullptr;
  if (!v) return;
  if (f.area == A::ints)
    *v = static_cast<float>(static_cast<std::int32_t>(word));
  else
    *v = std::bit_cast<float>(word) / f.scale;
}

struct stat_allow {
  bool time = true;
  bool weather = true;
  bool full = true;
  bool operator()(stat_group g) const
  {
    switch (g) {
      case stat_group::time: return time;
      case stat_group::weather: return weather;
      case stat_group::full: return full;
      case stat_group::always: return true;
      case stat_group::never: return false;
    }
    return false;
  }
};

// What a received STAT may change, from the index under which the sender
// knows this machine; false when nothing may.
bool allowed_from(int connection, stat_allow& allow)
{
  if (inet_players.holds(connection)) {
    allow.time = wins.cur_win != stat_window_time;
    // Weather is taken only from a machine that drives this one (its master
    // or its instructor console): a peer's weather would overwrite ours.
    allow.weather = false;
    allow.full = false;
    return true;
  }
  return inet_visuals.holds(connection) || inet_masters.holds(connection);
}

// Packing moves on to the next cell once per frame; unpacking counts the
// cells read since the last regeneration and asks for a rebuild once the
// whole grid has come in. Either way the regeneration flag goes out once.
void cell_bookkeeping(int direction)
{
  wxr_region_class& region = wxr_region_master_reference;
  if (direction == 0) {
    if (!cycle_started) {
      cycle_started = true;
      cycle_count = xtim.frame_count;
    }
    if (xtim.frame_count != cycle_count) {
      cycle_count = xtim.frame_count;
      if (++ei > wxr_grid_size - 1) {
        ei = 0;
        if (++ek > wxr_grid_size - 1) ek = 0;
      }
    }
  } else {
    --envs_to_read_for_a_complete_regen;
    if (region.wxr_changed_net)
      envs_to_read_for_a_complete_regen = stat_cells_per_regen;
    else if (envs_to_read_for_a_complete_regen == 0)
      region.wxr_changed = 1;
  }
  region.wxr_changed_net = 0;
}

// A received cell position outside the grid would address past it.
void keep_cell_in_grid()
{
  if (ei < 0 || ei >= wxr_grid_size) ei = 0;
  if (ek < 0 || ek >= wxr_grid_size) ek = 0;
}

void pack_failures(unsigned char* bitmap)
{
  std::uint32_t words[stat_fail_words] = {};
  if (const flt_class* f = user())
    for (int k = fail_count - 1; k >= 0; --k)
      if (f->broken(0, k, 0)) words[k / 32] |= 1u << (k % 32);
  for (int w = 0; w < stat_fail_words; ++w) UTL_put_le32(bitmap + 4 * w, words[w]);
}

void unpack_failures(unsigned char* bitmap)
{
  flt_class* f = user();
  if (!f) return;
  for (int k = fail_count - 1; k >= 0; --k) {
    unsigned char* word = bitmap + 4 * (k / 32);
    const std::uint32_t bits = UTL_get_le32(word);
    const std::uint32_t bit = 1u << (k % 32);
    if (bits & bit) {
      f->fail.state[static_cast<std::size_t>(k)] = fail_state_failed;
      UTL_put_le32(word, bits & ~bit);
    } else {
      f->fail.state[static_cast<std::size_t>(k)] = fail_state_working;
    }
  }
}

// The ZOOM record: the view manager's doubles narrowed to floats, then the
// show-path switch as a float.
struct zoom_field {
  double zoom_class::*value;
  std::size_t offset;
};

constexpr zoom_field kZoomFields[] = {
    {&zoom_class::orb_dis, 0},    {&zoom_class::orb_psi, 4},     {&zoom_class::orb_the, 8},
    {&zoom_class::head_psi, 12}, {&zoom_class::head_the, 16}, {&zoom_class::zoom_rat, 20},
    {&zoom_class::eye_x, 24},    {&zoom_class::eye_y, 28},    {&zoom_class::eye_z, 32},
    {&zoom_class::spot_x, 36},   {&zoom_class::spot_y, 40},   {&zoom_class::spot_z, 44},
    {&zoom_class::spot_vx, 48},     {&zoom_class::spot_vy, 52},     {&zoom_class::spot_vz, 56},
};
constexpr std::size_t zoom_show_path_offset = 60;
static_assert(std::size(kZoomFields) * 4 == zoom_show_path_offset);
static_assert(zoom_show_path_offset + 4 == zoom_bytes);

}  // namespace

void stat_class::zero_indices(int direction)
{
  stat_f_index = 0;
  stat_i_index = 0;
  se_type = direction;
}

void stat_class::check_indices()
{
  if (stat_f_index != stat_float_words)
    __MACIBM_alert(0, "Wrong size STAT struct!", "", "", "", t_crash, "OOPS_cpp/stat", 21);
  if (stat_i_index != stat_int_words)
    __MACIBM_alert(0, "Wrong size STAT struct!", "", "", "", t_crash, "OOPS_cpp/stat", 22);
}

void stat_class::io_stat(int direction, int connection)
{
  if (direction != 0 && direction != 1) return;
  zero_indices(direction);
  stat_allow allow;
  if (direction == 1 && (connection < 0 || !allowed_from(connection, allow))) return;

  auto walk = [&](std::span<const stat_field> fields) {
    for (const stat_field& f : fields)
      for (int k = 0; k < f.count; ++k) {
        unsigned char* word = bytes.data() + f.offset + 4 * static_cast<std::size_t>(k);
        if (direction == 0)
          UTL_put_le32(word, word_of(f, k));
        else if (allow(f.group))
          take_word(f, k, UTL_get_le32(word));
        ++(f.area == A::floats ? stat_f_index : stat_i_index);
      }
  };

  walk(kHead);
  cell_bookkeeping(direction);
  walk(kCellPos);
  if (direction == 1) keep_cell_in_grid();
  walk(kBody);

  if (direction == 0) {
    pack_failures(bytes.data() + stat_fail_offset);
    inet.inet_send(stat_label, bytes.data(), stat_bytes, connection);
  } else {
    if (allow.full) {
      unpack_failures(bytes.data() + stat_fail_offset);
      // Every loop over the aircraft slots trusts this count.
      if (stg.num_acf < 1 || stg.num_acf > flt_slots) stg.num_acf = stg.num_acf < 1 ? 1 : flt_slots;
    }
  }
  check_indices();
}

void stat_class::io_zoom(int direction, int connection)
{
  if (direction == 0) {
    for (const zoom_field& f : kZoomFields)
      UTL_put_le32(net_zoom.data() + f.offset, std::bit_cast<std::uint32_t>(static_cast<float>(zoom.*f.value)));
    UTL_put_le32(net_zoom.data() + zoom_show_path_offset,
                 std::bit_cast<std::uint32_t>(static_cast<float>(zoom.show_path)));
    inet.inet_send(zoom_label, net_zoom.data(), zoom_bytes, connection);
  } else if (direction == 1) {
    if (!inet_any_in_use(inet_my_master)) return;
    for (const zoom_field& f : kZoomFields)
      zoom.*f.value = static_cast<double>(std::bit_cast<float>(UTL_get_le32(net_zoom.data() + f.offset)));
    zoom.show_path = whole_part(std::bit_cast<float>(UTL_get_le32(net_zoom.data() + zoom_show_path_offset)));
  }
}
