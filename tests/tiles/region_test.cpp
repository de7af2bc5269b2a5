// The region's tile table: neighbour links, region changes, the background
// loader and the frame shift.
#include <set>

#include "apt/apt_tables.h"
#include "region_fixture.h"
#include "support/watchdog.h"
#include "utl/threadpool.h"
#include "utl/threadpool_barrier.h"

namespace {

// The arguments of load_degree are longitude and latitude of the south-west corner, grid column
// and row, and a last flag: 0 loads at once, 1 leaves the tile pending for the background loader.
TEST_F(region_test, neighbours_link_both_ways_and_wrap_at_the_antimeridian)
{
  scenery_at_a();
  // Without the wrap, the east neighbour of 179 would be looked up under
  // the key of (lat + 1, -180).
  region.load_degree(-180, 1, 0, 1, 0);
  region.load_degree(-180, 0, 0, 0, 0);
  // Loaded last on purpose: its arrival has to fill its own links and also those of the two tiles
  // already in the table.
  region.load_degree(179, 0, 2, 0, 0);
  REN_degree* west_edge = region.find_lon_lat(-180, 0);
  REN_degree* north_west = region.find_lon_lat(-180, 1);
  REN_degree* east_edge = region.find_lon_lat(179, 0);
  ASSERT_TRUE(west_edge && north_west && east_edge);
  EXPECT_EQ(east_edge->neighbors[tile_dir_e], west_edge);
  EXPECT_EQ(east_edge->neighbors[tile_dir_ne], north_west);
  EXPECT_EQ(west_edge->neighbors[tile_dir_w], east_edge);  // set when 179 arrived
  EXPECT_EQ(north_west->neighbors[tile_dir_sw], east_edge);
  EXPECT_EQ(west_edge->neighbors[tile_dir_n], north_west);
  EXPECT_EQ(north_west->neighbors[tile_dir_s], west_edge);
  EXPECT_EQ(east_edge->neighbors[tile_dir_n], nullptr);

  // A second request for a loaded cell must add nothing, so the count stays at 3.
  region.load_degree(179, 0, 2, 0, 0);  // loaded already
  EXPECT_EQ(region.degrees.size(), 3u);
}

TEST_F(region_test, a_tile_at_the_pole_row_has_no_northern_neighbours)
{
  scenery_at_a();
  region.load_degree(0, 89, 0, 0, 0);
  // With a tile at -90 in the table, a lookup north of 89 that wrapped round to the southernmost
  // row would find something and fail the checks below.
  region.load_degree(0, -90, 0, 0, 0);
  const REN_degree* top = region.find_lon_lat(0, 89);
  ASSERT_NE(top, nullptr);
  for (int slot : {tile_dir_nw, tile_dir_n, tile_dir_ne}) EXPECT_EQ(top->neighbors[slot], nullptr);
}

// The order of a region change: mark everything for removal, spare the cells of the new region,
// drop what is still marked, then start the region.
TEST_F(region_test, a_region_change_keeps_file_tiles_inside_and_drops_the_rest)
{
  // (-123, 47) and (-122, 47) from files; (-124, 47) default water.
  scenery_at_a();
  region.load_degree(-123, 47, 1, 1, 0);
  region.load_degree(-122, 47, 2, 1, 0);
  // With no answers left, both file readers return 0 for every package and the tile falls through
  // to the default reader.
  fake_readers::answers.clear();
  region.load_degree(-124, 47, 0, 1, 0);
  REN_degree* kept = region.find_lon_lat(-123, 47);
  ASSERT_EQ(region.find_lon_lat(-124, 47)->has_scenery_file, 0);

  region.mark_all_for_death();
  region.mark_for_life(-123, 47);
  region.mark_for_life(-124, 47);  // inside, but default water is read again
  region.yank_inflatables();
  region.start_region();

  // Comparing pointers shows that the tile itself survived and was not read afresh.
  EXPECT_EQ(region.degrees, std::vector<REN_degree*>{kept});
  EXPECT_EQ(region.find_lon_lat(-124, 47), nullptr);
  EXPECT_EQ(region.find_lon_lat(-122, 47), nullptr);
  // Both neighbours are gone, so links to them would dangle if they were not cleared.
  EXPECT_EQ(kept->neighbors[tile_dir_e], nullptr);
  EXPECT_EQ(kept->neighbors[tile_dir_w], nullptr);

  region.unload_all_degrees();
  EXPECT_TRUE(region.degrees.empty());
  EXPECT_EQ(region.find_lon_lat(-123, 47), nullptr);
}

TEST_F(region_test, airports_near_the_region_edge)
{
  // The region reaches north to 49.
  const std::vector<vec_apt_struct> saved = vec_apt;
  vec_apt.assign(2, vec_apt_struct{});
  vec_apt[0].runways.resize(1);
  vec_apt[1].runways.resize(1);
  // Both runways start inside the region at 48.9, so the northern end decides: 49.04 is within the
  // margin beyond 49 and 49.06 is not. Only index 0 ends up in apt_lcl_to_wrl.
  for (auto& [apt, north] : {std::pair{&vec_apt[0], 49.04}, std::pair{&vec_apt[1], 49.06}}) {
    vec_rwy_struct& r = apt->runways[0];
    r.end1_lat = 48.9;
    r.end2_lat = north;
    r.end1_lon = r.end2_lon = -123.0;
  }
  region.start_region();
  EXPECT_EQ(apt_lcl_to_wrl, std::vector<std::int32_t>{0});
  vec_apt = saved;
}

// Threaded loading with a pool of one worker.
class region_async_test : public region_test {
 protected:
  void SetUp() override
  {
    // The base class sets threaded_avail to 0, so it has to run before the line that turns
    // threading on.
    region_test::SetUp();
    glExt.threaded_avail = 1;
    g_threadpool = &pool;
    region.init_async_loader();
  }
  void TearDown() override
  {
    // A job still running would use the readers and tiles that the base class is about to put back
    // and destroy, so the pool must be idle first.
    ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
    region_test::TearDown();
  }

  watchdog dog{"region loader"};
  // One worker lets a test park the whole pool with a barrier. Being declared last, the pool is
  // destroyed before dog and before the region in the base class.
  UTL_threadpool pool{1};
};

TEST_F(region_async_test, a_background_tile_is_read_on_the_worker_and_added_by_the_frame_step)
{
  scenery_at_a();
  region.load_degree(-123, 47, 1, 1, 0);  // loaded now
  region.load_degree(-122, 47, 2, 1, 1);
  region.load_degree(-122, 47, 2, 1, 1);  // pending already
  EXPECT_EQ(region.pending_degrees.size(), 1u);
  EXPECT_EQ(region.find_lon_lat(-122, 47), nullptr);

  region.load_dsf_per_frame();  // starts the read
  ASSERT_NE(region.loading_degree, nullptr);
  // The finished read enters the table only through a later frame step, so the step is repeated
  // until the tile can be found.
  ASSERT_TRUE(wait_until([&] {
    region.load_dsf_per_frame();
    return region.find_lon_lat(-122, 47) != nullptr;
  }));
  EXPECT_EQ(region.loading_degree, nullptr);
  // The last recorded read belongs to the background tile, as the first one was loaded at once on
  // this thread.
  EXPECT_NE(fake_readers::dsf_threads.back(), std::this_thread::get_id());
  const REN_degree* east = region.find_lon_lat(-122, 47);
  EXPECT_EQ(east->neighbors[tile_dir_w], region.find_lon_lat(-123, 47));
  EXPECT_EQ(region.find_lon_lat(-123, 47)->neighbors[tile_dir_e], east);
}

TEST_F(region_async_test, a_read_still_queued_behind_the_barrier_is_done_by_the_waiting_thread)
{
  scenery_at_a();
  region.load_degree(-123, 47, 1, 1, 1);
  UTL_threadpool_barrier barrier(&pool, "explicit load region shift barrier");
  // Once the single worker is parked, the read queued next cannot start until restart_pool.
  barrier.halt_pool_start(1);
  barrier.halt_pool_finish();
  region.load_dsf_per_frame();  // queued, but the only worker is parked
  ASSERT_NE(region.loading_degree, nullptr);

  region.clear_pending_degrees(0);  // before: a 30 s wait and a fatal alert
  EXPECT_EQ(region.loading_degree, nullptr);
  ASSERT_NE(region.find_lon_lat(-123, 47), nullptr);
  // One call for one tile: package a answers, so b and c are not asked.
  ASSERT_EQ(fake_readers::dsf_threads.size(), 1u);
  EXPECT_EQ(fake_readers::dsf_threads[0], std::this_thread::get_id());

  barrier.restart_pool();
  // The worker now reaches the job that was queued earlier. It must find the work done and neither
  // read the tile again nor cause a second entry in degrees.
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(fake_readers::dsf_threads.size(), 1u);  // read once only
  region.load_dsf_per_frame();
  EXPECT_EQ(region.degrees.size(), 1u);
}

TEST_F(region_async_test, forcing_reads_every_pending_tile_here)
{
  scenery_at_a();
  region.load_degree(-123, 47, 1, 1, 1);
  region.load_degree(-122, 47, 2, 1, 1);
  // No frame step has run, so neither read has been started; the argument 1 makes the call read
  // them all and link them before it returns.
  region.clear_pending_degrees(1);
  EXPECT_TRUE(region.pending_degrees.empty());
  EXPECT_EQ(region.degrees.size(), 2u);
  EXPECT_EQ(region.find_lon_lat(-122, 47)->neighbors[tile_dir_w], region.find_lon_lat(-123, 47));
}

TEST_F(region_async_test, pending_tiles_outside_the_new_region_go_unread)
{
  region.load_degree(-123, 47, 1, 1, 1);
  // Same column and row as the tile at -123, so it can be told apart and dropped only by its
  // longitude.
  region.load_degree(-100, 47, 1, 1, 1);
  region.mark_all_for_death();
  region.mark_for_life(-123, 47);
  region.start_region();
  ASSERT_EQ(region.pending_degrees.size(), 1u);
  EXPECT_EQ(region.pending_degrees.front()->lon, -123);
  EXPECT_TRUE(fake_readers::taken().empty());
}

TEST_F(region_async_test, pending_tiles_are_requested_again_in_the_shifted_frame)
{
  region.load_degree(-123, 47, 1, 1, 1);
  // Column 1 because the frame starts at -124.
  ASSERT_EQ(region.pending_degrees.front()->grid_col, 1);

  // The frame moves one degree east: the cell is now column 0.
  UTL_geoid moved = geoid;
  moved.exec_shift(-123, 46, scenery_shift_auto);
  geoid = moved;
  const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  region.rotate_whole_region(nullptr, &geoid, identity, 1.0f, 0.0f);
  // Requesting the cell again with its new column must leave one pending entry, not a second
  // beside the old one.
  region.load_degree(-123, 47, 0, 1, 1);

  ASSERT_EQ(region.pending_degrees.size(), 1u);
  const REN_degree* tile = region.pending_degrees.front();
  EXPECT_EQ(tile->grid_col, 0);
  // Its frame matrices map its own centre to where the new frame has it.
  float x, y, z;
  // The cell spans -123 to -122 and 47 to 48, hence this centre. Elements 12 and 14 are the x and
  // z translation of the column-major matrix, the place where the tile's origin lands in the
  // region; matrices kept from the old frame would miss it by about a degree of longitude.
  geoid.lle_to_xyz(-122.5, 47.5, 0.0, x, y, z);
  EXPECT_NEAR(tile->tile_to_region[12], x, 1.0);
  EXPECT_NEAR(tile->tile_to_region[14], z, 1.0);
}

TEST_F(region_test, lowest_water_of_the_loaded_tiles)
{
  // An empty region answers 0, whereas one with only dry tiles answers their large value; a single
  // tile at sea level brings the minimum back to 0.
  EXPECT_EQ(region.get_lowest_water_msl(), 0.0f);
  REN_degree dry_a, dry_b, sea;
  dry_a.lowest_water = dry_b.lowest_water = 9.9e9f;
  region.degrees = {&dry_a, &dry_b};
  EXPECT_EQ(region.get_lowest_water_msl(), 9.9e9f);
  region.degrees.push_back(&sea);
  EXPECT_EQ(region.get_lowest_water_msl(), 0.0f);
  // These tiles live on the stack, so the table must let go of them before TearDown destroys the
  // region's tiles.
  region.degrees.clear();
}

}  // namespace
