// The controller core and the pilot's side of it: ownership and its
// tasks, transmissions with readback, the task loop, requests through the
// pilot's menu, and filing flight plans.
#include <gtest/gtest.h>

#include <map>

#include "atc/atc_audio.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db_link.h"
#include "atc/atc_globals.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_init.h"
#include "atc/atc_per_frame.h"
#include "atc/atc_pilot_menu.h"
#include "atc/atc_radio.h"
#include "atc/atc_radio_channel.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "tiles/ren_debug.h"

namespace {

// Records what goes on the air; a frequency may be made busy, and like the
// user's radio it may refuse a controller the user is not tuned to.
struct recording_radio : ATCRadioChannel {
  // One entry for each accepted transmission, as "facility: phrases", in the order they went out.
  // A refused one leaves no entry, so the size counts what was actually heard.
  std::vector<std::string> said;
  std::set<std::uint16_t> busy;
  bool users_freq_only = false;
  // Member initialisers run before the constructor body, so this holds the channel that was in
  // place before the global is pointed at this object.
  ATCRadioChannel* saved = gATCRadioChannel;
  recording_radio() { gATCRadioChannel = this; }
  ~recording_radio() override { gATCRadioChannel = saved; }
  bool Transmit(ATCController* from, const ATCTxon& txon, float* duration) override
  {
    // A refusal returns before the text is recorded and before duration is written. gP0Aircraft is
    // dereferenced here, so it must be set whenever users_freq_only is on.
    if (users_freq_only && from->GetPrimaryFreq() != gP0Aircraft->GetTxFreq()) return false;
    // Every accepted transmission lasts 3 s, and the tests' expected times build on it: one sent
    // at t = 100 ends at 103.
    said.push_back(from->GetFacilityId() + ": " + txon.Text());
    *duration = 3.0f;
    return true;
  }
  bool IsFreqOpen(std::uint16_t f, float) override { return busy.count(f) == 0; }
};

// The tasks queued on a controller, by name and first run, in queue order.
std::vector<std::pair<std::string, float>> queued(ATCController* c)
{
  std::vector<std::pair<std::string, float>> out;
  ATCTaskQueue& q = c->GetTasks();
  // A finished task can still sit in the queue, only marked, so marked ones are skipped to list
  // what will still run.
  for (auto it = q.Begin(); it != q.End(); ++it)
    if (!q.IsMarkedForDeletion(*it)) out.push_back({(*it)->name, (*it)->nextRunTime});
  return out;
}

// Counts its runs in the test's variable, which outlives the task.
struct scripted_task : ATCVerbalTask {
  // One return value for each run, used in order. The list must be at least as long as the number
  // of runs the test causes, because RunTask indexes it without a check.
  std::vector<float> answers;
  int& runs;
  bool radio = false;
  scripted_task(ATCController* c, std::vector<float> a, int& runs_, bool needs_radio)
      : ATCVerbalTask(c, 0.0f, "scripted"), answers(std::move(a)), runs(runs_), radio(needs_radio)
  {
  }
  // A positive answer is the delay to the next run, a negative one ends the task. With {5, -1}, a
  // first run at t = 100 leads to a second at 105, after which the queue deletes the task.
  float RunTask() override { return answers[static_cast<std::size_t>(runs++)]; }
  bool RequiresAircraft(ATCAircraft*) override { return false; }
  ATCAircraft* GetAircraft() override { return nullptr; }
  bool ReadyToRun() override { return true; }
  bool RequiresRadio() override { return radio; }
  int GetTaskPriority() const override { return 0; }
  float RadioSilenceRequired() override { return 0.0f; }
};

// The base is built first, so the registry exists before any controller is added, and it is
// destroyed last, after radio and acf are gone.
struct controller_fixture : atc_fixture {
  recording_radio radio;
  test_aircraft acf;
  // A null icao makes a controller without an airport, stored as index -1. The returned pointer
  // belongs to the registry and must not be deleted by the test.
  ATCController* add(int role, const char* icao, std::vector<std::uint16_t> freqs, const char* facility)
  {
    vec_atc_struct d;
    d.role = static_cast<ATCControllerRole>(role);
    d.airport_index = icao != nullptr ? ATCUtilsGetAptByIcao(icao, nullptr) : -1;
    d.frequencies = freqs;
    // The box spans two degrees each way around KAAA at (-120, 45). KBBB at -118 lies outside it.
    d.west = -121.0f;
    d.east = -119.0f;
    d.south = 44.0f;
    d.north = 46.0f;
    vec_atc.push_back(d);
    // The controller is created from an index into vec_atc, so the entry has to be pushed first.
    // It is then picked up as the last element of gControllers.
    gControllerDb->CreateAutoGenController(static_cast<int>(vec_atc.size() - 1));
    gControllers.back()->SetFacilityId(facility);
    return gControllers.back();
  }
  controller_fixture()
  {
    // The expected times count from this clock: 110 is a task due in 10 s, 120 a check-in due in
    // 20 s.
    xtim.total_running_time = 100.0f;
    // The row with code 56 supplies the 12040 that the departure test expects as its departure
    // frequency.
    add_airport(make_airport("KAAA", -120.0, 45.0, apt_type_land, {{52, 12800}, {53, 12190}, {54, 11930}, {56, 12040}}));
    add_airport(make_airport("KBBB", -118.0, 45.0, apt_type_land, {{54, 12000}}));
    acf.pos = {-120.0, 45.0, 0.0};
    acf.on_ground = true;
    gUsersAircraft = gP0Aircraft = &acf;
  }
  // The controllers are torn down here, while acf and radio are still alive, because members are
  // destroyed before the base destructor runs. The base calls DeInitialize a second time, so it
  // has to tolerate that.
  ~controller_fixture()
  {
    gControllerDb->DeInitialize();
    gUsersAircraft = gP0Aircraft = nullptr;
  }
  // Work is done before the clock moves, so the first frame runs at the current time. From t =
  // 100, frames(1) works at 100 and leaves 101; frames(4) then covers 101 to 104.
  void frames(int n)
  {
    for (int i = 0; i < n; ++i) {
      gControllerDb->DoWorkForAllControllers();
      xtim.total_running_time += 1.0f;
    }
  }
};

TEST(AtcController, ownership_queues_the_tasks_of_the_role)
{
  controller_fixture f;
  ATCController* twr = f.add(atc_ControllerRole_Twr, "KAAA", {11930}, "TWR");
  ATCController* ctr = f.add(atc_ControllerRole_Ctr, nullptr, {12500}, "ZSE");
  ASSERT_EQ(queued(twr).size(), 2u);
  EXPECT_EQ(queued(twr)[0].first, "CheckDepartureConflicts") << "the tower watches its runways from the start";
  EXPECT_EQ(queued(twr)[1].first, "CheckArrivalConflicts");

  // Only the course check is due at once, at 100; the other four wait 10 s.
  ctr->AcceptOwnership(&f.acf);
  const std::vector<std::pair<std::string, float>> want = {{"CheckForInAirHandoffTask", 110.0f},
                                                           {"CheckBasicCompliance", 110.0f},
                                                           {"CheckSquawkCodeNag", 110.0f},
                                                           {"InspectCourseProgressTask", 100.0f},
                                                           {"CheckForContactNag", 110.0f}};
  EXPECT_EQ(queued(ctr), want);
  twr->AcceptOwnership(&f.acf);
  EXPECT_EQ(queued(twr).size(), 4u) << "course progress, and the contact nag of the user's aircraft";

  // A hand-off: the next controller owns it, the pilot hears whom to call
  // and tunes there, and a check-in is due in 20 s.
  twr->DropAircraft(&f.acf);
  // Called on the present owner with the receiver as argument. Tower dropped the aircraft just
  // before, so its ownership afterwards can only come from this transfer.
  ctr->TransferOwnership(&f.acf, twr);
  EXPECT_TRUE(twr->IsOurAircraft(&f.acf));
  EXPECT_FALSE(ctr->IsOurAircraft(&f.acf));
  ASSERT_EQ(f.radio.said.size(), 1u);
  EXPECT_EQ(f.radio.said[0], "ZSE: .contact(TWR|3|11930)");
  EXPECT_EQ(f.acf.GetTxFreq(), 11930);
  EXPECT_FLOAT_EQ(f.acf.checkin_due, 120.0f);
  EXPECT_EQ(queued(ctr).back(), (std::pair<std::string, float>{"CheckForReadbackNag", 123.0f}))
      << "the nag waits out the 3 s transmission and 20 s more";
  // The last transmission is kept for each aircraft until it is read back; ReadbackCmd removes the
  // entry.
  EXPECT_EQ(ctr->GetLastTxons().count(&f.acf), 1u);
  EXPECT_TRUE(f.acf.ReadbackCmd());
  EXPECT_EQ(ctr->GetLastTxons().count(&f.acf), 0u);
}

TEST(AtcController, the_task_loop_reschedules_deletes_and_waits_for_the_radio)
{
  controller_fixture f;
  ATCController* gnd = f.add(atc_ControllerRole_Gnd, "KAAA", {12190}, "GND");
  int again = 0, radio = 0;
  gnd->AddTask(new scripted_task(gnd, {5.0f, -1.0f}, again, false));
  gnd->AddTask(new scripted_task(gnd, {-1.0f}, radio, true));
  f.radio.busy.insert(12190);
  f.frames(1);  // t = 100
  EXPECT_EQ(again, 1);
  EXPECT_EQ(radio, 0) << "its frequency is busy";
  // These frames end before the 5 s delay is over, so the first task must not run again.
  f.frames(4);  // up to t = 104
  EXPECT_EQ(again, 1);
  f.radio.busy.clear();
  f.frames(1);  // t = 105
  EXPECT_EQ(again, 2);
  // The radio counter is not checked again: an empty queue already shows that the waiting task ran
  // once its frequency was free, as its only answer is -1.
  EXPECT_TRUE(gnd->GetTasks().IsEmpty()) << "both finished and were deleted";
}

TEST(AtcController, a_departure_asks_through_the_menu_and_is_handed_on)
{
  controller_fixture f;
  ATCController* del = f.add(atc_ControllerRole_Del, "KAAA", {12800}, "DEL");
  ATCController* gnd = f.add(atc_ControllerRole_Gnd, "KAAA", {12190}, "GND");
  f.add(atc_ControllerRole_Twr, "KAAA", {11930}, "TWR");
  f.acf.departure_apt = "KAAA";
  f.acf.destination_apt = "KBBB";
  f.acf.filed_cruise_alt_ft = 9000;
  f.acf.route_text = "V4";

  std::vector<ATCPilotMenuItem> items;
  // Each call refills the shared items vector and returns just the command numbers, so the menu
  // can be compared as a plain list, order included.
  auto commands = [&] {
    ATCGetPilotMenu(atc_menu_root, items);
    std::vector<int> c;
    for (const ATCPilotMenuItem& i : items) c.push_back(i.command);
    return c;
  };
  EXPECT_EQ(commands(), (std::vector<int>{atc_menu_file_flight_plan, atc_menu_sub_menu})) << "nobody listens";
  EXPECT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance)) << "handled, though nobody listens";
  EXPECT_TRUE(f.radio.said.empty());

  // Ground hears the request for a clearance; delivery at the nearest
  // airport is the one that gives it.
  f.acf.tx_freq = 12190;
  ATCController* redirect = nullptr;
  // With true as the last argument the request is only probed: nothing goes on the air, which the
  // count of one transmission below relies on. The later taxi call passes false and does produce a
  // hand-off message.
  EXPECT_EQ(gnd->RequestIFRClearance(&f.acf, &redirect, true), atc_request_ok);
  EXPECT_EQ(redirect, del);
  f.acf.tx_freq = 12800;
  EXPECT_EQ(commands(), (std::vector<int>{atc_menu_file_flight_plan, atc_menu_request_clearance, atc_menu_sub_menu}));
  EXPECT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
  EXPECT_EQ(f.acf.status, atc_status_ifr_requested);
  f.frames(1);
  ASSERT_EQ(f.radio.said.size(), 1u);
  // rfind with position 0 tests for a prefix, since the squawk code that follows is not fixed by
  // the test.
  EXPECT_EQ(f.radio.said[0].rfind("DEL: .clrIFR(KBBB|V4|9000) .sqwk(", 0), 0u) << f.radio.said[0];
  EXPECT_EQ(f.acf.cleared_ifr, 1);
  EXPECT_EQ(f.acf.dep_freq, 12040) << "the airport's departure frequency, with no radar above it";
  EXPECT_EQ(commands().front(), atc_menu_readback);
  EXPECT_TRUE(ATCDoPilotMenuCmd(atc_menu_readback));
  EXPECT_FALSE(f.acf.HasPendingReadback());

  // Taxi asked of delivery: the pilot is sent to ground and asks again.
  f.acf.status = atc_status_cleared_ifr;
  EXPECT_EQ(del->RequestTaxiDep(&f.acf, &redirect, false), atc_request_wrong_controller);
  EXPECT_EQ(redirect, gnd);
  f.frames(1);
  EXPECT_EQ(f.radio.said.back(), "DEL: .contact(GND|2|12190)");
  f.acf.tx_freq = 12190;  // the pilot tunes as told
  EXPECT_TRUE(ATCDoPilotMenuCmd(atc_menu_request_taxi));
  f.frames(1);
  // back() is still delivery's earlier message, so ground has added nothing of its own, although
  // it now owns the aircraft.
  EXPECT_EQ(f.radio.said.back(), "DEL: .contact(GND|2|12190)") << "no route to the runway, so no taxi instruction";
  EXPECT_TRUE(gnd->IsOurAircraft(&f.acf));
}

// Tower clears the user while he is still on ground's frequency after the
// hand-off: the radio refuses the words, but tower has acted on them, so
// they are said once he is on tower's. Words to other traffic that the user
// could not hear are not said again.
TEST(AtcController, words_the_radio_refuses_the_user_are_said_once_he_is_on_the_frequency)
{
  controller_fixture f;
  f.radio.users_freq_only = true;
  ATCController* twr = f.add(atc_ControllerRole_Twr, "KAAA", {11930}, "TWR");
  test_aircraft other;
  other.pos = f.acf.pos;
  f.acf.tx_freq = 12190;
  ATCTxon to_user(twr, &f.acf);
  to_user.ClearedTakeoff("34R");
  twr->CreateTxon(&f.acf, to_user);
  ATCTxon to_other(twr, &other);
  to_other.ClearedTakeoff("16L");
  twr->CreateTxon(&other, to_other);
  // Three frames give the tower several chances to send. Each is refused, and no readback is owed
  // for words that were not heard.
  f.frames(3);
  EXPECT_TRUE(f.radio.said.empty());
  EXPECT_FALSE(f.acf.HasPendingReadback());

  f.acf.tx_freq = 11930;
  f.frames(3);
  // Exactly one entry after three more frames: the user's clearance is not repeated once sent, and
  // the words to the other aircraft are not sent late.
  ASSERT_EQ(f.radio.said.size(), 1u);
  EXPECT_EQ(f.radio.said[0], "TWR: .clrTO(34R)");
  EXPECT_TRUE(f.acf.HasPendingReadback()) << "the clearance is owed a readback once it was heard";
  EXPECT_EQ(f.acf.readback_freq, 11930);
  EXPECT_FALSE(other.HasPendingReadback());
}

// The traffic's calls through the registry's link: a phrase text becomes
// one transmission that is owed a readback, and the controller repeats
// its last one on request.
TEST(AtcControllerLink, phrase_texts_go_on_the_air_and_are_repeated)
{
  controller_fixture f;
  ATCController* gnd = f.add(atc_ControllerRole_Gnd, "KAAA", {12190}, "GND");
  ATCControllerLink& link = ATCControllerDbLink();
  EXPECT_EQ(gATCControllerLink, &link);
  EXPECT_EQ(link.GetFirstFreq(gnd), 12190);
  EXPECT_EQ(link.GetRole(gnd), atc_link_role_ground);
  // -1 means there is nothing to repeat; otherwise the result is the length of the repeated
  // transmission, 3 s with this radio.
  EXPECT_FLOAT_EQ(link.RepeatLastTxon(gnd, &f.acf), -1.0f) << "nothing said yet";

  link.CreateTxon(gnd, &f.acf, "", true);
  EXPECT_TRUE(f.radio.said.empty()) << "an empty transmission is never sent";
  link.CreateTxon(gnd, &f.acf, ".altim(KAAA|2992).fly(1.5)", true);
  ASSERT_EQ(f.radio.said.size(), 1u);
  // The text is split at dots outside brackets and joined again with a space, so 1.5 stays whole
  // while .fly starts a new phrase.
  EXPECT_EQ(f.radio.said[0], "GND: .altim(KAAA|2992) .fly(1.5)") << "a dot inside brackets stays in its phrase";
  EXPECT_TRUE(f.acf.HasPendingReadback());
  EXPECT_EQ(f.acf.readback_freq, 12190);

  EXPECT_FLOAT_EQ(link.RepeatLastTxon(gnd, &f.acf), 3.0f);
  ASSERT_EQ(f.radio.said.size(), 2u);
  EXPECT_EQ(f.radio.said[1], f.radio.said[0]);
  EXPECT_TRUE(f.acf.ReadbackCmd());
  EXPECT_EQ(f.radio.said.size(), 3u) << "the pilot reads back on the same channel";
  EXPECT_FLOAT_EQ(link.RepeatLastTxon(gnd, &f.acf), -1.0f) << "read back: nothing left to repeat";
}

TEST(AtcController, a_flow_change_holds_departures_at_the_gate_once)
{
  controller_fixture f;
  ATCController* del = f.add(atc_ControllerRole_Del, "KAAA", {12800}, "DEL");
  del->GetCab()->SetCabState(atc_CabState_DrainDepartures);
  f.acf.departure_apt = "KAAA";
  del->HandleClearanceRequest(&f.acf);
  del->HandleClearanceRequest(&f.acf);
  // No frame is run in this test, so the hold goes out within the request itself. The second
  // request adds nothing.
  EXPECT_EQ(f.radio.said, (std::vector<std::string>{"DEL: .gateHold()"}));
  EXPECT_EQ(f.acf.cleared_ifr, 0);
}

TEST(AtcPilotMenu, lists_and_commands_outside_the_requests)
{
  // The list starts with a dummy item so that an empty result proves the call cleared it. This
  // part must come before the fixture, which creates the registry.
  std::vector<ATCPilotMenuItem> items{{1, nullptr, false}};
  ATCGetPilotMenu(atc_menu_root, items);
  EXPECT_TRUE(items.empty()) << "before ATC starts";
  for (int cmd = 0; cmd <= 10; ++cmd) EXPECT_FALSE(ATCDoPilotMenuCmd(cmd)) << cmd;

  controller_fixture f;
  ATCGetPilotMenu(atc_menu_request_clearance, items);
  EXPECT_TRUE(items.empty());
  ATCGetPilotMenu(atc_menu_sub_menu, items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_STREQ(items[0].text, "menu item a");
  EXPECT_FALSE(ATCDoPilotMenuCmd(atc_menu_item_a));
  EXPECT_EQ(ATCGetMenuCmdInfo(atc_menu_cancel_ifr, &f.acf, nullptr, "", false), 0) << "unchecked";
  EXPECT_NE(ATCGetMenuCmdInfo(atc_menu_cancel_ifr, &f.acf, nullptr, "", true), 0);
}

TEST(AtcFlightPlan, filing_keeps_the_route_words_and_logs_the_plan)
{
  controller_fixture f;
  struct route_case {
    const char* text;
    const char* stored;
  } cases[] = {{"SEA-V4/YKM", "SEA V4 YKM"}, {"J5..BTG  _ x", "J5 BTG x"}, {"", "SEA V4 YKM"}, {" ./-_", "SEA V4 YKM"}};
  f.acf.route_text.clear();
  for (const route_case& c : cases) {
    // The previous case left another route, so it is reset by hand. The last case, made only of
    // separators, then relies on this same route being kept.
    if (std::string(c.text).empty()) f.acf.route_text = "SEA V4 YKM";
    // A null aircraft stands for the user's, which is why f.acf changes.
    ATCFileFlightPlan(nullptr, atc_flight_ifr, "KAAA", "KBBB", 9000.7f, c.text);
    EXPECT_EQ(f.acf.route_text, c.stored) << c.text;
  }
  // The fraction of 9000.7 is cut off when stored, while the log below prints the float as given.
  EXPECT_EQ(f.acf.filed_cruise_alt_ft, 9000);
  EXPECT_EQ(f.acf.flight_type, atc_flight_ifr);
  // The log shows the route as typed, not as stored, so only the first case matches.
  EXPECT_EQ(f.debug_lines("I/ATC: acf FP filed - KAAA to KBBB at 9000.700195 via SEA-V4/YKM, type=2"), 1);
  ATCFileFlightPlan(&f.acf, atc_flight_vfr, "", "KBBB", 5500.0f, "DCT");
  EXPECT_EQ(f.debug_lines("acf Popup FP filed to KBBB at 5500.000000 via DCT, type=1"), 1);
  EXPECT_TRUE(f.acf.departure_apt.empty());
}

TEST(AtcLifecycle, start_and_shut_down_on_earth)
{
  geoid.planet = 0;
  ASSERT_TRUE(ATCInitialize());
  EXPECT_NE(gControllerDb, nullptr);
  EXPECT_NE(gUsersAircraft, nullptr);
  EXPECT_EQ(gP0Aircraft, gUsersAircraft);
  EXPECT_TRUE(gIsATCInited);
  EXPECT_NE(dynamic_cast<ATCUserAircraft*>(gUsersAircraft), nullptr);
  // The controllers are heard on the speech radio; the traffic reaches
  // them through the registry.
  EXPECT_NE(gAudio, nullptr);
  EXPECT_NE(gRadio, nullptr);
  EXPECT_EQ(gATCRadioChannel, &ATCSpeechRadioChannel());
  EXPECT_EQ(gATCControllerLink, &ATCControllerDbLink());
  ATCPreloadControllers();
  ATCDoWorkPerFrame();
  EXPECT_TRUE(ATCShutdown());
  EXPECT_EQ(gControllerDb, nullptr);
  EXPECT_EQ(gUsersAircraft, nullptr);
  EXPECT_EQ(gAudio, nullptr);
  EXPECT_EQ(gRadio, nullptr);
  // Shutdown falls back to the logging channel instead of leaving a null pointer.
  EXPECT_EQ(gATCRadioChannel, &ATCLoggingRadioChannel());
  EXPECT_EQ(gATCControllerLink, nullptr);
  EXPECT_FALSE(gIsATCInited);
  EXPECT_FALSE(ATCDoPilotMenuCmd(atc_menu_request_clearance));
}

TEST(AtcLifecycle, on_mars_nothing_starts)
{
  const std::int32_t planet = geoid.planet;
  geoid.planet = 1;
  // EXPECT rather than ASSERT, so a failure still reaches the line that restores the planet for
  // later tests.
  EXPECT_FALSE(ATCInitialize());
  EXPECT_EQ(gControllerDb, nullptr);
  EXPECT_EQ(gUsersAircraft, nullptr);
  ATCPreloadControllers();
  geoid.planet = planet;
}

}  // namespace

namespace {

TEST(AtcControllerDebug, airspace_and_boxes_as_debug_lines)
{
  controller_fixture f;
  REN_debug marks;
  REN_debug* saved = g_ren_debug;
  g_ren_debug = &marks;
  ATCController* app = f.add(atc_ControllerRole_Tracon, nullptr, {11950}, "APP");
  app->DrawDebugAirspace();
  // Each line takes 12 floats: two ends with three for position and three for colour. Index 3 is
  // therefore the first end's red and index 5 its blue.
  EXPECT_EQ(marks.temp_lines.size(), 4u * 12u) << "the closed box, yellow";
  EXPECT_EQ(marks.temp_lines[3], 1.0f);
  EXPECT_EQ(marks.temp_lines[5], 0.0f);
  marks.temp_lines.clear();
  // On this frequency the controller's own call draws nothing, yet DrawLivingControllers still
  // draws its box.
  app->Frequencies() = {12335};
  app->DrawDebugAirspace();
  EXPECT_TRUE(marks.temp_lines.empty());
  gControllerDb->DrawLivingControllers();
  EXPECT_EQ(marks.temp_lines.size(), 4u * 12u);
  g_ren_debug = saved;
}

}  // namespace

namespace {

TEST(AtcController, field_in_sight_on_visual_vectors_clears_the_visual_approach)
{
  controller_fixture f;
  ATCController* app = f.add(atc_ControllerRole_Tracon, nullptr, {11950}, "APP");
  // The route below keeps a pointer to this runway, so no airport may be added to vec_apt after
  // this.
  vec_rwy_struct& rwy = vec_apt[0].runways.front();
  std::snprintf(rwy.end1_id, sizeof rwy.end1_id, "36");
  f.acf.on_ground = false;
  f.acf.kias = 160.0f;
  f.acf.pos = {-120.0, 44.8, 900.0};
  f.acf.tx_freq = 11950;
  f.acf.status = atc_status_field_in_sight;
  // Four points make three segments: the visual vector, a leg to the field, and the landing
  // segment from 44.99 to 45.01 across the runway's centre at 45.
  f.acf.route.InsertBack({{-120.0, 44.8}, {-120.0, 44.9}, {-120.0, 44.99}, {-120.0, 45.01}});
  ATCFlightSegment* vec = f.acf.route.GetStart()->GetNextSeg();
  vec->type = ATCSeg_Vector;
  vec->vec_subtype = ATCVec_Visual;
  ATCFlightSegment* landing = vec->GetNextSeg()->GetNextSeg();
  landing->type = ATCSeg_Runway;
  landing->rwy_subtype = ATCRwy_Landing;
  landing->runway = {&rwy, false};
  app->AcceptOwnership(&f.acf);

  ASSERT_TRUE(ATCDoPilotMenuCmd(atc_menu_field_in_sight));
  f.frames(1);
  EXPECT_EQ(f.radio.said.back(), "APP: .clearVisApp(36)");
  // The route has been rebuilt by now, so its first segment is fetched afresh instead of reusing
  // vec.
  ATCFlightSegment* first = f.acf.route.GetStart()->GetNextSeg();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rwy_subtype, ATCRwy_Before) << "the leg from here to the landing runway";
  EXPECT_EQ(first->GetNextSeg()->rwy_subtype, ATCRwy_Landing);
}

}  // namespace
