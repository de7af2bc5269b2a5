#include "atc/atc_txon.h"

#include <cstdio>

namespace {

template <typename... A>
std::string call(const char* fmt, A... args)
{
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

}  // namespace

void ATCTxon::ContactController(const std::string& facility, int role, int freq)
{
  Add(call(".contact(%s|%d|%d)", facility.c_str(), role, freq));
}
void ATCTxon::IssueAltimeter(const std::string& station, int setting)
{
  Add(call(".altimeterICAO(%s|%d)", station.c_str(), setting));
}
void ATCTxon::IssueAltimeter(int setting) { Add(call(".altimeter(%d)", setting)); }
void ATCTxon::ClearedIFR(const std::string& destination, const std::string& route, int alt_ft)
{
  Add(call(".clrIFR(%s|%s|%d)", destination.c_str(), route.c_str(), alt_ft));
}
void ATCTxon::Squawk(int code) { Add(call(".sqwk(%d)", code)); }
void ATCTxon::GateHold() { Add(".gateHold()"); }
void ATCTxon::ClearedVisApp(const std::string& runway) { Add(call(".clearVisApp(%s)", runway.c_str())); }
void ATCTxon::ClearedLanding(const std::string& runway) { Add(call(".clrLdg(%s)", runway.c_str())); }
void ATCTxon::ClearedTakeoff(const std::string& runway) { Add(call(".clrTO(%s)", runway.c_str())); }
void ATCTxon::TaxiRwy(const std::string& runway, const std::string& taxiways)
{
  Add(call(".taxiRwy(%s|%s)", runway.c_str(), taxiways.c_str()));
}
void ATCTxon::FlyHeading(float heading) { Add(call(".flyHdg(%f)", static_cast<double>(heading))); }
void ATCTxon::ClimbMaintain(int alt_ft) { Add(call(".clmbMaint(%d)", alt_ft)); }
void ATCTxon::DescendMaintain(int alt_ft) { Add(call(".descMaint(%d)", alt_ft)); }

void ATCTxon::ClmbPd(int ft) { Add(call(".clmbPd(%d)", ft)); }
void ATCTxon::DescPd(int ft) { Add(call(".descPd(%d)", ft)); }
void ATCTxon::ClmbNowAltClmbPd(int a, int b) { Add(call(".clmbNowAltClmbPd(%d|%d)", a, b)); }
void ATCTxon::DescNowAltDescPd(int a, int b) { Add(call(".descNowAltDescPd(%d|%d)", a, b)); }
void ATCTxon::MaintainBlockAlt(int a, int b) { Add(call(".maintainBlockAlt(%d|%d)", a, b)); }
void ATCTxon::CrossAtAlt(const std::string& fix, int ft) { Add(call(".crossAtAlt(%s|%d)", fix.c_str(), ft)); }
void ATCTxon::ClmbNowCross(const std::string& fix, int ft) { Add(call(".clmbNowCross(%d|%s)", ft, fix.c_str())); }
void ATCTxon::DescNowCross(const std::string& fix, int ft) { Add(call(".descNowCross(%d|%s)", ft, fix.c_str())); }
void ATCTxon::CmAltCrossAtAboveAlt(int ft, const std::string& fix, int c)
{
  Add(call(".clmbMaintAltCrossAtAboveAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::DmAltCrossAtBelowAlt(int ft, const std::string& fix, int c)
{
  Add(call(".descMaintAltCrossAtBelowAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::ClmbPdCrossAtAboveAlt(int ft, const std::string& fix, int c)
{
  Add(call(".clmbPdCrossAtAboveAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::DescPdCrossAtBelowAlt(int ft, const std::string& fix, int c)
{
  Add(call(".descPdCrossAtBelowAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::ClmbNowAltCrossAtAlt(int ft, const std::string& fix, int c)
{
  Add(call(".clmbNowAltCrossAtAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::DescNowAltCrossAtAlt(int ft, const std::string& fix, int c)
{
  Add(call(".descNowAltCrossAtAlt(%d|%s|%d)", ft, fix.c_str(), c));
}
void ATCTxon::ClmbNowAltCrossBetweenAlt(int ft, const std::string& fix, int l, int h)
{
  Add(call(".clmbNowAltCrossBetweenAlt(%d|%s|%d|%d)", ft, fix.c_str(), l, h));
}
void ATCTxon::DescNowAltCrossBetweenAlt(int ft, const std::string& fix, int l, int h)
{
  Add(call(".descNowAltCrossBetweenAlt(%d|%s|%d|%d)", ft, fix.c_str(), l, h));
}
void ATCTxon::MaintainBlockCrossAtAlt(int l, int h, const std::string& fix, int ft)
{
  Add(call(".maintainBlockCrossAtAlt(%d|%d|%s|%d)", l, h, fix.c_str(), ft));
}
void ATCTxon::MaintainBlockCrossBetweenAlt(int l, int h, const std::string& fix, int cl, int ch)
{
  Add(call(".maintainBlockCrossBetweenAlt(%d|%d|%s|%d|%d)", l, h, fix.c_str(), cl, ch));
}
void ATCTxon::Speed(int kt) { Add(call(".speed(%d)", kt)); }
void ATCTxon::SpeedBetween(int l, int h) { Add(call(".speedBetween(%d|%d)", l, h)); }
void ATCTxon::SpeedFastAbove(int kt) { Add(call(".speedFastAbove(%d)", kt)); }
void ATCTxon::SpeedSlowBelow(int kt) { Add(call(".speedSlowBelow(%d)", kt)); }

std::string ATCTxon::Text() const
{
  std::string t;
  for (const std::string& c : calls) {
    if (!t.empty()) t += ' ';
    t += c;
  }
  return t;
}
