#include <gtest/gtest.h>

#include "files/airport_fixture.h"
#include "files/nearest_apt.h"
#include "utl/geoid.h"

namespace {

class nearest_apt_test : public airport_tables_test {
 protected:
  nearest_apt_test() : saved_west_(geoid.west) {}
  ~nearest_apt_test() override { geoid.west = saved_west_; }

  // Local airport i at longitude i on the equator.
  void local_airports(int n)
  {
    for (int i = 0; i < n; ++i) apt_lcl_to_wrl.push_back(add_apt(make_apt("A" + std::to_string(i), 0.0, i)));
  }

  void fly_to(float lon)
  {
    flt[0].lat_deg = 0.0f;
    flt[0].lon_deg = lon;
  }

  // A new region corner: the next call makes a full pass and restarts its windows.
  void new_region() { geoid.west += 1.0f; }

 private:
  float saved_west_;
};

TEST_F(nearest_apt_test, windows_of_eleven_overlap_by_one_and_start_over)
{
  local_airports(25);
  stg.current_apt = 0;
  new_region();
  fly_to(22.0f);
  find_apt_lcl(0);  // full pass
  EXPECT_EQ(stg.current_apt, 22);

  // Each call sees only its window, so it finds the best of that window
  // (or keeps the current one when that is nearer).
  const struct {
    float aircraft_lon;
    int expected;
  } calls[] = {
      {5.0f, 5},    // window 0..10
      {23.0f, 20},  // window 10..20: 20 is the nearest it sees
      {23.0f, 23},  // window 20..24
      {15.0f, 10},  // window 0..10 again
      {15.0f, 15},  // window 10..20
  };
  for (const auto& c : calls) {
    fly_to(c.aircraft_lon);
    find_apt_lcl(0);
    EXPECT_EQ(stg.current_apt, c.expected) << "aircraft at " << c.aircraft_lon;
  }
}

TEST_F(nearest_apt_test, force_and_short_lists_search_everything)
{
  local_airports(11);
  stg.current_apt = 0;
  new_region();
  fly_to(0.0f);
  find_apt_lcl(0);
  fly_to(10.0f);
  find_apt_lcl(0);
  EXPECT_EQ(stg.current_apt, 10);

  apt_lcl_to_wrl.clear();
  local_airports(25);
  find_apt_lcl(0);  // window 0..10 of the new list
  fly_to(24.0f);
  find_apt_lcl(1);
  EXPECT_EQ(stg.current_apt, 11 + 24);
}

TEST_F(nearest_apt_test, heliports_and_seaplane_bases_never_become_current)
{
  apt_lcl_to_wrl.push_back(add_apt(make_apt("FAR", 0.0, 5.0)));
  const int heli = add_apt(make_apt("HELI", 0.0, 0.0, apt_type_heliport));
  apt_lcl_to_wrl.push_back(heli);
  apt_lcl_to_wrl.push_back(add_apt(make_apt("SEA", 0.0, 0.1, apt_type_seaplane)));
  fly_to(0.0f);

  stg.current_apt = apt_lcl_to_wrl[0];
  new_region();
  find_apt_lcl(1);
  EXPECT_EQ(stg.current_apt, apt_lcl_to_wrl[0]);

  // One a caller set stays while nothing is nearer.
  stg.current_apt = heli;
  find_apt_lcl(1);
  EXPECT_EQ(stg.current_apt, heli);
}

TEST_F(nearest_apt_test, no_local_airports_or_a_stale_current_airport)
{
  stg.current_apt = 7;
  find_apt_lcl(1);
  EXPECT_EQ(stg.current_apt, 7);

  // A current index from before a smaller reload is no obstacle.
  local_airports(2);
  stg.current_apt = 1000;
  fly_to(1.0f);
  find_apt_lcl(1);
  EXPECT_EQ(stg.current_apt, 1);
}

}  // namespace
