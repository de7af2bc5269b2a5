#pragma once
// Ground paths in metres: an airport's taxi network read from an apt.dat
// (its nodes and the edges between them), and distances from a point to a
// chain of points.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

struct lat_lon {
  double lat = 0.0, lon = 0.0;
};

// Metres east and north of `ref`, flat over an airport.
inline void to_metres(const lat_lon& ref, const lat_lon& p, double& east, double& north)
{
  north = (p.lat - ref.lat) * 111120.0;
  east = (p.lon - ref.lon) * 111120.0 * std::cos(ref.lat * M_PI / 180.0);
}

inline double metres_between(const lat_lon& a, const lat_lon& b)
{
  double e = 0.0, n = 0.0;
  to_metres(a, b, e, n);
  return std::hypot(e, n);
}

// Distance from p to the segment from a to b.
inline double metres_to_segment(const lat_lon& p, const lat_lon& a, const lat_lon& b)
{
  double ax = 0, ay = 0, bx = 0, by = 0;
  to_metres(p, a, ax, ay);
  to_metres(p, b, bx, by);
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  const double t = len2 > 0.0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(ax + t * dx, ay + t * dy);
}

// Distance from p to a chain of points.
inline double metres_to_chain(const lat_lon& p, const std::vector<lat_lon>& chain)
{
  double best = chain.empty() ? std::numeric_limits<double>::infinity() : metres_between(p, chain[0]);
  for (std::size_t i = 1; i < chain.size(); ++i) best = std::min(best, metres_to_segment(p, chain[i - 1], chain[i]));
  return best;
}

// The taxi network's edges (runways included) of one airport of an apt.dat.
inline std::vector<std::pair<lat_lon, lat_lon>> taxi_network(const std::string& apt_dat, const std::string& icao)
{
  std::vector<lat_lon> nodes;
  std::vector<std::pair<lat_lon, lat_lon>> edges;
  std::istringstream in(apt_dat);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    int code = 0;
    if (!(f >> code)) continue;
    if (code == 1 || code == 16 || code == 17) {  // an airport's header: elevation, two flags, code, name
      std::string elevation, tower, buildings, id;
      f >> elevation >> tower >> buildings >> id;
      if (inside) break;
      inside = id == icao;
      continue;
    }
    if (!inside) continue;
    if (code == 1201) {
      lat_lon n;
      std::string type;
      std::size_t id = 0;
      if (f >> n.lat >> n.lon >> type >> id) {
        if (nodes.size() <= id) nodes.resize(id + 1);
        nodes[id] = n;
      }
    } else if (code == 1202) {
      std::size_t a = 0, b = 0;
      if (f >> a >> b && a < nodes.size() && b < nodes.size()) edges.emplace_back(nodes[a], nodes[b]);
    }
  }
  return edges;
}

inline double metres_to_network(const lat_lon& p, const std::vector<std::pair<lat_lon, lat_lon>>& edges)
{
  double best = std::numeric_limits<double>::infinity();
  for (const auto& [a, b] : edges) best = std::min(best, metres_to_segment(p, a, b));
  return best;
}
