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

std::string ATCTxon::Text() const
{
  std::string t;
  for (const std::string& c : calls) {
    if (!t.empty()) t += ' ';
    t += c;
  }
  return t;
}
