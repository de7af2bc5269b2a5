// The taxi network ATC gets for an airport: its taxi routes when the
// airport file has them, else one built from its pavement.
#include "support/gl_test_context.h"

#include <set>
#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "atc/atc_taxi_network.h"
#include "support/default_airports.h"
#include "tex/tman.h"

namespace {

class atc_taxi_network : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    ASSERT_TRUE(load_default_airports());
    set_earth_frame(-122.0f, 47.0f);
  }
  void TearDown() override
  {
    vec_apt.clear();
    gl_probed_test::TearDown();
  }
};

TEST_F(atc_taxi_network, routes_come_first_and_pavement_stands_in_without_them)
{
  if (!gl) return;
  const struct {
    const char* icao;
    bool from_routes;
    std::set<std::string> runway_names;
  } airports[] = {
      {"KSEA", true, {"16L", "34R"}},  // its route rows name one runway
      {"KBFI", false, {"14R", "32L", "14L", "32R"}},
  };
  for (const auto& a : airports) {
    const int apt = default_airport(a.icao);
    ASSERT_GE(apt, 0) << a.icao;
    ATCNetwork net;
    EXPECT_TRUE(ATCLoadTaxiNetwork(apt, net)) << a.icao;
    std::set<std::string> names, runways;
    for (const ATCNetwork_node* n : net.GetNodes()) names.insert(n->name);
    for (const ATCNetwork_halfedge* e : net.GetEdges())
      if (e->flags & atc_edge_runway) runways.insert(e->name);
    EXPECT_EQ(names.count("16L_end") == 1, a.from_routes) << a.icao;
    EXPECT_EQ(names.count("rwy") == 1, !a.from_routes) << a.icao;
    EXPECT_EQ(runways, a.runway_names) << a.icao;
  }
}

}  // namespace
