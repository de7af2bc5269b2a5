/*
 * Tests the reading of airway files into a graph of nodes and edges, and the walks over that
 * graph. Most tests write a small file into the fixture's install folder, call IO_awy(0) and then
 * look through three global trees: low edges, high edges and the nodes of both. These trees
 * outlive a test, and a refused read leaves them as they were, so the fixture empties them first.
 * The planet number picks the file. A few tests build edges or nodes directly, and the last one
 * reads the airway file of the assembled install folder.
 */
#include "files/airway_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "files/airway_box_tree.h"
#include "files/airway_graph.h"
#include "files/airway_graph_walk.h"
#include "install_folder_fixture.h"
#include "shell/shared_constants.h"
#include "utl/geoid.h"

namespace {

// Both lines matter: a read is refused when the first is not the expected letter or the second
// carries a version that is not accepted.
const std::string header = "I\n640 Version - test airways\n";

// Longitude comes first here, while the lines of an airway file give latitude first.
Bbox2 airway_file_box(double west, double south, double east, double north) { return {{west, south}, {east, north}}; }

template <class Tree>
auto query_all(const Tree& tree, const Bbox2& b)
{
  // The query inside decltype is never run; it only supplies the pointer type, so one helper
  // serves node and edge trees.
  std::vector<decltype(*tree.query(b))> found;
  for (auto q = tree.query(b); !q.done(); ++q) found.push_back(*q);
  return found;
}

// The name before the dash is the end that stands first on the file's line.
std::string edge_label(const awy_edge_struct* e)
{
  return std::string(e->node_a->name) + "-" + std::string(e->node_b->name);
}

// Gives the tests a read from text and plain lists of what the trees hold afterwards. The lists
// come in tree order, so tests with several results sort them or use a set.
class AirwayFile : public install_folder_test {
 protected:
  void SetUp() override
  {
    geoid.planet = 0;
    // Without this, edges from an earlier test could pass for the result of a read that was
    // refused.
    idx_loa.clear();
    idx_hia.clear();
    idx_awy_nodes.clear();
  }

  // Returns 1 for an accepted file and 0 for a refused one. It writes the Earth file whatever the
  // planet number is, so tests for another planet must put their own file.
  int read(const std::string& body, const std::string& head = header)
  {
    put(data_path + "earth_awy.dat", head + body);
    return IO_awy(0);
  }

  static std::vector<awy_node_struct*> all_nodes() { return query_all(idx_awy_nodes, airway_file_box(-180, -90, 180, 90)); }
  static std::vector<awy_edge_struct*> low_edges() { return query_all(idx_loa, airway_file_box(-180, -90, 180, 90)); }
  static std::vector<awy_edge_struct*> high_edges() { return query_all(idx_hia, airway_file_box(-180, -90, 180, 90)); }

  // May return several nodes, because a name is shared by points at different positions.
  static std::vector<awy_node_struct*> nodes_named(const std::string& name)
  {
    std::vector<awy_node_struct*> out;
    for (awy_node_struct* n : all_nodes())
      if (n->name == name) out.push_back(n);
    return out;
  }

  // The node must have at least one edge, since the first is read before any check. A ring has no
  // end mark: the walk is over when it is back at its start, which is also where it begins, hence
  // the do loop.
  static std::vector<std::string> ring(awy_node_struct* node)
  {
    std::vector<std::string> labels;
    const awy_node_circulator start(node);
    awy_node_circulator c = start;
    do {
      labels.push_back(std::string((*c)->names));
      if (labels.size() > 50) break;  // a broken ring must not hang the test
    } while (++c != start);
    return labels;
  }
};

TEST_F(AirwayFile, SharedPointIsOneNodeWhoseRingHoldsBothEdges)
{
  ASSERT_EQ(read("ABC 47.0 -122.0 DEF 47.5 -122.5 1 20 180 V1\n"
                 "DEF 47.5 -122.5 GHI 48.0 -123.0 1 20 180 V2\n"
                 "99\n"),
            1);
  ASSERT_EQ(nodes_named("DEF").size(), 1u);
  awy_node_struct* def = nodes_named("DEF")[0];
  const auto names = ring(def);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"V1", "V2"}));
  // The set above would hide an edge met twice; the count does not.
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(all_nodes().size(), 3u);
  EXPECT_FLOAT_EQ(def->lat, 47.5f);
  EXPECT_FLOAT_EQ(def->lon, -122.5f);
}

TEST_F(AirwayFile, PositionsThatDifferMakeTwoNodesSharingOneName)
{
  // Floats near 47.5 lie about 0.000004 apart, so the difference of 0.00001 survives the
  // conversion and the two positions stay unequal.
  ASSERT_EQ(read("ABC 47.0 -122.0 DEF 47.50001 -122.5 1 20 180 V1\n"
                 "DEF 47.50002 -122.5 GHI 48.0 -123.0 1 20 180 V1\n"),
            1);
  const auto defs = nodes_named("DEF");
  ASSERT_EQ(defs.size(), 2u);
  // Comparing addresses rather than text proves that the name is stored once.
  EXPECT_EQ(defs[0]->name.data(), defs[1]->name.data());  // one stored copy
  const auto edges = low_edges();
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0]->names.data(), edges[1]->names.data());
}

TEST_F(AirwayFile, RingMeetsFirstEdgeThenNewestToOldest)
{
  ASSERT_EQ(read("HUB 10.0 10.0 P1 11.0 10.0 1 0 100 E1\n"
                 "P2 10.0 11.0 HUB 10.0 10.0 1 0 100 E2\n"
                 "HUB 10.0 10.0 P3 9.0 10.0 1 0 100 E3\n"),
            1);
  awy_node_struct* hub = nodes_named("HUB").at(0);
  // The first edge stays at the head and each later one is put right behind it: E1, then E1 E2,
  // then E1 E3 E2. The hub is the second end of E2, so the walk must also follow the link for that
  // end.
  EXPECT_EQ(ring(hub), (std::vector<std::string>{"E1", "E3", "E2"}));

  // Postfix gives the place before the move, prefix the place after it.
  awy_node_circulator c(hub);
  EXPECT_EQ((*c++)->names, "E1");
  EXPECT_EQ((*c)->names, "E3");
  EXPECT_EQ((*++c)->names, "E2");
  EXPECT_EQ(++c, awy_node_circulator(hub));
  // Same node but standing on E3 instead of E1: circulators are equal only when the edge agrees
  // too.
  EXPECT_NE(c, awy_node_circulator(hub, hub->first_edge->next_at_a));

  // Every end of the other edges has a ring of one.
  for (const char* name : {"P1", "P2", "P3"}) EXPECT_EQ(ring(nodes_named(name).at(0)).size(), 1u) << name;
}

// Both ends of SELF are the same node, so linking it once per end would put it into the ring
// twice.
TEST_F(AirwayFile, EdgeFromAPointToItselfIsInItsRingOnce)
{
  ASSERT_EQ(read("LOOP 5.0 5.0 LOOP 5.0 5.0 1 0 100 SELF\n"
                 "LOOP 5.0 5.0 OUT 6.0 5.0 1 0 100 AWAY\n"),
            1);
  awy_node_struct* loop = nodes_named("LOOP").at(0);
  EXPECT_EQ(ring(loop), (std::vector<std::string>{"SELF", "AWAY"}));
}

// The column after the second position is the level. Anything but 2, even 3, goes to the low tree;
// base and top follow it.
TEST_F(AirwayFile, OnlyLevelTwoIsHigh)
{
  ASSERT_EQ(read("A0 1.0 1.0 B0 2.0 2.0 0 0 100 L0\n"
                 "A1 1.0 1.0 B1 2.0 2.0 1 0 100 L1\n"
                 "A2 1.0 1.0 B2 2.0 2.0 2 180 450 H2\n"
                 "A3 1.0 1.0 B3 2.0 2.0 3 0 100 L3\n"),
            1);
  std::set<std::string> low, high;
  for (auto* e : low_edges()) low.insert(std::string(e->names));
  for (auto* e : high_edges()) high.insert(std::string(e->names));
  EXPECT_EQ(low, (std::set<std::string>{"L0", "L1", "L3"}));
  EXPECT_EQ(high, (std::set<std::string>{"H2"}));
  EXPECT_EQ(high_edges()[0]->base, 180);
  EXPECT_EQ(high_edges()[0]->top, 450);
}

TEST_F(AirwayFile, OnlyHighSegmentsLeaveTheLowTreeEmpty)
{
  ASSERT_EQ(read("A 1.0 1.0 B 2.0 2.0 2 180 450 J1\n"), 1);
  // A tree that received no segments has no root, while nodes are filed in one tree whatever the
  // level of their edge.
  EXPECT_EQ(idx_loa.root(), nullptr);
  EXPECT_NE(idx_hia.root(), nullptr);
  EXPECT_NE(idx_awy_nodes.root(), nullptr);
}

TEST_F(AirwayFile, TreeQueriesFindTheEdgesAndNodesOfAnArea)
{
  // A chain of edges far apart, and one edge crossing a query box whose
  // ends are both outside it.
  ASSERT_EQ(read("N1 10.0 10.0 N2 10.0 12.0 1 0 100 WEST\n"
                 "N3 40.0 40.0 N4 41.0 41.0 1 0 100 FAR\n"
                 "S1 20.0 0.0 S2 20.0 30.0 1 0 100 LONG\n"
                 "N2 10.0 12.0 N5 10.0 14.0 2 0 100 HIGH\n"),
            1);
  std::vector<std::string> found;
  for (auto* e : query_all(idx_loa, airway_file_box(11.0, 9.0, 11.5, 10.5))) found.push_back(edge_label(e));
  EXPECT_EQ(found, (std::vector<std::string>{"N1-N2"}));

  found.clear();
  // The match is on the edge's box, not its ends. LONG runs along latitude 20 from longitude 0 to
  // 30 and so meets a box from 14 to 15.
  for (auto* e : query_all(idx_loa, airway_file_box(14.0, 19.0, 15.0, 21.0))) found.push_back(edge_label(e));
  EXPECT_EQ(found, (std::vector<std::string>{"S1-S2"}));

  found.clear();
  for (auto* e : query_all(idx_hia, airway_file_box(13.0, 9.0, 13.5, 11.0))) found.push_back(edge_label(e));
  EXPECT_EQ(found, (std::vector<std::string>{"N2-N5"}));

  std::vector<std::string> nodes;
  // N2 lies at longitude 12, exactly on the east border, and counts as inside.
  for (auto* n : query_all(idx_awy_nodes, airway_file_box(11.0, 9.0, 12.0, 11.0))) nodes.push_back(std::string(n->name));
  EXPECT_EQ(nodes, (std::vector<std::string>{"N2"}));
  EXPECT_TRUE(query_all(idx_awy_nodes, airway_file_box(50.0, 50.0, 60.0, 60.0)).empty());
}

TEST_F(AirwayFile, EndMarkerStopsTheReadButASegmentNamed99DoesNot)
{
  // The marker is a line with nothing but 99 and blanks. The first line also starts with 99 but
  // goes on with a full segment, so there it is a name.
  ASSERT_EQ(read("99 1.0 1.0 B 2.0 2.0 1 0 100 V1\n"
                 "  99 \t \r\n"
                 "C 3.0 3.0 D 4.0 4.0 1 0 100 V2\n"),
            1);
  std::vector<std::string> names;
  for (auto* n : all_nodes()) names.push_back(std::string(n->name));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"99", "B"}));
}

TEST_F(AirwayFile, RejectedHeaderKeepsThePreviousGraph)
{
  ASSERT_EQ(read("A 1.0 1.0 B 2.0 2.0 1 0 100 V1\n"), 1);
  // The root's address is kept because an equal tree built anew would also hold V1; only the same
  // address shows that nothing was rebuilt.
  const auto* before = idx_loa.root();

  EXPECT_EQ(read("C 3.0 3.0 D 4.0 4.0 1 0 100 V2\n", "I\n810 Version\n"), 0);
  EXPECT_EQ(read("", "garbage\n640\n"), 0);
  EXPECT_EQ(read("", ""), 0);
  geoid.planet = 2;  // a planet without an airway file
  EXPECT_EQ(IO_awy(0), 0);
  geoid.planet = 0;

  EXPECT_EQ(idx_loa.root(), before);
  ASSERT_EQ(low_edges().size(), 1u);
  EXPECT_EQ(low_edges()[0]->names, "V1");
  EXPECT_EQ(IO_awy(1), 1);  // no writer
  EXPECT_EQ(idx_loa.root(), before);
}

TEST_F(AirwayFile, MarsReadsItsOwnFile)
{
  // Written directly, as read() would fill the Earth file.
  put(data_path + "mars_awy.dat", header + "M1 1.0 1.0 M2 2.0 2.0 2 0 100 MARS\n");
  geoid.planet = 1;
  EXPECT_EQ(IO_awy(0), 1);
  geoid.planet = 0;
  ASSERT_EQ(high_edges().size(), 1u);
  EXPECT_EQ(high_edges()[0]->names, "MARS");
}

// Broken lines are skipped one by one; the good lines around them still
// make the graph, and nothing reads past the data.
TEST_F(AirwayFile, ImpossibleSegmentsAreSkipped)
{
  // Columns are taken by position. In the X4 line the missing longitude makes 1 the longitude, 0
  // the level and 100 the base, which leaves V9 where the top should be a number. The text is a
  // std::string because a plain C string would end at the NUL of the last row.
  const struct {
    const char* what;
    std::string line;
  } bad[] = {
      {"no airway names", "X1 1.0 1.0 X2 2.0 2.0 1 0 100\n"},
      {"only a name", "X3\n"},
      {"a column missing", "X4 1.0 1.0 X5 2.0 1 0 100 V9\n"},
      {"latitude beyond a pole", "X6 91.0 1.0 X7 2.0 2.0 1 0 100 V9\n"},
      {"longitude past the antimeridian", "X8 1.0 1.0 X9 2.0 180.5 1 0 100 V9\n"},
      {"garbage bytes", "\x01\xff\x7f zz \x80\x80 qq\n"},
      {"a NUL inside", std::string("Y1 1.0") + '\0' + " 1.0 Y2 2.0 2.0 1 0 100 V9\n"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.what);
    // The bad line stands between two good ones, so V2 is found only if reading resumes on the
    // very next line.
    ASSERT_EQ(read("GOOD1 1.0 1.0 GOOD2 2.0 2.0 1 0 100 V1\n" + b.line + "GOOD2 2.0 2.0 GOOD3 3.0 3.0 1 0 100 V2\n"),
              1);
    std::vector<std::string> edges;
    for (auto* e : low_edges()) edges.push_back(std::string(e->names));
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, (std::vector<std::string>{"V1", "V2"}));
    // A rejected segment must leave no node behind either, not even for an end that was valid,
    // such as X7.
    for (auto* n : all_nodes()) EXPECT_EQ(n->name.substr(0, 4), "GOOD");
  }
}

TEST_F(AirwayFile, FileCutShortOrWithOddLineEndsReadsWhatIsWhole)
{
  const struct {
    const char* what;
    std::string body;
    std::vector<std::string> edges;
  } cases[] = {
      {"cut inside the last line", "A 1 1 B 2 2 1 0 100 V1\nC 3 3 D 4", {"V1"}},
      {"no final line end", "A 1 1 B 2 2 1 0 100 V1\nC 3 3 D 4 4 1 0 100 V2", {"V1", "V2"}},
      {"carriage returns only", "A 1 1 B 2 2 1 0 100 V1\rC 3 3 D 4 4 1 0 100 V2\r", {"V1", "V2"}},
      {"CR-LF and blank lines", "A 1 1 B 2 2 1 0 100 V1\r\n\r\n\tC 3 3 D 4 4 1 0 100 V2\r\n", {"V1", "V2"}},
      {"a 99 cut short", "A 1 1 B 2 2 1 0 100 V1\n9", {"V1"}},
      {"blanks after the names", "A 1 1 B 2 2 1 0 100 V1-V2 \t\nC 3 3 D 4 4 1 0 100  \t\n", {"V1-V2"}},
      {"header only", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The header alone decides the result: a file without a single whole segment still returns 1
    // and gives empty trees.
    ASSERT_EQ(read(c.body), 1);
    std::vector<std::string> edges;
    for (auto* e : low_edges()) edges.push_back(std::string(e->names));
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, c.edges);
  }
}

TEST(AirwayNames, HasNameMatchesWholeEntriesAndTheirTails)
{
  // A match must end at a dash or at the end of the text, but may begin inside an entry. So 12 is
  // found in V12 and L9 in UL9, while J1 is not found in J10, where a 0 follows. An empty name
  // matches nothing.
  const struct {
    const char* names;
    const char* airway;
    bool found;
  } cases[] = {
      {"J1-J10", "J1", true},    {"J1-J10", "J10", true},  {"J1-J10", "J", false},
      {"V12-J123", "V12", true}, {"V12-J123", "J123", true}, {"V12-J123", "12", true},
      {"V12-J123", "J12", false}, {"UL9-J1", "L9", true},   {"J1-UL9", "L9", true},
      {"J10", "J1", false},      {"V4", "V4", true},       {"V4", "", false},
  };
  for (const auto& c : cases) {
    awy_edge_struct e;
    e.names = c.names;
    EXPECT_EQ(e.has_name(c.airway), c.found) << c.names << " / " << c.airway;
  }
}

// The ring joins low and high edges, and the hub is the second end of the J10 line. J5 is found
// through the tail of UJ5.
TEST_F(AirwayFile, IncidentAirwayLooksAtEveryEdgeOfTheRing)
{
  ASSERT_EQ(read("HUB 10.0 10.0 P1 11.0 10.0 1 0 100 V1-V2\n"
                 "P2 10.0 11.0 HUB 10.0 10.0 1 0 100 J10\n"
                 "HUB 10.0 10.0 P3 9.0 10.0 2 0 100 UJ5\n"),
            1);
  awy_node_struct* hub = nodes_named("HUB").at(0);
  EXPECT_TRUE(has_incident_airway_by_name(hub, "V2"));
  EXPECT_TRUE(has_incident_airway_by_name(hub, "J10"));
  EXPECT_TRUE(has_incident_airway_by_name(hub, "J5"));
  EXPECT_FALSE(has_incident_airway_by_name(hub, "J1"));
  // Only the node's own edges count; J10 is one step further on, at the hub.
  EXPECT_FALSE(has_incident_airway_by_name(nodes_named("P1").at(0), "J10"));
  awy_node_struct lonely;
  // A node without edges has no ring to walk and must give false.
  EXPECT_FALSE(has_incident_airway_by_name(&lonely, "V1"));
}

TEST(AirwayGraph, FindOrBuildReusesOnlyExactPositions)
{
  awy_graph_store store;
  awy_node_map nodes;
  awy_node_struct* a = find_or_build_awy_node(store, nodes, "SEA", 47.4f, -122.3f);
  EXPECT_EQ(find_or_build_awy_node(store, nodes, "SEA", 47.4f, -122.3f), a);
  // Floats near 122.3 are less than 0.00001 apart, so this is a different position and needs a
  // node of its own.
  awy_node_struct* b = find_or_build_awy_node(store, nodes, "SEA", 47.4f, -122.30001f);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->name.data(), a->name.data());
  // The call only creates and files the node; its edges are linked in a separate step.
  EXPECT_EQ(b->first_edge, nullptr);
  // Filing order: the first filed of two equal positions wins.
  EXPECT_EQ(find_or_build_awy_node(store, nodes, "SEA", 47.4f, -122.30001f), b);
  EXPECT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes.begin()->second, a);
}

}  // namespace

// The airway file of the assembled install folder reads whole: every segment
// lands in its tree and the airways through Seattle meet at one node.
TEST(ShippedAirways, SeattleAirwaysMeetAtTheVortac)
{
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  geoid.planet = 0;
  const int result = IO_awy(0);
  // Put back before the first ASSERT, which could otherwise leave the test with the path still
  // changed for those that follow.
  app_path = saved;
  ASSERT_EQ(result, 1);

  std::vector<awy_node_struct*> seattle;
  // The same name may occur elsewhere, so the search is limited to a small box around Seattle
  // before names are compared.
  for (auto q = idx_awy_nodes.query({{-122.4, 47.4}, {-122.2, 47.5}}); !q.done(); ++q)
    if ((*q)->name == "SEA") seattle.push_back(*q);
  ASSERT_EQ(seattle.size(), 1u);
  for (const char* airway : {"V23", "V4", "V2", "J70"}) EXPECT_TRUE(has_incident_airway_by_name(seattle[0], airway)) << airway;

  int low = 0, high = 0;
  for (auto q = idx_loa.query({{-180, -90}, {180, 90}}); !q.done(); ++q) ++low;
  for (auto q = idx_hia.query({{-180, -90}, {180, 90}}); !q.done(); ++q) ++high;
  // These totals are the segments of the installed file and have to change with it. They also show
  // that the read replaced whatever graph an earlier test had left.
  EXPECT_EQ(low, 12);
  EXPECT_EQ(high, 2);
}
