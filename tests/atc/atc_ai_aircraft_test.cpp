// Computer-flown ATC aircraft: clearances reach the slot's clearance
// follower, and each frame the aircraft is its own pilot, reading back,
// checking in and asking for what its status calls for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "atc/atc_ai_aircraft.h"
#include "atc/atc_user_aircraft.h"
#include "atc_fake_controllers.h"
#include "fm/driver_fixture.h"
#include "systems/navi.h"
#include "veh/veh_part_enums.h"

namespace {

class AiAircraft : public driver_fixture {
 protected:
  // Runs due north from the equator, so end 1 is 36 and end 2 is 18.
  vec_rwy_struct runway() const
  {
    vec_rwy_struct r;
    r.end1_lat = 0.0;
    r.end1_lon = 0.0;
    r.end2_lat = 0.02;
    r.end2_lon = 0.0;
    std::strcpy(r.end1_id, "36");
    std::strcpy(r.end2_id, "18");
    r.length_mtr = 2200.0f;
    return r;
  }
};

TEST_F(AiAircraft, TaxiRaisesTheStatusOnlyUpToUnderWayAndGivesTheFollowerItsPoints)
{
  struct Case {
    // Statuses below 5 are raised to it, while 6 and 7 stay, so a new taxi clearance can't set a
    // later stage back.
    int before, after;
  } cases[] = {{0, 5}, {4, 5}, {5, 5}, {6, 6}, {7, 7}};
  for (const Case& c : cases) {
    ATCAiAircraft a(2);
    a.status = c.before;
    // Longitudes come before latitudes in the call. The follower stores the points as floats,
    // hence the float comparisons below.
    double lons[] = {0.001, 0.002}, lats[] = {0.010, 0.020};
    a.Taxi(lons, lats, 2);
    EXPECT_EQ(a.GetStatus(), c.after) << c.before;
    const natc_class& n = flt[2].natc;
    EXPECT_EQ(n.natc_mode, natc_taxi);
    ASSERT_EQ(n.crumb_count(), 2u);
    EXPECT_FLOAT_EQ(n.crumb_lat[1], 0.020f);
    EXPECT_FLOAT_EQ(n.crumb_lon[1], 0.002f);
  }
}

TEST_F(AiAircraft, ClearancesReachTheFollower)
{
  ATCAiAircraft a(3);
  natc_class& n = flt[3].natc;
  // The follower works on the flight and vehicle it is given, so they are set to the same slot as
  // the aircraft.
  n.owner_flt = &flt[3];
  n.owner_veh = &veh[3];
  a.SetAlt(1000, 1000);
  // The clearance is in metres and the follower's target in feet: 1000 m is 3280.84 ft.
  EXPECT_NEAR(n.target_alt_ft, 3280.84f, 0.1f);
  a.SetSpeed(210, true, true);
  EXPECT_FLOAT_EQ(n.atc_speed_limit_kias, 210.0f);

  flt[3].com_freq[0] = 12335;
  a.ContactController(nullptr, 11990);
  EXPECT_EQ(flt[3].com_freq[0], 11990);
  // The old frequency moves to entry 2 and isn't lost, while transmissions go out on entry 0.
  EXPECT_EQ(flt[3].com_freq[2], 12335);
  EXPECT_EQ(a.GetTxFreq(), 11990);

  a.SetTxdrCode(4512);
  EXPECT_EQ(flt[3].transponder_code, 4512);
  EXPECT_EQ(a.GetTxdrCode(), 4512);

  // The aircraft lands the way it was set up to, whatever the controller asks.
  a.landingType = atc_low_approach;
  const vec_rwy_struct r = runway();
  a.Land(nullptr, {const_cast<vec_rwy_struct*>(&r), true}, atc_full_stop);
  EXPECT_EQ(n.natc_mode, natc_landing);
  EXPECT_EQ(n.landing_type, atc_low_approach);
  // The true in the runway pair picks end 2, stored as 1.
  EXPECT_EQ(n.landing_rwy_end, 1);
}

TEST_F(AiAircraft, ThePilotAsksTheRightControllerForWhatItsStatusCallsFor)
{
  fake_controllers ctl;
  fake_radio radio;
  ATCAiAircraft a(1);
  // Sets who hears the aircraft. The fake gives each role the frequency 12000 plus its number, so
  // the tuned value shows which controller was picked.
  ctl.listening = ctl.ctl(atc_link_role_delivery);

  a.status = atc_status_plan_filed;
  // A single frame tunes the radio, makes the request and moves the status on.
  a.do_work_per_frame();
  EXPECT_EQ(flt[1].com_freq[0], 12000 + atc_link_role_delivery);
  EXPECT_EQ(a.GetStatus(), atc_status_ifr_requested);

  // The clearance changes the status, and that is what sends the next frame to ground control and
  // not back to delivery.
  a.ClearedIFR();
  ctl.listening = ctl.ctl(atc_link_role_ground);
  a.do_work_per_frame();
  EXPECT_EQ(flt[1].com_freq[0], 12000 + atc_link_role_ground);
  EXPECT_EQ(a.GetStatus(), atc_status_taxi_requested);
  using R = fake_controllers::request;
  EXPECT_EQ(ctl.requests, (std::vector<R>{{atc_link_role_delivery, atc_req_ifr_clearance},
                                          {atc_link_role_ground, atc_req_taxi_dep}}));

  // Field in sight: the pilot says so before asking for the visual.
  a.CallFieldInSight();
  a.do_work_per_frame();
  EXPECT_EQ(a.GetStatus(), atc_status_vis_app_requested);
  // Only the sighting goes out as a pilot call here; the request for the visual goes to the
  // controller.
  EXPECT_EQ(radio.calls, (std::vector<ATCPilotCall>{atc_call_field_in_sight}));
}

TEST_F(AiAircraft, ARequestThatCannotBeMadeIsMadeAgainLater)
{
  fake_controllers ctl;
  fake_radio radio;
  ATCAiAircraft a(1);
  a.status = atc_status_plan_filed;
  // Nobody of the role about: nothing is tuned or asked.
  ctl.have_roles = false;
  // An arbitrary frequency, set so that the check below would notice any tuning.
  flt[1].com_freq[0] = 12800;
  a.do_work_per_frame();
  EXPECT_EQ(flt[1].com_freq[0], 12800);
  EXPECT_TRUE(ctl.requests.empty());
  // A busy frequency, then nobody listening, then a refusal.
  ctl.have_roles = true;
  // The next three frames each stop at a later step than the one before. The status must stay the
  // same throughout, because it alone makes the pilot ask again.
  radio.open = false;
  a.do_work_per_frame();
  radio.open = true;
  a.do_work_per_frame();
  ctl.listening = ctl.ctl(atc_link_role_delivery);
  ctl.answer = atc_req_not_applicable;
  a.do_work_per_frame();
  EXPECT_EQ(a.GetStatus(), atc_status_plan_filed);
  ctl.answer = atc_req_accepted;
  a.do_work_per_frame();
  EXPECT_EQ(a.GetStatus(), atc_status_ifr_requested);
}

TEST_F(AiAircraft, AReadbackOrACheckInTakesTheFrame)
{
  fake_controllers ctl;
  fake_radio radio;
  ctl.listening = ctl.ctl(atc_link_role_delivery);
  ATCAiAircraft a(1);
  // This status also calls for a request, so the test can see that the readback comes first and
  // uses up the frame.
  a.status = atc_status_plan_filed;
  a.pending_readback = std::make_unique<ATCPilotReadback>();
  a.do_work_per_frame();
  EXPECT_FALSE(a.HasPendingReadback());
  EXPECT_EQ(ctl.forgot_txon, 1);
  EXPECT_EQ(a.GetStatus(), atc_status_plan_filed);  // no request in that frame

  // Any request still has to wait, as a check-in that is due goes ahead of it.
  a.checkin_due = 100.0f;
  a.do_work_per_frame();
  EXPECT_EQ(radio.calls, (std::vector<ATCPilotCall>{atc_call_pilot_checkin}));
  EXPECT_EQ(a.GetStatus(), atc_status_plan_filed);
  // Cleared so that the next frame has just the readback to deal with.
  a.checkin_due = 0.0f;

  // A readback the radio refuses stays owed.
  a.pending_readback = std::make_unique<ATCPilotReadback>();
  radio.accept_readback = false;
  a.do_work_per_frame();
  EXPECT_TRUE(a.HasPendingReadback());
  // The fake counts attempts, so the refused one is included.
  EXPECT_EQ(radio.readbacks, 2);
}

TEST_F(AiAircraft, SlotZeroFlownByTheComputerIsPublishedAndEveryControllerForgetsAGoneAircraft)
{
  fake_controllers ctl;
  ATCAircraft* gone = nullptr;
  {
    ATCAiAircraft a(0);
    // Kept only to compare addresses after the aircraft is gone; it must not be dereferenced.
    gone = &a;
    EXPECT_EQ(stg.ai_flies_aircraft, 1);
  }
  // The flag follows the lifetime of the object in slot 0: set when it is created, cleared when it
  // is destroyed.
  EXPECT_EQ(stg.ai_flies_aircraft, 0);
  ASSERT_FALSE(ctl.forgotten.empty());
  EXPECT_EQ(ctl.forgotten.back(), gone);
  std::vector<ATCAircraft*> all;
  // The destructor must also take the aircraft off the common list, or later callers would get a
  // dangling pointer.
  ATCAircraft::GetAll(all);
  EXPECT_TRUE(all.empty());
}

TEST_F(AiAircraft, PerformanceFiguresComeFromTheSlotsDesign)
{
  geoid.planet = 0;
  ATCAiAircraft a(4);
  veh_class& v = veh[4];
  v.acf_Vso_kts = 100.0f;
  // 1.5 Vso braked at 2.45 m/s2: (77.17 m/s)^2 / 2 / 2.44957.
  EXPECT_NEAR(a.GetPerformanceSpec(ATCPerf_RunwayLength), 1215.5f, 1.0f);
  v.acf_m_max = 20000.0f;  // cruise estimate 5376 m
  v.acf_Vno_kts = 250.0f;
  v.acf_m_fuel_max_tot = 5000.0f;
  v.acf_num_engn = 2;
  v.engn[0].type = JET_LOB;
  v.acf_SFC_full_hi_JET = 0.0001f;
  v.acf_thrust_max_limit = 5000.0f;
  const float jet = a.GetPerformanceSpec(ATCPerf_Range);
  // The limits are wide on purpose. They check the order of magnitude, so the range formula can be
  // tuned without breaking the test.
  EXPECT_GT(jet, 1.0e6f);
  EXPECT_LT(jet, 1.0e8f);
  // An engine type of no known kind burns nothing: the flow floor makes
  // the range very long but finite.
  v.engn[0].type = 99;
  const float unknown = a.GetPerformanceSpec(ATCPerf_Range);
  EXPECT_GT(unknown, 1000.0f * jet);
  EXPECT_TRUE(std::isfinite(unknown));
  flt[4].natc.taxi_turn_radius = 35.0f;
  // The reserved entry carries the follower's taxi turn radius.
  EXPECT_EQ(a.GetPerformanceSpec(ATCPerf_Reserved), 35.0f);
  // The base's figures by operations type for the rest.
  EXPECT_EQ(a.GetPerformanceSpec(ATCPerf_MaxCruiseAlt), a.ATCAircraft::GetPerformanceSpec(ATCPerf_MaxCruiseAlt));
}

TEST_F(AiAircraft, TheUsersAircraftTransmitsOnTheSelectedRadioAndOnlyReportsClearances)
{
  ATCUserAircraft u;
  u.name = "N172ZV";
  flt[0].com_freq[0] = 11810;
  flt[0].com_freq[2] = 12190;
  const int saved = navi.audio_com_selection;
  // Selector 6 transmits on entry 0 and 7 on entry 2, the same two entries used above. Any other
  // position, such as 0, gives frequency 0.
  struct Case {
    int selector, tx;
  } cases[] = {{6, 11810}, {7, 12190}, {0, 0}};
  for (const Case& c : cases) {
    navi.audio_com_selection = c.selector;
    EXPECT_EQ(u.GetTxFreq(), c.tx) << c.selector;
  }
  // The selector is a global that other tests read, so it is put back.
  navi.audio_com_selection = saved;

  u.status = atc_status_vis_app_requested;
  // Null points are fine here, as the user's aircraft has no follower to hand them to; a clearance
  // only touches the status. It moves a taxi request on to under way but leaves a later stage
  // alone.
  u.Taxi(nullptr, nullptr, 0);
  EXPECT_EQ(u.GetStatus(), atc_status_vis_app_requested);
  u.status = atc_status_taxi_requested;
  u.Taxi(nullptr, nullptr, 0);
  EXPECT_EQ(u.GetStatus(), atc_status_under_way);
  flt[0].transponder_code = 2000;
  u.SetTxdrCode(4512);  // the transponder is the user's to set
  EXPECT_EQ(flt[0].transponder_code, 2000);
  u.CallFieldInSight();
  EXPECT_EQ(u.GetStatus(), atc_status_field_in_sight);
  EXPECT_FALSE(u.WantCancelIFR());
  EXPECT_EQ(u.GetLogName(), "p0(N172ZV)");
  EXPECT_EQ(u.GetLdgPtDist(), 3.0f);
}

}  // namespace
