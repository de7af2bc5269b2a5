#pragma once
// Flight-state fields of the systems step, electrical, hydraulics and pressurisation.
// A base of flt_class, so its fields read as the record's own.
// Several of the values these steps write live in flt_class itself under
// older names: bus_volts, battery_on, generator_on, APU_generator_on,
// gen_amp and bat_amp (generator and battery currents),
// battery_volts_indicated, the light outputs nav_light, strobe_after,
// beacon_after, taxi_light, spot_light, the cabin fields and the hydraulic
// pressures hydraulic_pressure_ratio and hydraulic_pressure_ratio2.
#include <cstdint>

inline constexpr int flt_esys_items = 498;  // equipment shares the failure numbering

struct flt_fields_systems {
  float battery_charge_wh[8] = {};  // stored energy of batteries 1 to 8, watt-hours

  // ---- electrical ----
  float battery_voltage_actual_volts[8] = {};
  // Written by the equipment test inside broken(), which any reader of a
  // failure may call, hence mutable.
  mutable float bus_load_amps[6] = {};  // drawn from each bus since the last electrical step
  mutable std::uint8_t load_counted[flt_esys_items] = {};  // the item's current is already in a bus load
  float gpu_load_rat = 0.0f, apu_gen_load_rat = 0.0f, adg_load_rat = 0.0f;  // 0 to 1.5
  float gen_load_rat[8] = {};
  float gpu_amps = 0.0f, generator_apu_amps = 0.0f, adg_amps = 0.0f;
  float ah_bar = 0.0f;  // "sim/cockpit/electrical/ah_bar": carried for plug-ins, read by nothing else
  int adg_deployed = 0;    // the air-driven generator is out
  int bat_charge_hi = 0;   // a battery took a high charge current this frame
  float solar_watts = 0.0f;
  float electric_engine_watts = 0.0f;
  int hvac_on = 0;         // "sim/cockpit2/switches/HVAC_on"
  int camera_power_on = 0;  // "sim/cockpit2/switches/camera_power_on"

  // ---- hydraulics ----
  float hydraulic_fluid_ratio_1 = 0.0f, hydraulic_fluid_ratio_2 = 0.0f;
  int electric_hydraulic_pump_on = 0;
  int ram_air_turbine_on = 0;
  int hyd_engn_pump_on[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  int hyd_rotor_pump_on[8] = {1, 1, 1, 1, 1, 1, 1, 1};

  // ---- pressurisation (feet and feet per minute) ----
  float cabin_pressure_differential_psi = 0.0f;
  int dump_to_alt = 0;
  float pressure_outflow_ratio = 0.0f;
  // "sim/cockpit2/pressurization/actuators/max_allowable_altitude_ft": the
  // highest flight altitude the controller keeps within the differential.
  float max_allowable_altitude_ft = 0.0f;

  // ---- transmission oil, cabin fans, APU, stall warning ----
  float xmsn_press = 0.0f, xmsn_temp = 0.0f;
  int fan_fore_switch = 0, fan_aft_switch = 0;  // 0 to 4
  float fan_fore = 0.0f, fan_aft = 0.0f;
  int APU_running = 0;
};
