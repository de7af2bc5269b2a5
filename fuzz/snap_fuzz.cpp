// Feeds arbitrary bytes as two stored snapshot records: through the
// recorder's column store and its time and gear queries, then restored into
// an aircraft slot between the two at a fraction, for every reason a record
// is restored (replay, flight data recorder, leaving replay, the network).
// The first byte picks the slot, the second the reason, the third the
// fraction. Paths in the records are only checked, never loaded: loading an
// aircraft is the aircraft reader's target. The user's aircraft stays inside
// the loaded world frame, as moving the frame loads scenery, which is the
// tile readers' target.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "fm/flt.h"
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "fuzz_strict_ub.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t lead_bytes = 3;
constexpr int uses[] = {snap_use_record, snap_use_fdr, snap_use_restore, snap_use_network};

void check_and_clear(char* text, std::size_t size)
{
  text[size - 1] = '\0';
  if (std::strcmp(text, "inactive weapon") == 0 || std::strcmp(text, "firing weapon") == 0) return;
  (void)snap_path_is_safe(text);
  std::memset(text, 0, size);
}

void keep_paths_unloaded(shot_struct& s)
{
  check_and_clear(s.acf_path, shot_path_size);
  for (auto& name : s.wpn_name) check_and_clear(name, shot_wpn_name_size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const bool ready = [] {
    (void)fuzz_install::get();
    geoid.radius = 6378145.0;
    geoid.nm_per_deg = 60.0f;
    geoid.width = 3;
    geoid.height = 2;
    geoid.set_center(10.5f, 47.0f);
    geoid.files_wanted = true;
    veh.assign(veh_slots, veh_class());
    flt.assign(flt_slots, flt_class());
    return true;
  }();
  (void)ready;
  if (size < lead_bytes) return 0;
  const int slot = data[0] % snap_slots;
  const int use = uses[data[1] % std::size(uses)];
  const float frac = static_cast<float>(data[2]) / 255.0f;
  unsigned char bytes[2][shot_bytes] = {};
  const std::size_t body = size - lead_bytes;
  std::memcpy(bytes[0], data + lead_bytes, std::min(body, shot_bytes));
  if (body > shot_bytes) std::memcpy(bytes[1], data + lead_bytes + shot_bytes, std::min(body - shot_bytes, shot_bytes));

  flt[static_cast<std::size_t>(slot)] = flt_class();
  snap_class& rec = snap[static_cast<std::size_t>(slot)];
  rec.zero_path();
  shot_struct lo, hi;
  shot_from_bytes(bytes[0], lo);
  shot_from_bytes(bytes[1], hi);
  keep_paths_unloaded(lo);
  keep_paths_unloaded(hi);
  if (slot == 0) {
    for (shot_struct* s : {&lo, &hi}) {
      s->dobs[0] = 47.0;
      s->dobs[1] = 10.5;
    }
  }
  geoid.files_wanted = true;
  try {
    rec.append(lo);
    rec.append(hi);
    rec.snap_get(0, lo);
    rec.snap_get(1, hi);
    int gear = 0, flaps = 0;
    rec.grab_gear_and_flaps(slot, 1, gear, flaps);
    (void)rec.get_next_gear_and_flap_change(0);
    const float t = snap_sane_time(lo.flts[0]);
    (void)rec.snap_time_ratio(t, rec.snap_for_time(t));
    rec.snap_recall(slot, lo, hi, frac, use);
  } catch (const fuzz_fatal_alert&) {
  }
  rec.zero_path();
  return 0;
}
