/*
 * Tests get_index_from_id, which looks an identifier up among airports, navaids and fixes, or
 * reads it as a latitude and longitude. Rows are added to the global tables first; the call then
 * gets a wanted kind and a reference position and fills in index, position, elevation and name.
 * The return value is the kind that was found, which for a navaid is its type. Where several rows
 * match, the nearest to the reference position wins.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "files/airport_fixture.h"
#include "files/id_lookup.h"
#include "support/alert_catcher.h"

namespace {

// Fills the navaid and fix tables and holds the outputs of a lookup, preset to values that show
// whether a call wrote to them.
class id_lookup_test : public airport_tables_test {
 protected:
  // Returns the new row's index for comparison with the lookup. The id is copied without a length
  // check, so it has to fit the field.
  int add_nav(const char* id, int type, float lat, float lon, const char* name = "NAV")
  {
    vec_nav_struct nav;
    std::strcpy(nav.id, id);
    nav.type = type;
    nav.lat = lat;
    nav.lon = lon;
    nav.elev_mtr = 100.0f;
    nav.name = name;
    vec_nav.push_back(nav);
    return static_cast<int>(vec_nav.size()) - 1;
  }

  int add_fix(const char* id, float lat, float lon)
  {
    vec_fix_struct fix;
    std::strcpy(fix.id, id);
    fix.lat = lat;
    fix.lon = lon;
    vec_fix.push_back(fix);
    return static_cast<int>(vec_fix.size()) - 1;
  }

  int index = -5;
  float lat = -1, lon = -1, elev = -1;
  char name[500] = "untouched";
};

TEST_F(id_lookup_test, airport_by_identifier_with_trailing_padding)
{
  vec_apt_struct sea = make_apt("KSEA", 47.45, -122.31, apt_type_land, "Seattle Tacoma");
  sea.elevation_mtr = 132.0f;
  add_apt(sea);  // table index 0 is found like any other
  add_apt(make_apt("KBFI", 47.53, -122.30));

  // Blanks and underscores at the end are padding and do not take part in the comparison.
  for (const char* id : {"KSEA", "KSEA  ", "KSEA__"}) {
    index = -5;
    EXPECT_EQ(get_index_from_id(id, id_kind_airport, &index, 0, 0, &lat, &lon, &elev, name), id_kind_airport) << id;
    EXPECT_EQ(index, 0);
    EXPECT_FLOAT_EQ(lat, 47.45f);
    EXPECT_FLOAT_EQ(lon, -122.31f);
    EXPECT_FLOAT_EQ(elev, 132.0f);
    EXPECT_STREQ(name, "Seattle Tacoma");
  }
}

TEST_F(id_lookup_test, latitude_and_longitude_identifier)
{
  EXPECT_EQ(get_index_from_id("+47.449 -122.309", id_kind_lat_lon, &index, 0, 0, &lat, &lon, &elev, name),
            id_kind_lat_lon);
  // No table row stands behind a typed position: index and elevation become 0, and the name is the
  // identifier itself.
  EXPECT_EQ(index, 0);
  EXPECT_NEAR(lat, 47.449, 1e-4);
  EXPECT_NEAR(lon, -122.309, 1e-4);
  EXPECT_EQ(elev, 0.0f);
  EXPECT_STREQ(name, "+47.449 -122.309");

  // A short identifier reads its missing positions as nothing.
  EXPECT_EQ(get_index_from_id("-05.5", id_kind_lat_lon, &index, 0, 0, &lat, &lon, nullptr, nullptr), id_kind_lat_lon);
  EXPECT_NEAR(lat, -5.5, 1e-5);
  EXPECT_EQ(lon, 0.0f);
}

TEST_F(id_lookup_test, any_kind_takes_the_nearest_and_keeps_the_earlier_on_a_tie)
{
  add_apt(make_apt("SEA", 48.0, -122.0));
  add_fix("SEA", 47.5, -122.0);
  const int vor = add_nav("SEA", 3, 47.1, -122.0, "SEATTLE VOR");

  // Seen from latitude 47, the airport is 1 degree away, the fix 0.5 and the VOR 0.1, so the VOR
  // wins and its type 3 is returned.
  EXPECT_EQ(get_index_from_id("SEA", id_kind_any, &index, 47.0f, -122.0f, &lat, &lon, &elev, name), 3);
  EXPECT_EQ(index, vor);
  EXPECT_FLOAT_EQ(elev, 100.0f);
  EXPECT_STREQ(name, "SEATTLE VOR");

  // The VOR as far away as the airport, the fix farther: the airport stays.
  vec_nav[vor].lat = 46.0f;
  vec_fix[0].lat = 45.0f;
  EXPECT_EQ(get_index_from_id("SEA", id_kind_any, &index, 47.0f, -122.0f, &lat, &lon, &elev, name), id_kind_airport);
  EXPECT_EQ(index, 0);

  // The navaid kinds are searched only by type, and typed names are cut.
  EXPECT_EQ(get_index_from_id("SEA VOR", 3, &index, 47.0f, -122.0f, nullptr, nullptr, nullptr, nullptr), 3);
  EXPECT_EQ(get_index_from_id("SEA", 2, &index, 47.0f, -122.0f, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(id_lookup_test, nearest_of_fixes_sharing_a_name)
{
  add_fix("ALPHA", 10.0f, 10.0f);
  const int near = add_fix("ALPHA", 1.0f, 1.0f);
  // This one lies exactly at the reference position but differs in case, so it must not win over
  // the ALPHA at 1, 1.
  add_fix("alpha", 0.0f, 0.0f);
  EXPECT_EQ(get_index_from_id("ALPHA", id_kind_fix, &index, 0, 0, &lat, &lon, &elev, name), id_kind_fix);
  EXPECT_EQ(index, near);
  EXPECT_STREQ(name, "ALPHA");
}

TEST_F(id_lookup_test, nothing_found_zeroes_the_position_only)
{
  add_apt(make_apt("KSEA", 47.0, -122.0));
  add_fix("FIXA", 1.0f, 1.0f);
  EXPECT_EQ(get_index_from_id("NOPE", id_kind_fix, &index, 0, 0, &lat, &lon, &elev, name), id_kind_none);
  // A search for fixes alone leaves the index as it was when nothing matches.
  EXPECT_EQ(index, -5);
  EXPECT_EQ(get_index_from_id("NOPE", id_kind_any, &index, 0, 0, &lat, &lon, &elev, name), id_kind_none);
  EXPECT_EQ(index, 0);  // the airport search sets it
  EXPECT_EQ(lat, 0.0f);
  EXPECT_EQ(lon, 0.0f);
  EXPECT_EQ(elev, 0.0f);
  EXPECT_STREQ(name, "untouched");
}

TEST_F(id_lookup_test, a_name_too_long_for_the_buffer_is_fatal)
{
  // 500 characters and the terminating NUL need 501 bytes, one more than the name buffer has.
  add_apt(make_apt("LONG", 0, 0, apt_type_land, std::string(500, 'n')));
  alert_catcher alerts;
  EXPECT_THROW(get_index_from_id("LONG", id_kind_airport, &index, 0, 0, nullptr, nullptr, nullptr, name),
               alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "String too long!");
  // The length has to be checked before copying, as the buffer is unchanged after the error.
  EXPECT_STREQ(name, "untouched");
}

}  // namespace
