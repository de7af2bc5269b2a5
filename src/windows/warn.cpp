/*
 * Turns the aircraft's state into annunciator items, master latches and sounds. Each frame
 * warn_per_frame keeps the old items, clears them and has warn_compute_items set them anew, then
 * extends the master timeouts, plays sounds and applies the lamp tests. The timeouts and latches
 * it leaves behind feed the master items of the next frame, so the order of these steps matters.
 */
#include "windows/warn.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "windows/warn_items.h"

namespace {

constexpr int failure_elec_overhead = 492;
constexpr float wav_name_least = 2;
// Items the autopilot test lights.
constexpr int autopilot_test_items[] = {3, 16, 17, 18, 169, 178, 179, 180, 181};

}  // namespace

std::string warn_class::custom_sound_path(const std::string& acf_path, const std::string& name)
{
  // A "/" at the very end of the path is not its folder's end.
  const std::size_t from = acf_path.size() > 1 ? acf_path.size() - 2 : 0;
  // "a/b/c.acf" gives the folder "a/b/"; a path without a slash gives an empty folder.
  const std::size_t cut = acf_path.empty() ? std::string::npos : acf_path.find_last_of('/', from);
  const std::string folder = cut == std::string::npos ? std::string() : acf_path.substr(0, cut + 1);
  return folder + "sounds/custom/" + name;
}

std::string warn_class::grab_warn_ui(int index) const
{
  const char* label = warn_item_label(index);
  return label ? UTL_translate_string(label) : std::string();
}

void warn_class::warn_per_frame()
{
  ++per_frame_runs;
  int was[warn_items];
  std::copy(std::begin(items), std::end(items), was);
  std::fill(std::begin(items), std::end(items), 0);
  if (flt.empty() || veh.empty()) return;
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  if (f.broken(0, failure_elec_overhead, 0) == 0) {
    warn_compute_items(*this, f, v);

    // Two frames ahead, so a lit item renews the timeouts before they run out, and they lapse soon
    // after it goes dark.
    const float now = xtim.total_running_time, hold = now + 2.0f * xtim.frame_period;
    for (int i = 0; i < warn_items; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (items[k] != 0 && v.acf_ann_triggers_warning[k] > 0) master_warning_timeout = master_accept_timeout = hold;
      if (items[k] != 0 && v.acf_ann_triggers_caution[k] > 0) master_caution_timeout = master_accept_timeout = hold;
      const std::string name = v.acf_ann_wav_file[k].str();
      // Plays on the change from dark to lit, not while the item stays lit. It comes before the
      // lamp tests below, so lighting an item for a test does not itself start its sound.
      if (items[k] != 0 && was[k] == 0 && static_cast<float>(name.size()) >= wav_name_least)
        soun.soun_load_n_play(custom_sound_path(v.acf_path_rel, name), 1.0f, 1.0f);
      if (now < navi.annunciator_test_timeout) items[k] = 1;
      if (now < otto.ann_test_until &&
          std::find(std::begin(autopilot_test_items), std::end(autopilot_test_items), i) != std::end(autopilot_test_items))
        items[k] = 1;
    }
    // Each latch is set again once its timeout has passed, ready for the next item; nothing in
    // this method clears it.
    if (now > master_caution_timeout) master_caution_on = 1;
    if (now > master_warning_timeout) master_warning_on = 1;
    if (now > master_accept_timeout) master_accept_on = 1;
  }

  const int old_order[warn_annunciators] = {warn_master_caution, warn_master_warning, warn_autopilot_discon,
                                            warn_low_vacuum,     warn_low_voltage,    warn_fuel_qty,
                                            warn_hydraulic_press, warn_speedbrake};
  for (int a = 0; a < warn_annunciators; ++a) annunciator[a] = items[old_order[a]];
  for (int e = 0; e < 8; ++e) engine_fire[e] = items[warn_engine_fire + e];
  transonic = items[warn_transonic_speed];
}
