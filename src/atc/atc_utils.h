#pragma once
// ATC's helpers and lookups over the world's data: great-circle legs,
// speeds, airports, runways, navaids, fixes and weather; aircraft and
// route queries and transponder codes; step-descent points; airway walks
// and radials; the airports and routings of computer-flown flights.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "dsf/geometry_2d.h"

class ATCAircraft;
class wxr_envelope_class;
struct awy_edge_struct;
struct awy_node_struct;
struct vec_apt_struct;
struct vec_fix_struct;
struct vec_nav_struct;
struct vec_sta_struct;

// Great-circle leg from a to b (longitude, latitude): nautical miles and
// initial true course in degrees; either output may be null.
void ATCUtilsGreatCircleLeg(const Point2& a, const Point2& b, float* dist_nm, float* course_deg);

// Indicated airspeed stands for true and ground speed throughout ATC.
int ATCUtilsEstKIAS(int speed, int low, int high, bool climb, bool descent, int ops_type);
int ATCUtilsKIASToGS(int kias, wxr_envelope_class* env);

// ---- airports, runways, navaids, fixes, weather
int ATCUtilsGetAptByIcao(const std::string& icao, vec_apt_struct** out);
bool ATCUtilsGetRwyByIcao(const std::string& icao, const std::string& designator, ATCRunwayEnd& out);
int ATCUtilsGetNearestApt(const Point2& lonlat);
int ATCUtilsGetNearestApt(const ATCAircraft& aircraft);
std::string ATCUtilsGetNearestAptIcao(const ATCAircraft& aircraft);
// An airport's reference point: the centre of its first runway.
Point2 ATCUtilsAptRefPoint(const vec_apt_struct& apt);
void ATCUtilsGetWxrNearApt(const std::string& icao, wxr_envelope_class& env);
int ATCUtilsGetCeilingAGL(const std::string& icao);
bool ATCUtilsIsVFR(const std::string& icao);
void ATCUtilsGetNearestAltim(const ATCAircraft& aircraft, std::string& station, int& altim);
// Type -1 takes the radio-beacon kinds 2 and 3.
int ATCUtilsGetNavByName(const std::string& id, int type, const Point2& near, vec_nav_struct** out);
vec_nav_struct* ATCUtilsNavaidFromAirwayNode(const awy_node_struct* node);
int ATCUtilsGetFixByName(const std::string& name, const Point2& near, vec_fix_struct** out);
vec_fix_struct* ATCUtilsFixFromAirwayNode(const awy_node_struct* node);
int ATCUtilsGetGlsFromLoc(const vec_nav_struct& loc, const std::vector<int>& navs);
// A localizer with a glide slope whose path crosses the end's threshold no
// more than 200 feet up and 200 feet aside; its navaid indices, or -1 in
// both outputs (either may be null) when there is none. False, outputs
// untouched, for an unknown airport.
bool ATCUtilsRunwayHasILS(const std::string& icao, const ATCRunwayEnd& end, int* loc, int* gs);
std::string ATCUtilsLatLonToString(float lat, float lon);
bool ATCUtilsLatLonStringToFloat(const std::string& text, float& lat, float& lon);
Point2 ATCUtilsFindPoint(const Point2& lonlat, int true_hdg, float dist_nm);
// The first frequency of the controller whose airspace holds the point a
// mile from the runway end, 500 m above the airport; 0 when none.
std::uint16_t ATCUtilsGetDepFreq(const vec_apt_struct& airport, const ATCRunwayEnd& end);
// A pilot voice for the aircraft from the voices exported for its
// position; the voice is kept when none is.
void ATCUtilsInitVoice(ATCAircraft& aircraft);

// ---- aircraft and route queries, transponder codes
// The pool of codes in use, as decimal numbers spelling the octal digits.
extern std::set<std::uint16_t> gTxdrCodes;
bool ATCUtilsAcfIsFlying(const ATCAircraft& aircraft);
// The operations type (atc_ops_*) of the aircraft design in veh[slot]:
// heavy by weight, helicopter by rotor, else by its engines.
std::int32_t ATCUtilsGetOperationsType(int slot);
int ATCUtilsMassageAltFeet(int feet);
int ATCUtilsComputeCruiseAlt(const ATCAircraft& aircraft, float trip_nm, int course);
bool ATCUtilsIsValidTxdrCode(std::uint16_t code);
bool ATCUtilsIsAvailTxdrCode(std::uint16_t code);
std::uint16_t ATCUtilsCreateNewTxdrCode();
std::uint16_t ATCUtilsAssignNewTxdrCode(ATCAircraft& aircraft);
void ATCUtilsAssignNewTxdrCode(ATCAircraft& aircraft, std::uint16_t code);
void ATCUtilsCancelTxdrCode(ATCAircraft& aircraft);
ATCFlightSegment* ATCUtilsGetFirstNonFlyableSeg(ATCFlightRoute& route);
ATCFlightSegment* ATCUtilsGetFirstNonTaxiSeg(ATCFlightRoute& route);
ATCFlightSegment* ATCUtilsGetFirstNonGroundHoldSeg(ATCFlightRoute& route);
ATCFlightSegment* ATCUtilsGetFirstSegNotOfType(ATCFlightRoute& route, ATCFlightSegmentType type,
                                               ATCFlightSegment* from);
ATCFlightSegment* ATCUtilsGetFirstSegOfType(ATCFlightRoute& route, ATCFlightSegmentType type,
                                            ATCFlightSegment* from);
bool ATCUtilsGetAssignedTakeoffRwy(ATCAircraft& aircraft, ATCRunwayEnd& out);

// ---- step descent
void ATCUtilsMakeStepDescentPts(ATCAircraft& aircraft);

// ---- airways and radials
struct ATCRadial {
  vec_nav_struct* vor = nullptr;
  int radial = 0;  // magnetic, whole degrees
};
using ATCAirwayWalk = std::vector<std::pair<awy_edge_struct*, awy_node_struct*>>;

bool ATCUtilsParseVORRadial(const std::string& text, const Point2& near, ATCRadial& out);
bool ATCUtilsFixIsOnRadial(const ATCRadial& radial, const Point2& p);
bool ATCUtilsIsNearbyAirway(const std::string& airway, const Point2& p);
awy_node_struct* ATCUtilsGetAwyStart(const std::string& airway, const Point2& p);
awy_node_struct* ATCUtilsAirwayNodeFromFix(const vec_fix_struct& fix);
awy_node_struct* ATCUtilsAirwayNodeFromNavaid(const vec_nav_struct& nav);
void ATCUtilsWalkAwyTo(const std::string& airway, const std::string& target, awy_node_struct* start,
                       ATCAirwayWalk& out);
void ATCUtilsWalkAwyTo(const std::string& airway, const std::string& target, awy_node_struct* start,
                       awy_edge_struct* first, ATCAirwayWalk& out);
awy_node_struct* ATCFindAirwayForRadial(const ATCRadial& radial, const std::string& airway);
vec_fix_struct* ATCFindFixForRadial(const ATCRadial& radial, const std::string& name);
vec_nav_struct* ATCFindNavaidForRadial(const ATCRadial& radial, const std::string& id);
vec_fix_struct* ATCFindFixForRadialPair(const ATCRadial& a, const ATCRadial& b);

// ---- computer-flown flights
bool ATCUtilsIsAirportSuitable(const ATCAircraft& aircraft, int apt);
float ATCUtilsChooseAirport(const ATCAircraft& aircraft, const Point2& origin, vec_apt_struct** out);
float ATCUtilsFindClosestFix(const Point2& from, const Point2& to, float leg_nm, vec_fix_struct** out);
float ATCUtilsFindClosestVor(const Point2& from, const Point2& to, float leg_nm, vec_nav_struct** out);
int ATCUtilsChooseRouting(const ATCAircraft& aircraft, const Point2& from, const Point2& to, std::string& text,
                          std::vector<Point2>& points);
// False, with out untouched, for an airport without start locations.
bool ATCUtilsGetRandGate(int apt, vec_sta_struct** out);
