// The instrument type table against the names and numbers the panel,
// the aircraft files and these spec files share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/ins_enum.h"

// The set check and the samples work together: the set proves that no name occurs twice, the
// samples that names sit at the right index.
TEST(InsEnum, HoldsEveryTypeOnceUnderItsNumber)
{
  // Valid types run from 0 to 911, so 912 is the first number past the end.
  ASSERT_EQ(ins_enum_count, 912);
  std::set<std::string> names;
  for (const char* n : ins_enum) {
    // This has to stop the test, because building a std::string from a null pointer in the next
    // step is undefined.
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(names.insert(n).second) << n;
  }
  // The samples run from the first entry to the last. A name added or dropped in the middle shifts
  // all that follow, so the later samples fail and their numbers show roughly where the shift
  // starts.
  const struct {
    int type;
    const char* name;
  } known[] = {{0, "ins_tailnum"},         {7, "but_hsi_12GPS"},      {25, "but_battery"},
               {116, "gear_handle_GA"},    {199, "elv_trim_ind"},     {272, "EFIS_HITS"},
               {304, "ECAM"},              {343, "eng_rnd_N1"},       {408, "ECAM_rnd_PRP"},
               {462, "but_ann_test"},      {502, "ins_fuel_linear_GA"}, {589, "HUD_airspeed"},
               {590, "HUD_horizon"},       {591, "HUD_altitude"},     {609, "asi_adap_GA_nodig"},
               {647, "alt_GA"},            {660, "ins_turn"},         {673, "ins_HSI_1_GA"},
               {696, "vvi_lin"},           {734, "ins_gmeter_lin"},   {795, "gen_trigger"},
               {804, "gen_tape"},          {839, "IOS_asi"},          {844, "IOS_rmi"},
               {874, "han_water_rudder"},  {889, "ins_group"},        {893, "gen_text"},
               {897, "gen_map_vnav"},      {911, "but_hyd_pump_prop"}};
  // STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
  for (const auto& k : known) EXPECT_STREQ(ins_enum[static_cast<std::size_t>(k.type)], k.name) << k.type;
  // The named constants come from the same list.
  EXPECT_EQ(inst_HUD_horizon, 590);
  EXPECT_EQ(inst_but_hyd_pump_prop, 911);
  EXPECT_EQ(inst_ins_group, 889);
}

TEST(InsEnum, NamesAndNumbersConvertBothWays)
{
  EXPECT_EQ(inst_enum_to_string(911), "but_hyd_pump_prop");
  // Both ends just outside the table give an empty string instead of an out-of-range read.
  EXPECT_EQ(inst_enum_to_string(912), "");
  EXPECT_EQ(inst_enum_to_string(-1), "");
  EXPECT_EQ(inst_enum_from_string("HUD_horizon"), 590);
  // The lookup is exact: letter case and a trailing blank both count, and a name that isn't found
  // gives -1.
  EXPECT_EQ(inst_enum_from_string("hud_horizon"), -1);
  EXPECT_EQ(inst_enum_from_string(""), -1);
  EXPECT_EQ(inst_enum_from_string("HUD_horizon "), -1);
  // The round trip also needs unique names, since a repeated one could give only one of its
  // numbers back.
  for (int t = 0; t < ins_enum_count; ++t) ASSERT_EQ(inst_enum_from_string(inst_enum_to_string(t)), t);
}

TEST(InsEnum, TypeGroups)
{
  // The groups overlap and don't follow the name prefixes. HUD_airspeed is both a HUD element and
  // drawn live, while HUD_glass is only live. ins_group (889) lies between gen_trigger (795) and
  // gen_map_vnav (897) but isn't generic, so one unbroken range from 795 to 897 would be wrong.
  // The last row checks that -1, no type, belongs to no group.
  const struct {
    int type;
    bool generic, hud, live;
  } cases[] = {
      {inst_gen_trigger, true, false, false},     {inst_gen_tape, true, false, false},
      {inst_gen_rheostat_oneway, true, false, false}, {inst_gen_annun, true, false, false},
      {inst_gen_pointer, true, false, false},     {inst_gen_text, true, false, false},
      {inst_gen_map_nav, true, false, false},     {inst_gen_map_vnav, true, false, false},
      {inst_ins_group, false, false, true},       {inst_sqr_prop_amp, false, false, false},
      {inst_HUD_glass, false, false, true},       {inst_HUD_airspeed, false, true, true},
      {inst_HUD_vector, false, true, true},       {inst_asi_adap_GA_nodig, false, false, false},
      {inst_HUD_dig_heading, false, true, true},  {inst_HUD_wpn_sel, false, true, true},
      {inst_but_wipers, false, false, false},     {inst_wiper_left, false, false, true},
      {inst_HUD_AOA_dig, false, true, true},      {inst_HUD_g_load_dig, false, true, true},
      {inst_eng_rnd_xmsnP, false, false, false},  {inst_EFIS_HITS, false, false, true},
      {inst_EFIS_DME_waypoint, false, false, true}, {inst_ECAM, false, false, false},
      {inst_ECAM_lin_CHT, false, false, true},    {inst_sqr_EGT, false, false, false},
      {inst_EFIS_re_entry, false, false, true},   {inst_wpn_ind_bull, false, false, true},
      {-1, false, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(inst_is_generic(c.type), c.generic) << c.type;
    EXPECT_EQ(inst_is_hud_element(c.type), c.hud) << c.type;
    EXPECT_EQ(inst_is_drawn_live(c.type), c.live) << c.type;
  }
}
