/*
 * Builds an airport's taxi network by walking the slice of the airport file that vec_apt records
 * for it. IO_apt_more_taxi_route skips rows until the first network header, then hands node, edge,
 * shape and zone rows to a route_reader. Order matters: edges find their nodes by id in the
 * reader's map, and shape and zone rows apply to the edge pair left by the latest edge row. A row
 * that fails ends the load at once.
 */
#include "apt/apt_taxi_routes.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "apt/apt_designators.h"
#include "apt/apt_tables.h"
#include "utl/xmap.h"

namespace {

constexpr int row_network = 1200;
constexpr int row_node = 1201;
constexpr int row_edge = 1202;
constexpr int row_shape = 1203;
constexpr int row_zone = 1204;
constexpr float taxiway_width_mtr = 25.0f;

const char* const taxiway_oneway_strings[] = {"twoway", "oneway"};
const char* const taxiway_runway_strings[] = {"taxiway", "runway"};
struct zone_word {
  const char* word;
  std::int32_t bits;
};
constexpr zone_word activeZone_rule_flag_type_strings[] = {
    {"departure", atc_zone_departure}, {"arrival", atc_zone_arrival}, {"ils", atc_zone_ils}};

struct usage_word {
  const char* word;
  int bits;
};
// "init" sets bit 1, "dest" sets bit 2 and "both" is their sum, 3. "junc" is a real match worth 0,
// which is why node() uses -1 for no word.
constexpr usage_word node_usage_strings[] = {{"both", 3}, {"dest", 2}, {"init", 1}, {"junc", 0}};

// The index of the table's word that comes next, consumed; -1 (nothing
// consumed) when none does.
template <std::size_t N>
int keyword(xmap_class& file, const char* const (&table)[N])
{
  for (std::size_t i = 0; i < N; ++i)
    if (file.TXT_str_scan_match(table[i], 1)) return static_cast<int>(i);
  return -1;
}

bool is_designator_end(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; }

// Holds the load's state between rows. It borrows the file and the network by reference, so both
// must outlive it; edge and twin are the two directions of the latest edge.
struct route_reader {
  xmap_class& file;
  int apt;
  ATCNetwork& net;
  std::map<std::string, ATCNetwork_node*> nodes;
  ATCNetwork_halfedge* edge = nullptr;
  ATCNetwork_halfedge* twin = nullptr;

  bool node()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    int usage = -1;
    for (const usage_word& u : node_usage_strings)
      if (usage < 0 && file.TXT_str_scan_match(u.word, 1)) usage = u.bits;
    if (usage < 0) return false;
    std::string id, name;
    file.TXT_str_scan_space(&id);
    file.TXT_str_scan_space(&name);
    if (nodes.count(id)) std::printf("ERROR: duplicate node %s\n", id.c_str());
    // On a duplicate id the new node takes over the id for later edges, while the earlier one
    // stays in net with the edges it already has.
    nodes[id] = net.AddNode(lat, lon, name, (usage & 1) != 0, (usage & 2) != 0);
    // A node row closes the current edge, so a shape or zone row straight after it fails instead
    // of changing an older edge.
    edge = twin = nullptr;
    return true;
  }

  ATCNetwork_node* lookup(const std::string& id)
  {
    const auto found = nodes.find(id);
    if (found != nodes.end()) return found->second;
    std::printf("Unknown node %s\n", id.c_str());
    return nullptr;
  }

  bool runway_edge(ATCNetwork_node* n1, ATCNetwork_node* n2, const std::string& name)
  {
    std::vector<std::string> ids;
    // Splits the name at slashes and drops empty parts: "09/27" gives 09 and 27, while a bare "09"
    // gives one id that then names both directions.
    for (std::size_t from = 0; from <= name.size();) {
      const std::size_t slash = std::min(name.find('/', from), name.size());
      if (slash > from) ids.push_back(name.substr(from, slash - from));
      from = slash + 1;
    }
    rwy_end_ref matched;
    // A runway edge must name an end of this airport's runways first.
    if (ids.empty() || !IO_apt_make_runway_spec2(apt, ids[0], matched)) {
      std::printf("Unknown runway %s\n", name.c_str());
      return false;
    }
    const std::string second = ids.size() > 1 ? ids[1] : ids[0];
    const vec_rwy_struct& r = *matched.rwy;
    // The vector from the matched end to the opposite one. A negative dot product with n1 to n2
    // means the edge runs the other way: if 09 lies at x 0 and its far end at x 1, an edge from
    // 0.8 to 0.2 gives -0.6, so edge is named 27 and twin 09.
    const double dlon = matched.end ? r.end1_lon - r.end2_lon : r.end2_lon - r.end1_lon;
    const double dlat = matched.end ? r.end1_lat - r.end2_lat : r.end2_lat - r.end1_lat;
    const bool against = (n2->x - n1->x) * dlon + (n2->y - n1->y) * dlat < 0.0;
    edge = net.AddEdge(n1, n2, r.width_mtr, against ? second : ids[0]);
    edge->runway = matched.rwy;
    edge->end_flag = against ? !matched.end : matched.end;
    const std::int32_t all = atc_zone_departure | atc_zone_arrival | atc_zone_ils;
    edge->active_zones[{matched.rwy, false}] = all;
    edge->active_zones[{matched.rwy, true}] = all;
    twin = net.MakeTwoWay(edge);
    twin->name = against ? ids[0] : second;
    twin->end_flag = !edge->end_flag;
    return true;
  }

  bool edge_row()
  {
    std::string id1, id2, name;
    file.TXT_str_scan_space(&id1);
    file.TXT_str_scan_space(&id2);
    const int direction = keyword(file, taxiway_oneway_strings);
    const int type = keyword(file, taxiway_runway_strings);
    ATCNetwork_node* n1 = lookup(id1);
    if (n1 == nullptr) return false;
    ATCNetwork_node* n2 = lookup(id2);
    if (n2 == nullptr) return false;
    file.TXT_str_scan_space(&name);
    if (type == 0) {
      edge = net.AddEdge(n1, n2, taxiway_width_mtr, name);
      twin = net.MakeTwoWay(edge);
    } else if (!runway_edge(n1, n2, name)) {
      return false;
    }
    // The one-way mark goes on the twin alone, since travel from n1 to n2 stays open: a one-way
    // runway gives 256 on edge and 384 on twin.
    edge->flags = type * 256;
    twin->flags = type * 256 + direction * 128;
    return true;
  }

  bool shape()
  {
    if (edge == nullptr) {
      std::printf("Shape without edge.\n");
      return false;
    }
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    net.AddCurvePointToEdgeEnd(edge, {lon, lat});
    net.AddCurvePointToEdgeBegin(twin, {lon, lat});
    return true;
  }

  std::int32_t zone_kinds()
  {
    std::int32_t bits = 0;
    for (;;) {
      bool found = false;
      for (const zone_word& z : activeZone_rule_flag_type_strings)
        if (!found && file.TXT_str_scan_match(z.word, 1, '|')) bits |= z.bits, found = true;
      if (!found) return -1;
      if (file.cur < file.end && *file.cur == '|')
        ++file.cur;
      else
        return bits;
    }
  }

  bool zone()
  {
    if (edge == nullptr) {
      std::printf("Active zone without edge.\n");
      return false;
    }
    const std::int32_t kinds = zone_kinds();
    for (;;) {
      while (file.cur < file.end && (*file.cur == ' ' || *file.cur == '\t')) ++file.cur;
      const char* from = file.cur;
      while (file.cur < file.end && !is_designator_end(*file.cur)) ++file.cur;
      const std::string id(from, file.cur);
      rwy_end_ref end;
      // A name that fits no runway here is passed over; the row fails only if the edge ends up
      // with no zones at all. A runway edge already got zones in runway_edge, so it can't fail
      // that way.
      if (!id.empty() && IO_apt_make_runway_spec2(apt, id, end)) {
        edge->active_zones[{end.rwy, end.end}] |= kinds;
        twin->active_zones[{end.rwy, end.end}] |= kinds;
      }
      if (file.cur < file.end && *file.cur == ',')
        ++file.cur;
      else
        break;
    }
    if (edge->active_zones.empty()) {
      std::printf("Did not find any valid runways.\n");
      return false;
    }
    return true;
  }
};

}  // namespace

bool IO_apt_more_taxi_route(int apt, ATCNetwork& net)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (a.file_end <= a.file_start) return false;
  xmap_class file(a.file_path, a.file_start, a.file_end - a.file_start);
  if (file.begin == nullptr) return false;
  route_reader reader{file, apt, net, {}, nullptr, nullptr};
  bool started = false;
  while (!file.at_end()) {
    const int row = file.TXT_int_scan();
    if (row == row_network) {
      if (started) return true;  // only the first network counts
      file.TXT_str_scan_space(nullptr);
      started = true;
    } else if (started) {
      bool ok = true;
      switch (row) {
        case row_node: ok = reader.node(); break;
        case row_edge: ok = reader.edge_row(); break;
        case row_shape: ok = reader.shape(); break;
        case row_zone: ok = reader.zone(); break;
        default: break;
      }
      if (!ok) return false;
    }
    // Drops whatever the row's handler left unread, and whole rows of other kinds, so the next
    // integer read is a row code.
    file.TXT_str_scan_eoln(nullptr);
  }
  return started;
}
