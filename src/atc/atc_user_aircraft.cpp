/*
 * Turns the clearances ATC gives the user into printed command lines instead of flying them. Taxi
 * is the one clearance that is also handed on to the base class. ClearedIFR and CallFieldInSight
 * move the dialogue status on, while the two InitFlight methods place slot 0 in the simulator and
 * then set the status that fits the new situation. The radio queries read the audio panel live, so
 * they follow the user's switches without any stored copy.
 */
#include "atc/atc_user_aircraft.h"
#include "atc/atc_user_aircraft_maker.h"

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "placement/reset_flt.h"
#include "systems/navi.h"

namespace {

// Audio-panel transmit selector values.
constexpr int tx_on_com1 = 6;
constexpr int tx_on_com2 = 7;
// Audio-panel receive selections.
constexpr int rx_com1 = 4;
constexpr int rx_com2 = 5;

}  // namespace

// A runway end is a runway pointer plus a flag, true for end 2. A null runway gives an empty
// string, so the result can be printed as it is. The text belongs to the runway record and must
// not be freed.
const char* ATCRunwayEndName(const ATCRunwayEnd& rwy)
{
  if (rwy.first == nullptr) return "";
  return rwy.second ? rwy.first->end2_id : rwy.first->end1_id;
}

// The cast cuts the fraction off: 1000 m is 3280.84 ft and gives 3280.
int ATCFeetFromMtr(int mtr) { return static_cast<int>(static_cast<float>(mtr) * 3.28084f); }

void ATCUserAircraft::Taxi(double* lons, double* lats, int count)
{
  ATCPrintAcfCmd("Taxi\n");
  ATCAircraft::Taxi(lons, lats, count);
}

void ATCUserAircraft::FlyToPoints(double*, double*, int) { ATCPrintAcfCmd("FlyToPoints\n"); }

void ATCUserAircraft::Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd& rwy)
{
  ATCPrintAcfCmd("Takeoff: %s\n", ATCRunwayEndName(rwy));
}

void ATCUserAircraft::Land(const vec_apt_struct*, const ATCRunwayEnd& rwy, ATCLandingType)
{
  ATCPrintAcfCmd("Land: %s\n", ATCRunwayEndName(rwy));
}

void ATCUserAircraft::FlyHdg(int hdg, ATCTurnDir) { ATCPrintAcfCmd("Fly Heading: %d\n", hdg); }

void ATCUserAircraft::SetAlt(int low, int high)
{
  // Compared in metres, before conversion. Limits even 1 m apart still differ in feet, so the
  // block form does not print the same number twice.
  if (low == high)
    ATCPrintAcfCmd("Maintain %d ft\n", ATCFeetFromMtr(low));
  else
    ATCPrintAcfCmd("Maintain altitude between %d and %d ft\n", ATCFeetFromMtr(low), ATCFeetFromMtr(high));
}

void ATCUserAircraft::CrossAtAlt(double lon, double lat, int alt)
{
  // Latitude is printed first, although longitude comes first in the arguments.
  ATCPrintAcfCmd("Cross %f/%f at %d\n", lat, lon, ATCFeetFromMtr(alt));
}

// Picks one of four wordings, by whether the altitude to hold and the crossing altitude are each a
// single value or a range. Holding 1000 to 1000 m and crossing at 500 to 600 m prints 3280 ft,
// then between 1640 and 1968 ft.
void ATCUserAircraft::SetAltThenCrossAtAlt(int low, int high, double lon, double lat, int cross_low, int cross_high)
{
  const int l = ATCFeetFromMtr(low), h = ATCFeetFromMtr(high);
  const int cl = ATCFeetFromMtr(cross_low), ch = ATCFeetFromMtr(cross_high);
  if (low == high && cross_low == cross_high)
    ATCPrintAcfCmd("Maintain %d ft then cross %f/%f at %d ft\n", l, lat, lon, cl);
  else if (low == high)
    ATCPrintAcfCmd("Maintain %d ft then cross %f/%f between %d and %d ft\n", l, lat, lon, cl, ch);
  else if (cross_low == cross_high)
    ATCPrintAcfCmd("Maintain block %d through %d ft then cross %f/%f at %d ft\n", l, h, lat, lon, cl);
  else
    ATCPrintAcfCmd("Maintain block %d through %d ft then cross %f/%f between %d and %d ft\n", l, h, lat, lon, cl, ch);
}

void ATCUserAircraft::SetSpeed(int kts, bool a, bool b)
{
  // The suffix needs both flags; either one alone prints the plain speed.
  ATCPrintAcfCmd("Maintain %d kts%s\n", kts, a && b ? " or less" : "");
}

void ATCUserAircraft::SetMach(float mach, bool, bool) { ATCPrintAcfCmd("Maintain Mach %f s\n", mach); }

void ATCUserAircraft::SetSpeedBetween(int low, int high)
{
  ATCPrintAcfCmd("Maintain speed between %d and %d kts\n", low, high);
}

void ATCUserAircraft::ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd&)
{
  ATCPrintAcfCmd("Cleared ILS approach\n");
}

void ATCUserAircraft::ClearVisApproach(const vec_apt_struct*, const ATCRunwayEnd&)
{
  ATCPrintAcfCmd("Cleared Visual approach\n");
}

void ATCUserAircraft::ContactController(ATCController*, std::uint16_t freq)
{
  ATCPrintAcfCmd("Contact controller on %d.%d\n", freq / 100, freq % 100);
}

void ATCUserAircraft::ClearedIFR()
{
  ATCPrintAcfCmd("%s: Cleared IFR\n", name.c_str());
  status = atc_status_cleared_ifr;
}

// The transponder is the user's to set.
void ATCUserAircraft::SetTxdrCode(std::uint16_t code) { ATCPrintAcfCmd("%s: Squawk %d\n", name.c_str(), code); }

void ATCUserAircraft::CallFieldInSight()
{
  ATCPrintAcfCmd("%s: Report Field in sight\n", name.c_str());
  status = atc_status_field_in_sight;
}

void ATCUserAircraft::MissionComplete() { ATCPrintAcfCmd("%s: Mission Complete!\n", name.c_str()); }

void ATCUserAircraft::InitFlightEnroute(const Point3& p, float hdg, float speed)
{
  // The point holds longitude in x and latitude in y, while this call takes latitude first, hence
  // y before x.
  reset_flt.init_flt_p_latlonele(0, p.y, p.x, p.z, hdg, speed, true);
  status = atc_status_under_way;
}

void ATCUserAircraft::InitFlightAtGate(int apt, int start)
{
  reset_flt.init_flt_p_apt(0, start_ramp, apt, start, 0, true);
  status = atc_status_no_plan;
}

// The transmit selector holds a single value, so COM 1 and COM 2 are never both enabled for
// sending. The receive selections are separate entries, and both can be on at once.
bool ATCUserAircraft::GetCom1TxEnabled() const { return navi.audio_com_selection == tx_on_com1; }
bool ATCUserAircraft::GetCom2TxEnabled() const { return navi.audio_com_selection == tx_on_com2; }
bool ATCUserAircraft::GetCom1RxEnabled() const { return navi.audio_selection[rx_com1] != 0; }
bool ATCUserAircraft::GetCom2RxEnabled() const { return navi.audio_selection[rx_com2] != 0; }
float ATCUserAircraft::GetHeading() const { return slot_flt().psi; }

// The caller receives a newly allocated object. Another source file defines this same function, so
// a program can link only one of the two.
ATCAircraft* ATCMakeUserAircraft() { return new ATCUserAircraft; }
