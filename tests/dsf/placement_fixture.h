#pragma once
// A tile at 45 N 10 E and a load state for it in the build pass, as the
// tile reader leaves them before the commands of a file run; log and
// alerts captured, random table and rendering options restored after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "dsf/dsf_load_state.h"
#include "files/scenery_packages.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tiles/placed_tiles.h"

inline constexpr int fixture_lon = 10;
inline constexpr int fixture_lat = 45;

inline std::uint32_t frac(double f) { return static_cast<std::uint32_t>(f * 4294967295.0); }

class placement_test : public ::testing::Test {
 protected:
  placement_test() : saved_reno(reno)
  {
    tile.place(test_region_frame(), fixture_lon, fixture_lat, 1, 1);
    s.tile = &tile;
    DSF_CleanLoadState(&s);
    s.west = fixture_lon;
    s.east = fixture_lon + 1;
    s.south = fixture_lat;
    s.north = fixture_lat + 1;
    scenery_packages = {"Custom Scenery/Test/"};
    package_is_custom = {1};
    package_problems = {0};
    s.package_path = scenery_packages[0];
    s.file_path = s.package_path + "Earth nav data/+40+010/+45+010.dsf";
    s.pass = 1;
    std::fill(std::begin(randrat), std::end(randrat), 0.0f);
    reno.draw_objs_06 = 6;
    reno.draw_for_05 = 3;
    reno.draw_vecs_03 = 3;
    reno.sloped_runways = 1;
  }
  ~placement_test() override
  {
    reno = saved_reno;
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    std::fill(std::begin(randrat), std::end(randrat), 0.0f);
  }

  // Scenery errors logged so far.
  int scenery_errors() const
  {
    const std::string text = log.text();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  captured_log log;
  alert_catcher alerts;
  reno_class saved_reno;
  REN_degree tile;
  DSF_LoadState s;
};
