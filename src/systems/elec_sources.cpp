/*
 * Works out what each electrical source can give, then settles one bus per call. The amps methods
 * give a source's capacity; the volt methods return zero without capacity, otherwise the nominal
 * voltage scaled by elec_sag of the source's load ratio. manage_ebus takes the highest voltage as
 * the bus voltage, spreads the load over the sources and leaves the rest to the batteries. Load
 * ratios and battery charge live in the aircraft and carry over, so each call starts from what the
 * previous one left.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/systems_curves.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

int design_count(int n, int cap) { return std::clamp(n, 0, cap); }

}  // namespace

float flt_class::gpu_amps_avail() const
{
  if (veh_link == nullptr || gpu_on == 0) return 0.0f;
  return static_cast<float>(veh_link->acf_num_engn) * veh_link->acf_max_gen_amp0;
}

float flt_class::apu_amps_avail() const
{
  if (veh_link == nullptr || veh_link->acf_has_APU_switch == 0 || APU_generator_on == 0) return 0.0f;
  // Nothing up to 10 percent N1, full output from 95; 52.5 percent gives half.
  const float a = std::clamp((APU_N1 - 10.0f) / 85.0f, 0.0f, 1.0f);
  return static_cast<float>(veh_link->acf_num_engn) * veh_link->acf_max_gen_amp0 * a;
}

float flt_class::adg_amps_avail() const
{
  if (veh_link == nullptr || veh_link->acf_has_ADG == 0 || adg_deployed == 0) return 0.0f;
  const float half = 0.5f * veh_link->acf_Vs_kts;
  // Output starts at half the stall speed and is full at the stall speed. Without a stall speed it
  // stays at half, which also avoids dividing by zero.
  const float s = half > 0.0f ? std::clamp((equivalent_airspeed_kt - half) / half, 0.0f, 1.0f) : 0.5f;
  return veh_link->acf_max_gen_amp0 * s;
}

float flt_class::gen_amps_avail(int g) const
{
  if (veh_link == nullptr || g < 0 || g >= flt_engines) return 0.0f;
  const veh_class& v = *veh_link;
  const int engines = design_count(v.acf_num_engn, flt_engines);
  if (engines == 0) return 0.0f;
  // A generator beyond the engine count hangs on the last engine.
  const int e = std::min(g, engines - 1);
  // An engine whose starter is engaged gives no generator current.
  if (starter_hit(e)) return 0.0f;
  if (generator_on[g] == 0 || broken(1, sys_fail_generator, g)) return 0.0f;
  const float n = v.engn[static_cast<std::size_t>(e)].type == ROC
                      ? 1.0f
                      : std::clamp((engn[static_cast<std::size_t>(e)].N1 - 10.0f) / 10.0f, 0.0f, 1.0f);
  return v.acf_max_gen_amp_per_gen[g] * n;
}

float flt_class::gpu_volt_avail() const
{
  // Zero amps also covers a null veh_link, so the next line can use the pointer.
  if (gpu_amps_avail() == 0.0f) return 0.0f;
  return veh_link->acf_nom_gen_volt * elec_sag(gpu_load_rat);
}

float flt_class::apu_volt_avail() const
{
  if (apu_amps_avail() == 0.0f) return 0.0f;
  return veh_link->acf_nom_gen_volt * elec_sag(apu_gen_load_rat);
}

float flt_class::adg_volt_avail() const
{
  if (adg_amps_avail() == 0.0f) return 0.0f;
  return veh_link->acf_nom_gen_volt * elec_sag(adg_load_rat);
}

float flt_class::gen_volt_avail(int g) const
{
  if (gen_amps_avail(g) == 0.0f) return 0.0f;
  const veh_class& v = *veh_link;
  float V = v.acf_nom_gen_volt * elec_sag(gen_load_rat[g]);
  // The failure items lie in low/high pairs: generator 0 uses offsets 0 and 1, generator 1 uses 2
  // and 3. The high one is applied last and wins if both are set.
  if (g < 2) {
    if (broken(1, sys_fail_gen1_lo_volt + 2 * g, 0)) V = std::min(V, 0.95f * v.acf_nom_bat_volt);
    if (broken(1, sys_fail_gen1_lo_volt + 2 * g + 1, 0)) V = std::max(V, 1.15f * v.acf_nom_gen_volt);
  }
  return V;
}

bool flt_class::gen_feeds_bus(int g, int bus, int tied) const
{
  return veh_link != nullptr && g >= 0 && g < flt_engines && (tied != 0 || veh_link->acf_bus_gen_is_on[g] == bus);
}

bool flt_class::bat_feeds_bus(int b, int bus, int tied) const
{
  // Mode 0 asks for the failure alone; mode 1 would also ask whether the item has bus power.
  return veh_link != nullptr && b >= 0 && b < flt_engines &&
         (tied != 0 || veh_link->acf_bus_bat_is_on[b] == bus) && !broken(0, sys_fail_battery, b);
}

float flt_class::manage_ebus(int bus, float load, int tied)
{
  if (veh_link == nullptr) return 0.0f;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int batteries = design_count(v.acf_num_batteries, flt_engines);
  const int generators = design_count(v.acf_num_generators, flt_engines);

  // 1: the external sources stand on the first bus only.
  float A_gpu = 0.0f, A_apu = 0.0f, A_adg = 0.0f, V = 0.0f;
  if (bus == 0) {
    A_gpu = gpu_amps_avail();
    A_apu = apu_amps_avail();
    A_adg = adg_amps_avail();
    V = std::max({gpu_volt_avail(), apu_volt_avail(), adg_volt_avail()});
  }
  // 2, 3: the bus stands at its strongest source.
  for (int b = 0; b < batteries; ++b)
    if (bat_feeds_bus(b, bus, tied) && battery_on[b] == 1) V = std::max(V, battery_voltage_actual_volts[b]);
  for (int g = 0; g < generators; ++g)
    if (gen_feeds_bus(g, bus, tied) && generator_on[g] == 1) V = std::max(V, gen_volt_avail(g));

  // 4: a battery below the bus charges; the others share what is left.
  float I_b[flt_engines] = {};
  bool discharging[flt_engines] = {};
  float S_V = 0.0f;
  const float charge_span = v.acf_nom_gen_volt - v.acf_nom_bat_volt;
  for (int b = 0; b < batteries; ++b) {
    if (!bat_feeds_bus(b, bus, tied) || battery_on[b] != 1) continue;
    // Equal nominal voltages leave no room to charge in.
    const float x = charge_span != 0.0f ? (V - battery_voltage_actual_volts[b]) / charge_span - 1.0f : 0.0f;
    // Charging needs the bus to stand above the battery by more than the whole span. With nominals
    // of 28 and 24 V and the bus at 28, a battery at 23 V gives 5 / 4 - 1 = 0.25, a quarter of
    // acf_max_bat_amp. That current joins the load before the sources share it.
    if (x > 0.0f) {
      I_b[b] = std::min(x, 0.5f) * v.acf_max_bat_amp;
      load += I_b[b];
      if (x > 0.1f) bat_charge_hi = 1;
    } else {
      discharging[b] = true;
      S_V += battery_voltage_actual_volts[b];
    }
  }

  // 5: the sources take up the load at 0.2 per second.
  float R = load;
  if (inet.input_gen_amp == 0) {
    float C = A_gpu + A_apu + A_adg;
    for (int g = 0; g < generators; ++g)
      if (gen_feeds_bus(g, bus, tied)) C += gen_amps_avail(g);
    // The common load ratio all sources steer toward: 150 A on 300 A of capacity is 0.5. The floor
    // keeps a bus without sources from dividing by zero.
    const float r = load / std::max(C, 0.01f);
    const float step = 0.2f * dt;
    if (bus == 0) {
      const float nom = v.acf_nom_gen_volt;
      auto follow = [&](float& rho, float A) {
        const float at_rho = A > 0.0f ? nom * elec_sag(rho) : 0.0f;
        // A source takes on more only while its own voltage holds up the bus, so a weaker one is
        // not loaded further.
        if (rho < r && at_rho >= V) rho += step;
        if (rho > r) rho -= step;
        rho = std::clamp(rho, 0.0f, 1.5f);
      };
      follow(gpu_load_rat, A_gpu);
      follow(apu_gen_load_rat, A_apu);
      follow(adg_load_rat, A_adg);
      gpu_amps = A_gpu * gpu_load_rat;
      generator_apu_amps = A_apu * apu_gen_load_rat;
      adg_amps = A_adg * adg_load_rat;
      R -= gpu_amps + generator_apu_amps + adg_amps;
    }
    for (int g = 0; g < generators; ++g) {
      if (!gen_feeds_bus(g, bus, tied)) continue;
      const float A = gen_amps_avail(g);
      float& rho = gen_load_rat[g];
      if (rho < r && gen_volt_avail(g) >= V)
        rho += step;
      else if (rho > r)
        rho -= step;
      // Capping at r as well makes a generator shed load at once, while the external sources come
      // down only by a step per call.
      rho = std::clamp(rho, 0.0f, std::min(r, 1.5f));
      gen_amp[g] = A * rho;
      R -= gen_amp[g];
    }
  }

  // 6: the batteries carry the rest in proportion to their voltage.
  for (int b = 0; b < batteries; ++b)
    if (discharging[b] && bat_feeds_bus(b, bus, tied) && battery_on[b] == 1 && I_b[b] == 0.0f && S_V > 0.0f)
      I_b[b] = -R * battery_voltage_actual_volts[b] / S_V;

  // 7: charge, voltage and what the voltmeter shows.
  const float cap = v.acf_battery_watt_hr_max;
  // Batteries switched off are included: their I_b is 0, so the shown current dies away and the
  // charge stays put.
  for (int b = 0; b < batteries; ++b) {
    if (!bat_feeds_bus(b, bus, tied)) continue;
    if (inet.input_bat_amp == 0) bat_amp[b] += 4.0f * dt * (I_b[b] - bat_amp[b]);
    if (inet.input_bat_volt == 0) {
      float& Vb = battery_voltage_actual_volts[b];
      // Amps times volts times seconds over 3600 gives watt-hours; a positive current charges, a
      // negative one drains.
      battery_charge_wh[b] = std::clamp(battery_charge_wh[b] + I_b[b] * Vb * dt / 3600.0f, 0.0f, std::max(cap, 0.0f));
      // Voltage follows the root of the charge: 81 percent charge gives 90 percent of nominal.
      Vb = cap > 0.0f ? std::sqrt(battery_charge_wh[b] / cap) * v.acf_nom_bat_volt : 0.0f;
      if (b < 2) {
        if (broken(1, sys_fail_bat1_lo_volt + 2 * b, 0)) Vb = 0.95f * v.acf_nom_bat_volt;
        if (broken(1, sys_fail_bat1_lo_volt + 2 * b + 1, 0)) Vb = 1.15f * v.acf_nom_gen_volt;
      }
      // A connected battery shows the bus voltage, a disconnected one its own.
      battery_volts_indicated[b] = battery_on[b] != 0 ? V : Vb;
    }
  }
  return V;
}
