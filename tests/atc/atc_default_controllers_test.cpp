// The install's controller file over the default airports: it reads
// without a report, and a departure from the default airport is cleared
// by its delivery and sent on to ground.
#include <gtest/gtest.h>

#include "atc/atc_controller_cab.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_globals.h"
#include "atc/atc_init.h"
#include "atc/atc_pilot_menu.h"
#include "atc/atc_voice.h"
#include "prefs/stls.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"
#include "support/repo_install.h"

namespace {

struct default_area : atc_fixture {
  test_aircraft acf;
  default_area()
  {
    app_path = repo_install().string() + "/";
    // Runway lengths are measured in the planet's metres per degree.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    load_default_airports();
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    set_earth_frame(-122.3f, 47.45f);
    scenery_packages = {def_path + "default apt dat/"};
    package_is_custom = {0};
    package_problems = {0};
    xtim.total_running_time = 500.0f;
  }
  ~default_area()
  {
    gUsersAircraft = gP0Aircraft = nullptr;
  }
  const vec_atc_struct* def(const char* icao, int role) const
  {
    for (const vec_atc_struct& d : vec_atc)
      if (d.role == role && d.AirportIcao() == icao) return &d;
    return nullptr;
  }
};

TEST(AtcDefaultControllers, the_install_file_covers_the_default_area)
{
  default_area f;
  gControllerDb->Initialize();
  EXPECT_EQ(f.log.text().find("atc.dat"), std::string::npos) << f.log.text();
  EXPECT_TRUE(f.alerts.alerts().empty());
  struct position {
    const char* icao;
    int role;
    std::uint16_t freq;
  } positions[] = {{"KSEA", 1, 12800}, {"KSEA", 2, 12190}, {"KSEA", 3, 11930}, {"KBFI", 2, 12190}, {"KBFI", 3, 12060},
                   {"KRNT", 3, 12490}, {"KPAE", 3, 12020}, {"KTIW", 3, 11850}, {"KOLM", 3, 12440}};
  for (const position& p : positions) {
    const vec_atc_struct* d = f.def(p.icao, p.role);
    ASSERT_NE(d, nullptr) << p.icao << " " << p.role;
    EXPECT_FALSE(d->IsGenerated()) << p.icao;
    EXPECT_EQ(d->frequencies, (std::vector<std::uint16_t>{p.freq})) << p.icao << " " << p.role;
  }
  EXPECT_EQ(f.debug_lines("Rewrote"), 0);
  EXPECT_EQ(f.debug_lines("Removing conflicting"), 0);
}

TEST(AtcDefaultControllers, a_departure_from_the_default_airport)
{
  default_area f;
  gControllerDb->Initialize();
  // At a gate of the default airport, on delivery's frequency.
  f.acf.pos = {-122.3005, 47.4445, 130.0};
  f.acf.tx_freq = 12800;
  gUsersAircraft = gP0Aircraft = &f.acf;
  ATCFileFlightPlan(&f.acf, 1, "KSEA", "KPAE", 5000.0f, "SEA PAE");
  ATCPreloadControllers();
  ASSERT_FALSE(gControllers.empty());
  ATCController* del = gControllerDb->FindListeningController(&f.acf);
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->GetName(), "Seattle Clearance");

  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA DEL: .clrIFR(KPAE|SEA PAE|5000) .sqwk("), 1);
  EXPECT_EQ(f.acf.dep_freq, 11950) << "Seattle Approach works the climb-out";

  f.acf.status = atc_status_cleared_ifr;
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA DEL: .contact(SEA GND|2|12190)"), 1);
  f.acf.tx_freq = 12190;  // the pilot tunes as told
  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  gControllerDb->DoWorkForAllControllers();
  EXPECT_EQ(f.debug_lines("SEA GND: .taxiRwy("), 1);
}

}  // namespace

namespace {

TEST(AtcDefaultControllers, the_default_voice_words_what_is_logged)
{
  default_area f;
  gControllerDb->Initialize();
  f.acf.pos = {-122.3005, 47.4445, 130.0};
  f.acf.tx_freq = 12800;
  gUsersAircraft = gP0Aircraft = &f.acf;
  ATCPreloadControllers();
  ATCController* del = gControllerDb->FindListeningController(&f.acf);
  ASSERT_NE(del, nullptr);
  // The library is not scanned here: the voice is read from its file.
  ASSERT_TRUE(ATC_parse_voice(app_path + "Resources/default scenery/default apt dat/atc/default.voc", del->Voice()));
  ATCTxon t(del, &f.acf);
  t.Squawk(4701);
  del->CreateTxon(&f.acf, t);
  EXPECT_EQ(f.debug_lines("SEA DEL: squawk 4701"), 1);
  EXPECT_EQ(stls.spoken_text, "Seattle Clearance: squawk 4701");
}

}  // namespace
