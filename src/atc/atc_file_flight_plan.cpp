/*
 * Tidies the route text, stores the plan in the aircraft's fields and then activates it. The
 * overload without a start point supplies the aircraft's own position and passes everything on to
 * the other.
 */
#include "atc/atc_file_flight_plan.h"

#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_globals.h"
#include "utl/debug_log.h"

namespace {

constexpr const char* route_separators = " .-_/";

std::string join_route_words(const std::string& text)
{
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of separators count as one, and those at either end vanish: "ABC..J1-DEF/" becomes "ABC
    // J1 DEF". A decimal point separates too, so "47.5" becomes two words.
    const std::size_t b = text.find_first_not_of(route_separators, i);
    if (b == std::string::npos) break;
    std::size_t e = text.find_first_of(route_separators, b);
    if (e == std::string::npos) e = text.size();
    if (!out.empty()) out += ' ';
    out += text.substr(b, e - b);
    i = e;
  }
  return out;
}

}  // namespace

void ATCFileFlightPlan(ATCAircraft* a, Point2 start, int type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route)
{
  if (a == nullptr) a = gUsersAircraft;
  if (a == nullptr) return;
  if (!departure.empty())
    zarvex_log_write(zarvex_log_info, "ATC", "%s FP filed - %s to %s at %f via %s, type=%d", a->GetLogName().c_str(),
                     departure.c_str(), destination.c_str(), cruise_alt_ft, route.c_str(), type);
  else
    zarvex_log_write(zarvex_log_info, "ATC", "%s Popup FP filed to %s at %f via %s, type=%d", a->GetLogName().c_str(),
                     destination.c_str(), cruise_alt_ft, route.c_str(), type);
  const std::string words = join_route_words(route);
  // A route with no words leaves the earlier route text in place, and activation will use that
  // text.
  if (!words.empty()) a->route_text = words;
  a->flight_type = type;
  a->departure_apt = departure;
  a->destination_apt = destination;
  // The fraction of a foot is cut off, not rounded.
  a->filed_cruise_alt_ft = static_cast<std::int32_t>(cruise_alt_ft);
  // Activation reads the route text and both airports from the fields, so it must come after they
  // are set.
  a->ActivateFlightplan(start);
}

void ATCFileFlightPlan(ATCAircraft* a, int type, const std::string& departure, const std::string& destination,
                       float cruise_alt_ft, const std::string& route)
{
  // The null aircraft has to be replaced here as well, because its position is read before the
  // other overload is entered.
  if (a == nullptr) a = gUsersAircraft;
  if (a == nullptr) return;
  ATCFileFlightPlan(a, a->GetGeoPos2D(), type, departure, destination, cruise_alt_ft, route);
}
