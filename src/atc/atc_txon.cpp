/*
 * Builds radio transmissions as lists of phrase calls in text form. Each constructor that takes
 * the two parties passes them to the Init for its direction, which sets the voice, the naming
 * calls and the background call. The phrase methods then append one call each to mPhrases through
 * r_printf, and Text joins them in that same order. MakeAcfResponse copies a controller's
 * transmission and turns the copy into the pilot's readback. The voice and both parties are
 * borrowed pointers, so they must outlive every use made of them through a transmission.
 */
#include "atc/atc_txon.h"

#include <cstdarg>
#include <cstdio>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_globals.h"

namespace {

// One formatting buffer for every transmission; a longer call is cut.
constexpr int txon_buffer_size = 4096;
// Shared by all transmissions, so r_printf copies the text out before it returns; two threads
// formatting at once would overwrite each other.
char txon_buffer[txon_buffer_size];

// Callsign and role calls; a callsign longer than fits is cut.
std::string name_call(const char* format, const std::string& text)
{
  // The format must take exactly one string. Up to 255 characters fit beside the terminator.
  char b[256];
  std::snprintf(b, sizeof b, format, text.c_str());
  return b;
}

std::string role_call(std::int32_t role)
{
  char b[256];
  std::snprintf(b, sizeof b, ".atcRole(%d)", role);
  return b;
}

}  // namespace

ATCTxon::ATCTxon(ATCAircraft* aircraft, ATCController* controller) { Init(aircraft, controller); }

ATCTxon::ATCTxon(ATCController* controller, ATCAircraft* aircraft, bool name_self)
{
  Init(controller, aircraft, name_self);
}

std::string ATCTxon::Text() const
{
  std::string text;
  for (const std::string& p : mPhrases) text += (text.empty() ? "" : " ") + p;
  return text;
}

// Here too from is the controller, although the aircraft speaks; mKind tells the direction. Both
// pointers are dereferenced, so neither may be null. An empty callsign leaves mSpeakerCall as it
// was, and phrases already held stay.
void ATCTxon::Init(ATCAircraft* aircraft, ATCController* controller)
{
  from = controller;
  to = aircraft;
  mKind = atc_txon_acf_to_ctl;
  mVoice = &aircraft->voice;
  mBgCall = GetBgWaveAlias(aircraft);
  if (!aircraft->callsign.empty()) mSpeakerCall = name_call(".callsign(%s)", aircraft->callsign);
  mAddresseeCall = role_call(controller->GetRole());
  mIsUser = aircraft == gP0Aircraft;
}

// The controller names itself only when name_self is set. mIsUser tells whether the user's
// aircraft takes part in the exchange, not whether it speaks.
void ATCTxon::Init(ATCController* controller, ATCAircraft* aircraft, bool name_self)
{
  from = controller;
  to = aircraft;
  mKind = atc_txon_ctl_to_acf;
  mVoice = &controller->Voice();
  mBgCall = ".bgWave()";
  if (!aircraft->callsign.empty()) mAddresseeCall = name_call(".callsign(%s)", aircraft->callsign);
  if (name_self) mSpeakerCall = role_call(controller->GetRole());
  mIsUser = aircraft == gP0Aircraft;
}

// Heavies and jets share one sound; a type outside the five listed gives an empty call.
std::string ATCTxon::GetBgWaveAlias(const ATCAircraft* aircraft)
{
  switch (aircraft->GetOperationsType()) {
    case atc_ops_heavy:
    case atc_ops_jets: return ".bgJet()";
    case atc_ops_turboprops: return ".bgTurbo()";
    case atc_ops_props: return ".bgProp()";
    case atc_ops_helos: return ".bgHelo()";
    default: return "";
  }
}

// Meant for a controller's transmission, whose addressee is the aircraft that now speaks. The
// phrases are copied unchanged: .callsign(N1) with .descMaint(5000) becomes a readback with
// speaker .callsign(N1), no addressee and the same .descMaint(5000). from and to also stay as they
// were; the voice, background and mIsUser follow the aircraft passed in.
ATCTxon ATCTxon::MakeAcfResponse(ATCAircraft* aircraft) const
{
  ATCTxon r(*this);
  r.mKind = atc_txon_readback;
  r.mSpeakerCall = mAddresseeCall;
  r.mAddresseeCall.clear();
  r.mVoice = &aircraft->voice;
  r.mIsUser = aircraft == gP0Aircraft;
  r.mBgCall = GetBgWaveAlias(aircraft);
  return r;
}

// Appends exactly one phrase. The format attribute on the declaration has the compiler check the
// arguments; it counts the format as argument 2 because the hidden this is argument 1.
void ATCTxon::r_printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::vsnprintf(txon_buffer, sizeof txon_buffer, format, args);
  va_end(args);
  mPhrases.emplace_back(txon_buffer);
}

void ATCTxon::GateHold() { r_printf(".gateHold()"); }
void ATCTxon::ClearedIFR(const std::string& dest, const std::string& route, int alt)
{
  r_printf(".clrIFR(%s|%s|%d)", dest.c_str(), route.c_str(), alt);
}
// The code is a decimal number that spells the octal digits, printed without padding: 1200 gives
// .sqwk(1200) and 363 gives .sqwk(363).
void ATCTxon::Squawk(std::uint16_t code) { r_printf(".sqwk(%d)", code); }
void ATCTxon::ClearedLand(const std::string& rwy) { r_printf(".clrLdg(%s)", rwy.c_str()); }
void ATCTxon::ClearedTakeoff(const std::string& rwy) { r_printf(".clrTO(%s)", rwy.c_str()); }
void ATCTxon::OffCourse() { r_printf(".offCourse()"); }
void ATCTxon::ResumeOwnNav() { r_printf(".resumeOwnNav()"); }
void ATCTxon::PilotCheckin() { r_printf(".pilotCheckin()"); }
void ATCTxon::WithMe() { r_printf(".withMe()"); }
void ATCTxon::ContactController(const std::string& name, std::int32_t role, int freq)
{
  r_printf(".contact(%s|%d|%d)", name.c_str(), role, freq);
}
void ATCTxon::IssueAltimeter(const std::string& icao, int altim)
{
  r_printf(".altimeterICAO(%s|%d)", icao.c_str(), altim);
}
void ATCTxon::IssueAltimeter(int altim) { r_printf(".altimeter(%d)", altim); }
void ATCTxon::VectorsTo(const std::string& fix) { r_printf(".vectorsTo(%s)", fix.c_str()); }
void ATCTxon::LeaveAirRdrTerm() { r_printf(".leaveAirRdrTerm()"); }
// Six decimals are written, so 90 becomes .flyHdg(90.000000).
void ATCTxon::FlyHdg(float hdg) { r_printf(".flyHdg(%f)", static_cast<double>(hdg)); }
void ATCTxon::FieldInSight() { r_printf(".fieldInSight()"); }
void ATCTxon::ReportFieldInSight() { r_printf(".reportFieldInSight()"); }
void ATCTxon::ClearedVisApp(const std::string& rwy) { r_printf(".clearVisApp(%s)", rwy.c_str()); }
void ATCTxon::ClearedILSApp(const std::string& rwy) { r_printf(".clearILSApp(%s)", rwy.c_str()); }
void ATCTxon::CrossRwy(const std::string& rwy) { r_printf(".crossRwy(%s)", rwy.c_str()); }
void ATCTxon::HoldShortRwy(const std::string& rwy) { r_printf(".hsRwy(%s)", rwy.c_str()); }
void ATCTxon::TaxiGate(const std::string& gate, const std::string& route)
{
  r_printf(".taxiGate(%s|%s)", gate.c_str(), route.c_str());
}
void ATCTxon::TaxiRwy(const std::string& rwy, const std::string& route)
{
  r_printf(".taxiRwy(%s|%s)", rwy.c_str(), route.c_str());
}
void ATCTxon::CrossAtAlt(const std::string& fix, int alt) { r_printf(".crossAtAlt(%s|%d)", fix.c_str(), alt); }
// The block to hold comes first, then the fix, then the crossing limits: 10000, 12000, ABC, 8000,
// 9000 gives .maintainBlockCrossBetweenAlt(10000|12000|ABC|8000|9000).
void ATCTxon::MaintainBlockCrossBetweenAlt(int lo, int hi, const std::string& fix, int cross_lo, int cross_hi)
{
  r_printf(".maintainBlockCrossBetweenAlt(%d|%d|%s|%d|%d)", lo, hi, fix.c_str(), cross_lo, cross_hi);
}
void ATCTxon::MaintainBlockCrossAtAlt(int lo, int hi, const std::string& fix, int cross)
{
  r_printf(".maintainBlockCrossAtAlt(%d|%d|%s|%d)", lo, hi, fix.c_str(), cross);
}
void ATCTxon::MaintainBlockAlt(int lo, int hi) { r_printf(".maintainBlockAlt(%d|%d)", lo, hi); }
void ATCTxon::DescPdCrossAtBelowAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".descPdCrossAtBelowAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
void ATCTxon::DescPd(int alt) { r_printf(".descPd(%d)", alt); }
// Same three fields in the same order as DescPdCrossAtBelowAlt; only the name of the call tells
// the two clearances apart.
void ATCTxon::DmAltCrossAtBelowAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".descMaintAltCrossAtBelowAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
void ATCTxon::ClmbPdCrossAtAboveAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".clmbPdCrossAtAboveAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
void ATCTxon::ClmbPd(int alt) { r_printf(".clmbPd(%d)", alt); }
void ATCTxon::CmAltCrossAtAboveAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".clmbMaintAltCrossAtAboveAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
// The upper crossing altitude is not spoken: the call has three fields.
void ATCTxon::DescNowAltCrossBetweenAlt(int alt, const std::string& fix, int cross_lo, int)
{
  r_printf(".descNowAltCrossBetweenAlt(%d|%s|%d)", alt, fix.c_str(), cross_lo);
}
void ATCTxon::DescNowAltCrossAtAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".descNowAltCrossAtAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
void ATCTxon::DescNowAltDescPd(int now_alt, int pd_alt) { r_printf(".descNowAltDescPd(%d|%d)", now_alt, pd_alt); }
// As in the descending form, the last argument is dropped: 5000, ABC, 3000, 4000 gives
// .clmbNowAltCrossBetweenAlt(5000|ABC|3000).
void ATCTxon::ClmbNowAltCrossBetweenAlt(int alt, const std::string& fix, int cross_lo, int)
{
  r_printf(".clmbNowAltCrossBetweenAlt(%d|%s|%d)", alt, fix.c_str(), cross_lo);
}
void ATCTxon::ClmbNowAltCrossAtAlt(int alt, const std::string& fix, int cross)
{
  r_printf(".clmbNowAltCrossAtAlt(%d|%s|%d)", alt, fix.c_str(), cross);
}
void ATCTxon::ClmbNowAltClmbPd(int now_alt, int pd_alt) { r_printf(".clmbNowAltClmbPd(%d|%d)", now_alt, pd_alt); }
// The fix comes first as an argument but the altitude is written first.
void ATCTxon::DescNowCross(const std::string& fix, int alt) { r_printf(".descNowCross(%d|%s)", alt, fix.c_str()); }
// Swaps its arguments like DescNowCross: ABC, 9000 gives .clmbNowCross(9000|ABC).
void ATCTxon::ClmbNowCross(const std::string& fix, int alt) { r_printf(".clmbNowCross(%d|%s)", alt, fix.c_str()); }
void ATCTxon::DescendMaintain(int alt) { r_printf(".descMaint(%d)", alt); }
void ATCTxon::ClimbMaintain(int alt) { r_printf(".clmbMaint(%d)", alt); }
void ATCTxon::SpeedBetween(int lo, int hi) { r_printf(".speedBetween(%d|%d)", lo, hi); }
void ATCTxon::SpeedFastAbove(int spd) { r_printf(".speedFastAbove(%d)", spd); }
void ATCTxon::SpeedSlowBelow(int spd) { r_printf(".speedSlowBelow(%d)", spd); }
void ATCTxon::Speed(int spd) { r_printf(".speed(%d)", spd); }
void ATCTxon::NumTest(int a, int b, int c) { r_printf(".numTest(%d|%d|%d)", a, b, c); }
