// A filed plan's route text of navaids, fixes, airways, VOR radials and
// coordinates becomes the aircraft's route.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "files/airway_graph_types.h"
#include "files/airway_graph_walk.h"
#include "files/nav_data.h"

namespace {

constexpr float destination_near_nm = 30.0f;

std::vector<std::string> split_words(const std::string& text)
{
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The three letters of an airport identifier after its first letter.
std::string short_id(const std::string& icao) { return icao.size() > 1 ? icao.substr(1, 3) : std::string(); }

// Tells whether a word that looks like an airport's short name is also a navaid, in which case it
// must stay in the route.
bool is_navaid_name(const std::string& word, const Point2& near)
{
  vec_nav_struct* nav = nullptr;
  return ATCUtilsGetNavByName(word, -1, near, &nav) >= 0 && nav != nullptr;
}

// Walks the route words; false (after printing why) when one cannot be
// turned into the route.
class plan_walk {
 public:
  // The word list is held by reference and grows during the walk, when an airway at either end of
  // the plan needs an entry or exit point. The position p starts at the origin and follows the
  // route, so that names are looked up near the last point reached.
  plan_walk(ATCAircraft& a, std::vector<std::string>& w, Point2 start, vec_apt_struct* dest)
      : acf(a), words(w), p(start), dest_apt(dest)
  {
  }

  bool run()
  {
    std::size_t i = 0;
    // The size is read again on each pass because a step can add words. A step moves i itself, by
    // none, one or two words.
    while (i < words.size()) {
      if (!step(i)) return false;
    }
    return true;
  }

  Point2 position() const { return p; }

 private:
  bool step(std::size_t& i)
  {
    // The word is copied because inserting into the list would invalidate a reference to it.
    const std::string w = words[i];
    const bool airway = ATCUtilsIsNearbyAirway(w, p);
    // A plan that opens with an airway gets the airway's entry point put in front: "J1 DEF"
    // becomes "ABC J1 DEF" if the entry is ABC. Setting i to 1 makes the next step read the airway
    // again, now with a node to start from.
    if (i == 0 && airway) {
      awy_node_struct* start = ATCUtilsGetAwyStart(w, p);
      if (start == nullptr) {
        std::printf("ActivateFlightplan: the plan starting with airway %s has no start near our starting location.\n",
                    w.c_str());
        return false;
      }
      words.insert(words.begin(), std::string(start->name));
      ATCRouteUtils::AppendIFRAirwayNode(acf, start);
      p = {start->lon, start->lat};
      node = start;
      i = 1;
      return true;
    }
    ATCRadial radial;
    const bool is_radial = ATCUtilsParseVORRadial(w, p, radial);
    vec_nav_struct* nav = nullptr;
    vec_fix_struct* fix = nullptr;
    if (ATCUtilsGetNavByName(w, -1, p, &nav) < 0) nav = nullptr;
    if (ATCUtilsGetFixByName(w, p, &fix) < 0) fix = nullptr;
    // Once a node is known, an airway has to touch it by name, otherwise the plan has a gap.
    if (node != nullptr && airway && !has_incident_airway_by_name(node, w)) {
      std::printf("ActivateFlightplan: the airway %s is not attached to the previous waypoint %s.\n", w.c_str(),
                  std::string(node->name).c_str());
      return false;
    }
    if (node == nullptr && nav == nullptr && fix == nullptr && airway) {
      std::printf("ActivateFlightPlan: the airway %s is not attached to the previous flight plan component %s.\n",
                  w.c_str(), i > 0 ? words[i - 1].c_str() : "");
      return false;
    }
    // When a name belongs to both a navaid and a fix, the one nearer to the last point is meant;
    // at equal distance the navaid is kept.
    if (nav != nullptr && fix != nullptr) {
      if (ATCGeomDistBetweenLonLatPts(p, {fix->lon, fix->lat}) < ATCGeomDistBetweenLonLatPts(p, {nav->lon, nav->lat}))
        nav = nullptr;
      else
        fix = nullptr;
    }
    // An airway reading comes before a radial, and both before a navaid or fix of the same name.
    // Coordinates are tried last.
    if (airway) return airway_leg(i, w);
    if (is_radial) return radial_leg(i, w, radial);
    if (nav != nullptr) {
      ATCRouteUtils::AppendIFRNavaid(acf, nav, "");
      p = {nav->lon, nav->lat};
      // The node lets a following airway check that it is attached; it moves together with p.
      node = ATCUtilsAirwayNodeFromNavaid(*nav);
      ++i;
      return true;
    }
    if (fix != nullptr) {
      ATCRouteUtils::AppendIFRFix(acf, fix, "");
      p = {fix->lon, fix->lat};
      node = ATCUtilsAirwayNodeFromFix(*fix);
      ++i;
      return true;
    }
    float lat = 0.0f, lon = 0.0f;
    if (!ATCUtilsLatLonStringToFloat(w, lat, lon)) {
      std::printf("ActivateFlightplan: Unknown navaid: %s!\n", w.c_str());
      return false;
    }
    ATCRouteUtils::AppendIFRFakePt(acf, {lon, lat}, "FAKE");
    p = {lon, lat};
    // A point given by coordinates is no part of the airway graph, so an airway cannot be joined
    // from it.
    node = nullptr;
    ++i;
    return true;
  }

  bool airway_leg(std::size_t& i, const std::string& w)
  {
    const std::size_t j = i + 1;
    // An airway as the last word has no exit, so the point where it comes near the arrival airport
    // is appended and serves as the next word.
    if (i + 1 == words.size()) {
      awy_node_struct* exit = ATCUtilsGetAwyStart(w, ATCUtilsAptRefPoint(*dest_apt));
      if (exit == nullptr) {
        std::printf("ActivateFlightplan: the airway %s is the last airway in the plan but doesn't go anywhere near "
                    "the arrival airport %s.\n",
                    w.c_str(), dest_apt->icao);
        return false;
      }
      words.emplace_back(exit->name);
    }
    ATCAirwayWalk walk;
    ATCUtilsWalkAwyTo(w, words[j], node, walk);
    if (walk.empty()) {
      std::printf("ActivateFlightplan: we could not link the airway %s to %s.\n", w.c_str(), words[j].c_str());
      return false;
    }
    for (auto& [edge, n] : walk) ATCRouteUtils::AppendIFRAirwaySegment(acf, edge, n, w);
    node = walk.back().second;
    p = {node->lon, node->lat};
    // If the walk ended at the next word, that word is used up: in "ABC J1 DEF" i goes from 1 to
    // 3. If the next word is another airway, as in "J1 J2", the walk ends at a node with a
    // different name and J2 is left for the next step.
    i = std::string(node->name) == words[j] ? j + 1 : j;
    return true;
  }

  bool radial_leg(std::size_t& i, const std::string& w, const ATCRadial& radial)
  {
    if (i == 0) {
      std::printf("ActivateFlightPlan: we can't start with the VOR radial %s.  Start with a fix or the VOR itself.\n",
                  w.c_str());
      return false;
    }
    if (i + 1 == words.size()) {
      std::printf("ActivateFlightPlan: we can't end with the VOR radial %s.  End the route with a fix or the VOR "
                  "itself.\n",
                  w.c_str());
      return false;
    }
    const std::string& prev = words[i - 1];
    // The previous point may be the radial's own VOR, from which the radial starts; any other
    // point must lie on the radial.
    const bool prev_is_own_vor = radial.vor != nullptr && prev == radial.vor->id;
    if (!prev_is_own_vor && !ATCUtilsFixIsOnRadial(radial, p)) {
      std::printf("ActivateFlightPlan: the VOR radial %s is not connected to the previous point %s.\n", w.c_str(),
                  prev.c_str());
      return false;
    }
    ++i;
    const std::string x = words[i];
    // The word after the radial is tried as a navaid, a fix and an airway, each in relation to the
    // radial, because the leg ends where the two meet.
    vec_nav_struct* nav = ATCFindNavaidForRadial(radial, x);
    vec_fix_struct* fix = ATCFindFixForRadial(radial, x);
    awy_node_struct* crossing = ATCFindAirwayForRadial(radial, x);
    ATCRadial next_radial;
    const bool x_is_radial = ATCUtilsParseVORRadial(x, p, next_radial);
    // Two radials in a row are joined by a fix at their intersection.
    if (fix == nullptr && x_is_radial) fix = ATCFindFixForRadialPair(radial, next_radial);
    // An airway crossing is preferred, then a fix, then a navaid. Without a node the leg has no
    // end and the plan is refused.
    node = crossing != nullptr  ? crossing
           : fix != nullptr     ? ATCUtilsAirwayNodeFromFix(*fix)
           : nav != nullptr     ? ATCUtilsAirwayNodeFromNavaid(*nav)
                                : nullptr;
    if (node == nullptr) {
      std::printf("ActivateFlightPlan: the VOR radial %s is not connected to the next point %s.\n", w.c_str(),
                  x.c_str());
      return false;
    }
    // The crossing node is matched back to its fix or navaid, so the route gets the real point
    // where there is one.
    if (crossing != nullptr) {
      if (fix == nullptr) fix = ATCUtilsFixFromAirwayNode(crossing);
      if (nav == nullptr) nav = ATCUtilsNavaidFromAirwayNode(crossing);
    }
    if (nav != nullptr) {
      ATCRouteUtils::AppendIFRNavaid(acf, nav, w);
      p = {nav->lon, nav->lat};
      ++i;
      return true;
    }
    if (fix != nullptr) {
      ATCRouteUtils::AppendIFRFix(acf, fix, w);
      p = {fix->lon, fix->lat};
    } else {
      // An airway crossing with neither a fix nor a navaid at its node.
      ATCRouteUtils::AppendIFRAirwayNode(acf, node);
      p = {node->lon, node->lat};
    }
    // A radial or airway that ended this leg also begins the next, so it is left to be read again;
    // a plain point is used up.
    if (!x_is_radial && !ATCUtilsIsNearbyAirway(x, p)) ++i;
    return true;
  }

  ATCAircraft& acf;
  std::vector<std::string>& words;
  Point2 p;
  vec_apt_struct* dest_apt;
  awy_node_struct* node = nullptr;
};

}  // namespace

// Rebuilds the route from the stored text and returns false, after printing why, when the plan
// cannot be flown. An unknown arrival airport is refused before the old route is touched.
bool ATCAircraft::ActivateFlightplan(Point2 start)
{
  vec_apt_struct* dep = nullptr;
  // An empty or unknown departure is no error: the plan then starts from a made-up point at start.
  if (departure_apt.empty() || ATCUtilsGetAptByIcao(departure_apt, &dep) < 0) dep = nullptr;
  vec_apt_struct* dest = nullptr;
  if (ATCUtilsGetAptByIcao(destination_apt, &dest) < 0 || dest == nullptr) {
    std::printf("ActivateFlightplan: Arrival Airport invalid!\n");
    return false;
  }
  route.StartEdit();
  route.Clear();

  // The first names are looked up near the departure airport if it is known, otherwise near the
  // start position.
  const Point2 origin = dep != nullptr ? ATCUtilsAptRefPoint(*dep) : start;
  std::vector<std::string> words = split_words(route_text);
  // Pilots often repeat the airport in the route, so for "KSEA" a leading "SEA" is dropped. It
  // stays if a navaid near the origin bears that name, since it is then a real route point.
  if (!words.empty() && !departure_apt.empty() && words.front() == short_id(departure_apt) &&
      !is_navaid_name(words.front(), origin))
    words.erase(words.begin());
  if (!words.empty() && words.back() == short_id(destination_apt) && !is_navaid_name(words.back(), origin))
    words.pop_back();

  plan_walk walk(*this, words, origin, dest);
  if (!walk.run()) {
    // The edit begun above is closed on failure too, and the status is not changed to filed.
    route.FinishEdit(*this);
    return false;
  }
  // The destination is added as a direct leg if the words gave no route, or if the last point lies
  // more than 30 nm from the airport. A route ending nearer is left to end there.
  if (route.IsEmpty() || ATCGeomDistBetweenLonLatPts(ATCUtilsAptRefPoint(*dest), walk.position()) > destination_near_nm)
    ATCRouteUtils::AppendIFRPilotNavApt(*this, dest);

  // The start goes in last, at the front, because the walk only appends. Its leg to the first
  // route point exists only after this, and is then marked as flown by the pilot's own navigation.
  route.InsertFront({start});
  ATCWaypoint* first = route.GetStart();
  first->point_kind = dep != nullptr ? atc_point_airport : atc_point_made_up;
  first->name = dep != nullptr ? departure_apt : "Popup Pos";
  if (ATCFlightSegment* leg = first->GetNextSeg()) {
    leg->name = "Pilot Nav Departure";
    leg->type = ATCSeg_IFR;
    leg->ifr_kind = atc_ifr_pilot_nav;
  }
  status = atc_status_plan_filed;
  route.FinishEdit(*this);
  return true;
}
