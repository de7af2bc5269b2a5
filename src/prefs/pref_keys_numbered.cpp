// The numbered families of the main file "Zarvex.prf" (aircraft slots,
// volumes, data output, network, memorized devices, joystick axes and
// buttons) and the rendering settings, written after the single settings.
#include <map>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "input/joys.h"
#include "net/dout.h"
#include "net/inet.h"
#include "prefs/pref_table.h"
#include "prefs/scan_class.h"
#include "render/ren_settings.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "veh/veh.h"

namespace {

// A slot that the aircraft or flight-state tables do not hold yet keeps
// nothing: its key is bound to a scratch value.
std::string* acf_path_of(int slot)
{
  // Static, so the address returned stays valid after the call. The slots past the end of veh
  // share this one string, and str_io writes no line for it while it is empty.
  static std::string none;
  // The size is tested and the address taken when the table is built, not when it is walked, so a
  // table has to be built anew once veh has been resized.
  return slot < static_cast<int>(veh.size()) ? &veh[static_cast<std::size_t>(slot)].acf_path_rel : &none;
}

// Works as acf_path_of does, but for flt. The scratch value here is an int, and int_io has no rule
// for skipping a value, so a slot without flight state still gets a line when written.
int* team_of(int slot)
{
  static int none = 0;
  return slot < static_cast<int>(flt.size()) ? &flt[static_cast<std::size_t>(slot)].team : &none;
}

// Every setting goes through the integer key handling in name order; on
// reading, the settings the file lacks go back to their defaults.
void rendering_settings_io(scan_class& scan)
{
  // The names come from the renderer when this step runs, so a new rendering setting needs no
  // entry in the table. The map's sorting gives the name order.
  std::map<std::string, int> levels;
  REN_get_all_settings(levels);
  for (auto it = levels.begin(); it != levels.end();) {
    // int_io has to stand first: it returns 0 when writing, and with the mode tested first the
    // short circuit would skip the call and no line would be written. When reading, 0 means the
    // key was found neither in the file nor on the command line, and the entry is erased.
    if (scan.int_io(&it->second, it->first) || scan.mode == scan_write)
      ++it;
    else
      it = levels.erase(it);
  }
  // By now levels holds just the settings that were found. The renderer can tell the others by
  // their absence.
  if (scan.mode == scan_read) REN_read_prefs(levels);
}

}  // namespace

// Builds a fresh table of addresses into the global objects; no value is copied until pref_run
// walks it. The pointer type of each field picks the scanner method and with it the text format,
// so changing the type of a bound variable also changes how its line is written.
pref_table pref_numbered_keys()
{
  pref_table t;
  pref_family(t, "_acf_path_rel", veh_slots, acf_path_of);
  pref_family(t, "_team", veh_slots, team_of);
  pref_family(t, "_volume_rat", soun_volume_count, [](int i) { return &soun.volume_rat[i]; });

  // Makes the accessor for one output array. For example, row(dout.data_to_disk) called with 3
  // gives the address of data_to_disk[3], which pref_family binds to "_Bdisk3". The inner lambda
  // refers to the array itself, not to the parameter, so it may outlive this call.
  const auto row = [](std::array<int, dout_groups>& a) {
    return [&a](int i) { return &a[static_cast<std::size_t>(i)]; };
  };
  pref_family(t, "_Binet", dout_groups, row(dout.data_to_internet));
  pref_family(t, "_Bdisk", dout_groups, row(dout.data_to_disk));
  pref_family(t, "_Bgraf", dout_groups, row(dout.data_to_graph));
  pref_family(t, "_Breal", dout_groups, row(dout.data_to_screen));
  pref_family(t, "_Psumm", dout_part_switches, [](int i) { return &dout.dump_parts_props[static_cast<std::size_t>(i)]; });

  t.push_back({"_mp_xmts_per_sec", &inet.multiplayer_rate});
  t.push_back({"_ev_xmts_per_sec", &inet.external_visual_rate});
  t.push_back({"_udp_rate", &inet.network_data_rate});
  t.push_back({"_dat_rate", &inet.disk_data_rate});
  t.push_back({"_rcv_port", &inet.rcv_port});
  t.push_back({"_snd_port", &inet.snd_port});
  t.push_back({"_flr_port", &inet.flr_port});
  // The capacity counts the ending zero, so one character fewer than inet_ip_text_size can be
  // kept.
  t.push_back({"_rcv_bind_ip", pref_fixed{inet.rcv_bind_ip, inet_ip_text_size}});
  pref_family(t, "_req_com_port", hard_device_kinds, [](int i) { return &hard.req_com_port[i]; });
  pref_family(t, "_snd_use_ip", inet_connections, [](int i) { return &inet.in_use[static_cast<std::size_t>(i)]; });
  pref_family(t, "_snd_ip_str", inet_connections,
              [](int i) { return pref_fixed{inet.snd_ip_str[i], inet_ip_text_size}; });
  pref_family(t, "_snd_pt_str", inet_connections,
              [](int i) { return pref_fixed{inet.snd_pt_str[i], inet_port_text_size}; });

  t.push_back({"saved_with_roll", &mnw.roll.saved_with});
  t.push_back({"saved_with_ptch", &mnw.ptch.saved_with});
  t.push_back({"saved_with_hdng", &mnw.hdng.saved_with});
  t.push_back({"saved_with_brakes", &mnw.brakes.saved_with});
  t.push_back({"saved_with_throt", &mnw.throt.saved_with});
  t.push_back({"saved_with_prop", &mnw.prop.saved_with});
  t.push_back({"saved_with_mixt", &mnw.mixt.saved_with});
  pref_family(t, "_dev_rank_saved", joy_saved_devices, [](int i) { return &joys.dev_rank_saved[i]; });

  pref_family(t, "_joy_rev_axis", joy_axes, [](int i) { return &joys.joy_rev_axis[i]; });
  pref_family(t, "_lo_raw_dat", joy_axes, [](int i) { return &joys.lo_raw_dat[i]; });
  pref_family(t, "_hi_raw_dat", joy_axes, [](int i) { return &joys.hi_raw_dat[i]; });
  pref_family(t, "_joy_ctr", joy_control_axes, [](int i) { return &joys.joy_ctr[i]; });
  pref_family(t, "_joy_power_rat", joy_control_axes, [](int i) { return &joys.joy_power_rat[i]; });
  pref_family(t, "_joy_con_add", joy_control_axes, [](int i) { return &joys.joy_con_add[i]; });
  pref_family(t, "_joy_AXIS_use", joy_axes, [](int i) { return &joys.joy_AXIS_use[i]; });
  // The wrapper makes the variant choose pref_command. A bare int* would store the index itself,
  // which means something else as soon as the commands are numbered differently.
  pref_family(t, "_joy_BUTN_use", joy_buttons, [](int i) { return pref_command{&joys.joy_BUTN_use[i]}; });

  pref_add_step(t, rendering_settings_io);
  return t;
}
