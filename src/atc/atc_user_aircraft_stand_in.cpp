/*
 * Supplies a user aircraft for ATC that reads its state straight from slot 0 of flt on each query.
 * While flt is empty, it answers as an aircraft standing on the ground at position 0, 0.
 */
#include <cmath>

#include "atc/atc_aircraft.h"
#include "atc/atc_user_aircraft_maker.h"
#include "atc/atc_utils.h"
#include "fm/flt.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr float on_ground_agl_mtr = 1.0f;

class slot0_aircraft : public ATCAircraft {
 public:
  slot0_aircraft() { log_name = "user"; }
  const flt_class* f() const { return flt.empty() ? nullptr : &flt[0]; }
  bool GetOnGround() const override { return f() == nullptr || f()->y_agl < on_ground_agl_mtr; }
  float GetAirspeedKIAS() const override { return f() != nullptr ? f()->indicated_airspeed : 0.0f; }
  float GetAltitudeAGL() const override { return f() != nullptr ? f()->y_agl : 0.0f; }
  Point2 GetGeoPos2D() const override { return f() != nullptr ? Point2{f()->lon_deg, f()->lat_deg} : Point2{0, 0}; }
  Point3 GetGeoPos3D() const override
  {
    return f() != nullptr ? Point3{f()->lon_deg, f()->lat_deg, f()->ele_mtr} : Point3{0, 0, 0};
  }
  // Heading is clockwise from north, so sine gives the east part and cosine the north part: 90
  // degrees gives about (1, 0).
  Vector2 GetHdgVec2D() const override
  {
    const float h = f() != nullptr ? f()->psi * deg_to_rad : 0.0f;
    return {std::sin(h), std::cos(h)};
  }
  // Ground speed is laid along the nose, so sideways drift does not show.
  Vector2 GetVelVec2D() const override
  {
    const Vector2 h = GetHdgVec2D();
    const double v = f() != nullptr ? f()->groundspeed : 0.0;
    return {h.dx * v, h.dy * v};
  }
  std::int32_t GetOperationsType() const override { return ATCUtilsGetOperationsType(0); }
  int GetTxFreq() const override
  {
    return f() != nullptr ? static_cast<std::uint16_t>(f()->com_freq[0]) : tx_freq;
  }
  // A hand-off tunes COM 1 to the next controller.
  void ContactController(ATCController* next, std::uint16_t freq) override
  {
    ATCAircraft::ContactController(next, freq);
    // GetTxFreq reads this radio, so the aircraft transmits on the new frequency from the next
    // query on.
    if (!flt.empty()) flt[0].com_freq[0] = freq;
  }
};

}  // namespace

ATCAircraft* ATCMakeUserAircraft() { return new slot0_aircraft; }
