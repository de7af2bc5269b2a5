/*
 * Answers ATC's questions about an aircraft by reading its slot's entries in flt and veh on each
 * call, so nothing is cached here. Local 2-D positions, velocities and headings share one plane
 * with x east and y north, which is why local z is negated for them. The performance figures are
 * estimates worked out from design limits, with distances in metres. The command printer at the
 * end uses no slot.
 */
#include "atc/atc_slot_aircraft.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "atc/atc_utils.h"
#include "fm/flt.h"
#include "sim/isa_density.h"
#include "utl/stats.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float kts_to_ms = 0.5144445f;
constexpr float braking_mss = 2.44957f;
// Assumed cruise height grows with maximum mass up to the cap below: 10000 kg gives about 2688 m,
// and from about 45359 kg on it stays at 12192 m.
constexpr float cruise_h_per_kg = 0.2687875f;
constexpr float cruise_h_max_mtr = 12192.0f;
constexpr float sea_level_rho = 1.225f;
constexpr float min_fuel_flow = 0.0001f;

double sign_of(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

}  // namespace

Vector2 ATCUnitHeading(double east, double north)
{
  if (east == 0.0) return {0.0, sign_of(north)};
  if (north == 0.0) return {sign_of(east), 0.0};
  // The exits above have handled zero components, so the length is not 0 here: (3, 4) gives (0.6,
  // 0.8).
  const double len = std::hypot(east, north);
  return {east / len, north / len};
}

// The slot must index an existing entry of both flt and veh; neither lookup checks it.
flt_class& ATCSlotAircraft::slot_flt() const { return flt[static_cast<std::size_t>(slot)]; }
veh_class& ATCSlotAircraft::slot_veh() const { return veh[static_cast<std::size_t>(slot)]; }

float ATCSlotAircraft::GetAirspeedKIAS() const { return slot_flt().indicated_airspeed; }
float ATCSlotAircraft::GetAirspeedMach() const { return slot_flt().machno; }

Point3 ATCSlotAircraft::GetGeoPos3D() const
{
  const flt_class& f = slot_flt();
  return {f.lon_deg, f.lat_deg, f.ele_mtr};
}

Point3 ATCSlotAircraft::GetOGLPos3D() const
{
  const flt_class& f = slot_flt();
  return {f.local_x, f.local_y, f.local_z};
}

Point2 ATCSlotAircraft::GetGeoPos2D() const
{
  const flt_class& f = slot_flt();
  return {f.lon_deg, f.lat_deg};
}

Point2 ATCSlotAircraft::GetOGLPos2D() const
{
  const flt_class& f = slot_flt();
  return {f.local_x, -f.local_z};
}

Point3 ATCSlotAircraft::GetNoseGearPos3D() const
{
  float x = 0.0f, y = 0.0f, z = 0.0f;
  slot_flt().get_nosegear_xyz_wrl(&x, &y, &z);
  return {x, y, z};
}

float ATCSlotAircraft::GetRadius() const
{
  // Measured from the aircraft's origin, not the sphere's centre: a centre at (3, 4, 0) with
  // radius 10 gives 5 + 10 = 15, which covers the sphere at any attitude.
  const float* s = slot_veh().bound_sphere;
  return std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) + s[3];
}

Vector3 ATCSlotAircraft::GetVelVec3D() const
{
  const flt_class& f = slot_flt();
  return {f.local_vx, f.local_vy, f.local_vz};
}

Vector2 ATCSlotAircraft::GetVelVec2D() const
{
  const flt_class& f = slot_flt();
  return {f.local_vx, -f.local_vz};
}

Vector2 ATCSlotAircraft::GetHdgVec2D() const
{
  const float psi = slot_flt().psi * 0.017453293f;
  return ATCUnitHeading(std::sin(psi), std::cos(psi));
}

float ATCSlotAircraft::GetAltitudeAGL() const { return slot_flt().y_agl; }
bool ATCSlotAircraft::GetOnGround() const { return slot_flt().onground_any != 0; }
std::int32_t ATCSlotAircraft::GetOperationsType() const { return ATCUtilsGetOperationsType(slot); }
int ATCSlotAircraft::GetCom1Freq() const { return slot_flt().com_freq[0]; }
// The second radio is element 2 of com_freq, not element 1.
int ATCSlotAircraft::GetCom2Freq() const { return slot_flt().com_freq[2]; }

int ATCSlotAircraft::GetTxFreq() const
{
  // The first radio wins when both transmit; 0 means that neither does.
  if (GetCom1TxEnabled()) return static_cast<std::uint16_t>(GetCom1Freq());
  if (GetCom2TxEnabled()) return static_cast<std::uint16_t>(GetCom2Freq());
  return 0;
}

int ATCSlotAircraft::GetTxdrMode() const { return slot_flt().transponder_mode; }
int ATCSlotAircraft::GetTxdrCode() const { return slot_flt().transponder_code; }
wxr_envelope_class* ATCSlotAircraft::GetWxrEnvelope() { return &slot_flt().wxr; }

float ATCSlotAircraft::GetPerformanceSpec(ATCAircraftPerfSpec item) const
{
  const veh_class& v = slot_veh();
  switch (item) {
    case ATCPerf_Unknown:
    case ATCPerf_RunwayLength: {
      // Stopping distance v * v / (2 * a) from 1.5 times Vso: 50 kts gives 38.6 m/s and about 304
      // m. The last two factors convert to feet and back.
      const float speed = v.acf_Vso_kts * kts_to_ms * 1.5f;
      return speed * speed * 0.5f / braking_mss * 3.28084f * 0.3048f;
    }
    case ATCPerf_Range: {
      const float h = std::clamp(v.acf_m_max * cruise_h_per_kg, 0.0f, cruise_h_max_mtr);
      const float sigma = get_ISA_rho_kgmmm(h) / sea_level_rho;
      float per_engine = 0.0f;
      // The first engine's type stands for all of them. Without an engine, -1 reaches the default
      // and the flow is 0 until the floor below lifts it, which keeps the division defined.
      switch (v.acf_num_engn > 0 && !v.engn.empty() ? v.engn[0].type : -1) {
        case ROC:
        case TIP: per_engine = v.acf_SFC_ROC * v.acf_rock_max_opt; break;
        case JET_LOB:
        case JET_HIB:
          per_engine = 2.0f * v.acf_SFC_full_hi_JET * v.acf_burner_inc + v.acf_SFC_full_hi_JET * v.acf_thrust_max_limit;
          break;
        case RCP_CRB:
        case RCP_INJ:
        case TRB_FRE:
        case ELE:
        case TRB_FIX: per_engine = v.acf_SFC_full_hi_PRP * v.acf_power_max_limit; break;
        default: break;
      }
      float fuel_flow = static_cast<float>(v.acf_num_engn) * per_engine * sigma;
      if (fuel_flow <= min_fuel_flow) fuel_flow = min_fuel_flow;
      // Thin air raises true airspeed by 1 / sqrt(sigma) while the flow falls with sigma: at 0.25
      // the speed doubles, the flow is a quarter, and the range is eight times the sea-level
      // figure.
      const float tas = sigma > 0.0f ? v.acf_Vno_kts * kts_to_ms / std::sqrt(sigma) : 0.0f;
      return tas * (v.acf_m_fuel_max_tot / fuel_flow) * 0.0005399568f * 1852.0f;
    }
    case ATCPerf_Reserved: return slot_flt().natc.taxi_turn_radius;
    default: return ATCAircraft::GetPerformanceSpec(item);
  }
}

namespace {
UTL_stat atc_debug_acfCmds("atc/debug/acfCmds", stat_control, 0.0f);
}  // namespace

void ATCPrintAcfCmd(const char* format, ...)
{
  if (atc_debug_acfCmds.value == 0.0f) return;
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  // Flushed at once, as the spoken text is: a reader of the output sees
  // each command as it is given.
  std::fflush(stdout);
}
