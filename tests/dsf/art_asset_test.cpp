// The shared art asset cache: one object per path, counted references,
// destroyed with the last one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "dsf/art_asset.h"

namespace {

struct mgr {};

struct asset : UTL_art_asset<asset, mgr> {
  // The read is counted before the path is checked, so a constructor that throws still raises the
  // count although no object comes of it.
  asset(int lon, int lat, const std::string& path, mgr*) : lon(lon), lat(lat)
  {
    ++reads;
    if (path == "bad") throw std::runtime_error("unreadable");
  }
  ~asset() { ++destroyed; }
  int lon, lat;
  static inline int reads = 0;
  static inline int destroyed = 0;
};

TEST(art_asset, tiles_share_one_asset_per_path_until_the_last_handle_goes)
{
  mgr m;
  std::vector<safe_handle<asset>> tile_a, tile_b;
  bool cached = true;
  asset* a = asset::load(10, 45, "lib/f.fac", &m, &cached);
  EXPECT_FALSE(cached);
  // load hands the caller one reference and the handle takes another, so each load is followed by
  // a release and only the handles are left holding the asset.
  tile_a.emplace_back(a);
  a->release();
  asset* b = asset::load(11, 46, "lib/f.fac", &m, &cached);
  EXPECT_TRUE(cached) << "read for the first tile";
  tile_b.emplace_back(b);
  b->release();
  EXPECT_EQ(a, b);
  EXPECT_EQ(asset::reads, 1);
  EXPECT_EQ(a->ref_count(), 2);
  EXPECT_EQ(a->lon, 10);  // the first requester's tile read it

  // Letter case makes a different entry.
  asset* c = asset::load(10, 45, "lib/F.fac", &m);
  EXPECT_NE(c, a);
  c->release();
  // Nothing but the reference from load held c, so its release destroyed it at once. The shared
  // asset follows only when the second tile drops its handle, which takes the count from 1 to 2.
  EXPECT_EQ(asset::destroyed, 1);

  tile_a.clear();
  EXPECT_EQ(asset::destroyed, 1);
  tile_b.clear();
  EXPECT_EQ(asset::destroyed, 2);
  EXPECT_EQ(asset::cached_count(), 0u);
}

TEST(art_asset, a_reader_that_throws_caches_nothing)
{
  EXPECT_THROW(asset::load(0, 0, "bad", nullptr), std::runtime_error);
  EXPECT_EQ(asset::cached_count(), 0u);
  asset* a = asset::load(0, 0, "good", nullptr);
  EXPECT_EQ(asset::cached_count(), 1u);
  a->release();
}

}  // namespace
