#include "files/airway_file.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/airway_box_tree.h"
#include "files/airway_graph.h"
#include "files/file_ops_output.h"
#include "files/nav_file_io.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

constexpr int awy_file_version = 640;
constexpr int awy_versions[] = {awy_file_version, 0};  // ends with 0
constexpr int awy_level_high = 2;                     // any other level is low

// One segment line as read, before it touches the graph.
struct awy_segment {
  std::string name_a;
  double lat_a = 0.0, lon_a = 0.0;
  std::string name_b;
  double lat_b = 0.0, lon_b = 0.0;
  int level = 0;
  int base = 0;
  int top = 0;
  std::string names;
};

// The end of the data: a line whose only word is "99". A line that goes on
// after the "99" is a segment whose first end is named 99.
bool at_end_marker(const xmap_class& scanner)
{
  const char* p = scanner.cur;
  if (scanner.end - p < 2 || p[0] != '9' || p[1] != '9') return false;
  for (p += 2; p < scanner.end && txt_is_blank(*p); ++p) {
  }
  return p == scanner.end || txt_is_eoln(*p);
}

awy_segment read_segment(xmap_class& scanner)
{
  awy_segment s;
  scanner.TXT_str_scan_space(&s.name_a);
  s.lat_a = scanner.TXT_dob_scan();
  s.lon_a = scanner.TXT_dob_scan();
  scanner.TXT_str_scan_space(&s.name_b);
  s.lat_b = scanner.TXT_dob_scan();
  s.lon_b = scanner.TXT_dob_scan();
  s.level = scanner.TXT_int_scan();
  s.base = scanner.TXT_int_scan();
  s.top = scanner.TXT_int_scan();
  scanner.TXT_str_scan_eoln(&s.names);
  // Blanks a hand edit left at the end of the line are not part of the last
  // airway name, which would otherwise never be found.
  while (!s.names.empty() && txt_is_blank(s.names.back())) s.names.pop_back();
  return s;
}

bool position_ok(double lat, double lon)
{
  return std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= 90.0 && std::fabs(lon) <= 180.0;
}

// Why the segment cannot be part of the graph, or null when it can. The
// columns run up to the airway names, so a line short of any column has no
// names left for the last one.
const char* segment_fault(const awy_segment& s)
{
  if (s.names.empty()) return "fewer than ten columns";
  if (!position_ok(s.lat_a, s.lon_a) || !position_ok(s.lat_b, s.lon_b)) return "a position off the planet";
  return nullptr;
}

}  // namespace

int IO_awy(int mode)
{
  if (mode != nav_io_read) return 1;

  xmap_class scanner(nav_planet_file_name("awy.dat"));
  if (scanner.check_file(ouf_type_text, awy_versions) == 0) return 0;

  auto store = std::make_unique<awy_graph_store>();
  awy_node_map nodes;
  std::vector<awy_edge_struct*> low_edges, high_edges;

  while (!scanner.at_end() && !at_end_marker(scanner)) {
    const char* const line_start = scanner.cur;
    const awy_segment s = read_segment(scanner);
    if (const char* fault = segment_fault(s)) {
      log_skipped_record(scanner, line_start, std::string("Airway file: skipped a segment with ") + fault + ".");
      continue;
    }

    awy_node_struct* a =
        find_or_build_awy_node(*store, nodes, s.name_a, static_cast<float>(s.lat_a), static_cast<float>(s.lon_a));
    awy_node_struct* b =
        find_or_build_awy_node(*store, nodes, s.name_b, static_cast<float>(s.lat_b), static_cast<float>(s.lon_b));

    awy_edge_struct& edge = store->edges.emplace_back();
    edge.node_a = a;
    edge.node_b = b;
    edge.names = store->intern(s.names);
    edge.base = s.base;
    edge.top = s.top;
    link_awy_edge(edge);
    (s.level == awy_level_high ? high_edges : low_edges).push_back(&edge);
  }

  std::vector<awy_node_struct*> node_list;
  node_list.reserve(nodes.size());
  for (const auto& [name, node] : nodes) node_list.push_back(node);

  // An empty list leaves its tree without a root.
  idx_loa.build(low_edges);
  idx_hia.build(high_edges);
  idx_awy_nodes.build(node_list);
  awy_graphs.push_back(std::move(store));
  return 1;
}
