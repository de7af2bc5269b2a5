// An airport's taxi-route network read from its rows of the airport file.
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "apt/apt_taxi_routes.h"
#include "files/install_folder_fixture.h"
#include "utl/xmap.h"

namespace {

// 16L at the north end, 34R at the south end.
const std::string airport =
    "I\n1000\n1 433 1 0 TEST Test\n"
    "100 45 1 0 0 0 0 0 16L 47.46 -122.30 0 0 0 0 0 0 34R 47.43 -122.30 0 0 0 0 0 0\n"
    "1201 47.0 -122.0 both 9 Before\n";

// Each test reads an airport's network through read() and then looks up its edges by the names of
// the nodes they join.
class taxi_route_test : public install_folder_test {
 protected:
  // A file mapping has to start on a multiple of the system's page size, so the map class is given
  // that size before a test reads.
  taxi_route_test() { vec_apt.clear(), xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE))); }
  ~taxi_route_test() override { vec_apt.clear(); }

  // Surrounds the rows with two traps: a node before the first 1200 row and a node numbered 1 in
  // the airport that follows. Neither may enter the network. IO_apt has to run first, because the
  // network is read for an index into vec_apt, here 0 for TEST.
  bool read(const std::string& rows)
  {
    put("apt.dat", airport + rows + "1 10 1 0 NEXT Next\n"
                                    "100 45 1 0 0 0 0 0 09 47 -122 0 0 0 0 0 0 27 47 -121.9 0 0 0 0 0 0\n"
                                    "1201 47.0 -122.0 both 1 Elsewhere\n99\n");
    keys.clear();
    vec_apt.clear();
    EXPECT_EQ(IO_apt("apt.dat", keys), 1);
    return IO_apt_more_taxi_route(0, net);
  }

  // Matches one direction only, so swapping the names finds the twin. Returns null if no such edge
  // exists, and callers must check that first.
  const ATCNetwork_halfedge* edge_from(const std::string& start_name, const std::string& end_name) const
  {
    for (const ATCNetwork_halfedge* e : net.GetEdges())
      if (e->start->name == start_name && e->end->name == end_name) return e;
    return nullptr;
  }

  std::set<std::int32_t> keys;
  ATCNetwork net;
};

TEST_F(taxi_route_test, one_way_taxiway_and_runway_edges)
{
  ASSERT_TRUE(read("1200 Net\n"
                   "1201 47.432 -122.30 init 1 South\n"
                   "1201 47.458 -122.30 dest 2 North\n"
                   "1201 47.440 -122.29 junc 3 East\n"
                   "1201 47.450 -122.29 both 4 EastNorth\n"
                   "1202 1 2 twoway runway 16L/34R\n"
                   "1202 3 4 oneway taxiway B\n"
                   "1203 47.445 -122.289\n"
                   "1203 47.447 -122.288\n"
                   "1200 Second\n"
                   "1202 1 2 twoway taxiway Z\n"));
  EXPECT_EQ(net.GetNodes().size(), 4u);
  // Two edge rows make four halves. The edge after the second 1200 row isn't added, as that row
  // ends the network.
  EXPECT_EQ(net.GetEdges().size(), 4u);
  const ATCNetwork_halfedge* north = edge_from("South", "North");
  ASSERT_NE(north, nullptr);
  // Going north means using the runway from its southern end, so this half is named 34R and its
  // twin 16L.
  EXPECT_EQ(north->name, "34R");
  EXPECT_TRUE(north->end_flag);
  EXPECT_EQ(north->flags, 0x100);
  // A runway edge takes the runway's own width, 45 m; the taxiway below gets 25 m.
  EXPECT_FLOAT_EQ(north->width, 45.0f);
  EXPECT_EQ(north->twin->name, "16L");
  EXPECT_FALSE(north->twin->end_flag);
  EXPECT_EQ(north->twin->flags, 0x100);
  // The zone's key carries the opposite of the half's own end flag: false here, where end_flag is
  // true.
  EXPECT_EQ(north->active_zones.at({north->runway, false}), 0x1c00);
  EXPECT_EQ(north->twin->active_zones.at({north->runway, true}), 0x1c00);

  const ATCNetwork_halfedge* b = edge_from("East", "EastNorth");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->flags, 0);
  // A one-way edge still has both halves. The one against the traffic is marked with 0x80.
  EXPECT_EQ(b->twin->flags, 0x80);
  EXPECT_EQ(b->twin->name, "B");
  EXPECT_FLOAT_EQ(b->width, 25.0f);
  ASSERT_EQ(b->shape.size(), 2u);
  EXPECT_DOUBLE_EQ(b->shape.front().y, 47.445);
  // The twin runs the other way, so it holds the same shape points in reverse order.
  EXPECT_DOUBLE_EQ(b->twin->shape.front().y, 47.447);
  EXPECT_TRUE(north->start->usage_init);
  EXPECT_FALSE(north->start->usage_dest);
}

TEST_F(taxi_route_test, active_zones_or_into_both_halves)
{
  ASSERT_TRUE(read("1200 Net\n1201 47.44 -122.29 junc 1 A\n1201 47.44 -122.31 junc 2 B\n"
                   "1202 1 2 twoway taxiway C\n1204 departure|ils 16L,34R,05\n"));
  const ATCNetwork_halfedge* c = edge_from("A", "B");
  ASSERT_NE(c, nullptr);
  // Three runways are listed but the airport has no 05. The unknown one is passed over and two
  // entries remain.
  EXPECT_EQ(c->active_zones.size(), 2u);
  for (const auto& [key, bits] : c->active_zones) EXPECT_EQ(bits, 0x1400);
  EXPECT_EQ(c->twin->active_zones, c->active_zones);
}

TEST_F(taxi_route_test, broken_rows_end_the_read)
{
  // A shape row must directly follow its edge; in the second case a node row in between breaks
  // that link. A list of runways fails only when none of them exists, unlike the mixed list in the
  // test above.
  const struct {
    const char* rows;
    const char* says;
  } cases[] = {
      {"", ""},
      {"1200 Net\n1201 47.44 -122.29 junc 1 A\n1201 47.44 -122.31 junc 2 B\n1202 1 2 twoway taxiway C\n"
       "1201 47.45 -122.31 junc 3 D\n1203 47.44 -122.30\n",
       "Shape without edge."},
      {"1200 Net\n1201 47.44 -122.29 junc 1 A\n1202 1 7 twoway taxiway C\n", "Unknown node 7"},
      {"1200 Net\n1201 47.44 -122.29 everywhere 1 A\n", ""},
      {"1200 Net\n1204 arrival 16L\n", "Active zone without edge."},
      {"1200 Net\n1201 47.44 -122.29 junc 1 A\n1201 47.44 -122.31 junc 2 B\n1202 1 2 twoway taxiway C\n"
       "1204 arrival 05,27\n",
       "Did not find any valid runways."},
      {"1200 Net\n1201 47.44 -122.29 junc 1 A\n1201 47.44 -122.31 junc 2 B\n1202 1 2 twoway runway 05/23\n", ""},
  };
  for (const auto& c : cases) {
    // The reader prints its complaint to standard output, so the capture must start before the
    // read and be collected once in each round.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(read(c.rows)) << c.rows;
    EXPECT_NE(testing::internal::GetCapturedStdout().find(c.says), std::string::npos) << c.rows;
  }
}

}  // namespace
