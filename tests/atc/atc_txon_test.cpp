// Transmissions: their set-up for each kind, the phrase calls they append
// and the readback made from a controller's transmission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/atc_controller.h"
#include "atc/atc_globals.h"
#include "atc/atc_txon.h"
#include "atc_test_aircraft.h"

namespace {

// Builds transmissions between two aircraft and a tower and compares the text they hold. The
// constructor fills the kind, voice and the speaker, addressee and background calls from its two
// parties. Phrase methods then append to mPhrases in the order they are called, and
// MakeAcfResponse turns a controller's transmission into the aircraft's readback.
class atc_txon : public ::testing::Test {
 protected:
  void SetUp() override
  {
    user.callsign = "N123AB";
    user.ops = atc_ops_props;
    gP0Aircraft = &user;
    traffic.callsign = "DAL42";
    traffic.ops = atc_ops_heavy;
    tower.SetRole(atc_ControllerRole_Twr);
  }
  // The user aircraft dies with the fixture, so the global must let go of it before the next test.
  void TearDown() override { gP0Aircraft = nullptr; }
  test_aircraft user, traffic;
  ATCController tower{0};
};

TEST_F(atc_txon, the_three_kinds_name_speaker_and_addressee)
{
  const ATCTxon req(&user, &tower);
  EXPECT_EQ(req.mKind, 2);
  EXPECT_EQ(req.mVoice, &user.voice);
  EXPECT_EQ(req.mSpeakerCall, ".callsign(N123AB)");
  EXPECT_EQ(req.mAddresseeCall, ".atcRole(3)");
  EXPECT_EQ(req.mBgCall, ".bgProp()");
  EXPECT_TRUE(req.mIsUser);

  ATCTxon clr(&tower, &traffic);
  EXPECT_EQ(clr.mKind, 1);
  EXPECT_EQ(clr.mVoice, &tower.Voice());
  EXPECT_EQ(clr.mAddresseeCall, ".callsign(DAL42)");
  EXPECT_EQ(clr.mSpeakerCall, "");
  EXPECT_EQ(clr.mBgCall, ".bgWave()");
  EXPECT_FALSE(clr.mIsUser);
  // The third argument makes the controller name itself; without it the speaker call stays empty,
  // as for clr.
  EXPECT_EQ(ATCTxon(&tower, &traffic, true).mSpeakerCall, ".atcRole(3)");

  clr.ClearedLand("34L");
  clr.ContactController("Seattle", 2, 12190);
  // In the readback the aircraft becomes the speaker, with its own voice and background, addresses
  // nobody and repeats both phrases unchanged.
  const ATCTxon rb = clr.MakeAcfResponse(&traffic);
  EXPECT_EQ(rb.mKind, 3);
  EXPECT_EQ(rb.mVoice, &traffic.voice);
  EXPECT_EQ(rb.mSpeakerCall, ".callsign(DAL42)");
  EXPECT_EQ(rb.mAddresseeCall, "");
  EXPECT_EQ(rb.mBgCall, ".bgJet()");
  EXPECT_EQ(rb.mPhrases, clr.mPhrases);
}

// With no callsign the whole call is dropped, rather than leaving .callsign() with nothing between
// its brackets.
TEST_F(atc_txon, an_empty_callsign_leaves_its_call_empty)
{
  user.callsign.clear();
  EXPECT_EQ(ATCTxon(&user, &tower).mSpeakerCall, "");
  const ATCTxon clr(&tower, &user);
  EXPECT_EQ(clr.mAddresseeCall, "");
  EXPECT_EQ(clr.MakeAcfResponse(&user).mSpeakerCall, "");
}

TEST_F(atc_txon, background_by_operations_type)
{
  // The last row sets two types at once and gets no call, so the value is matched as a whole and
  // not bit by bit.
  const struct {
    std::int32_t ops;
    const char* call;
  } rows[] = {{atc_ops_heavy, ".bgJet()"}, {atc_ops_jets, ".bgJet()"},   {atc_ops_turboprops, ".bgTurbo()"},
              {atc_ops_props, ".bgProp()"}, {atc_ops_helos, ".bgHelo()"}, {0, ""},
              {atc_ops_jets | atc_ops_props, ""}};
  for (const auto& r : rows) {
    traffic.ops = r.ops;
    EXPECT_EQ(ATCTxon::GetBgWaveAlias(&traffic), r.call) << r.ops;
  }
}

TEST_F(atc_txon, phrase_calls_are_formatted_as_written)
{
  ATCTxon t(&tower, &traffic);
  t.GateHold();
  t.Squawk(0);
  t.FlyHdg(5.5f);
  t.DescNowAltCrossBetweenAlt(11000, "HOBBS", 9000, 10000);
  // The arguments are fix, then altitude, but the call carries the altitude first: 7000|HOBBS.
  t.DescNowCross("HOBBS", 7000);
  t.ClearedIFR("KSEA", "SEA J5 HOBBS", 35000);
  t.TaxiRwy("34L", "A B");
  t.MaintainBlockCrossBetweenAlt(1, 2, "FIX", 3, 4);
  t.IssueAltimeter("KBFI", 2992);
  t.IssueAltimeter(3001);
  t.NumTest(1, 2, 3);
  const std::vector<std::string> want = {
      ".gateHold()",
      ".sqwk(0)",
      ".flyHdg(5.500000)",
      ".descNowAltCrossBetweenAlt(11000|HOBBS|9000)",
      ".descNowCross(7000|HOBBS)",
      ".clrIFR(KSEA|SEA J5 HOBBS|35000)",
      ".taxiRwy(34L|A B)",
      ".maintainBlockCrossBetweenAlt(1|2|FIX|3|4)",
      ".altimeterICAO(KBFI|2992)",
      ".altimeter(3001)",
      ".numTest(1|2|3)",
  };
  EXPECT_EQ(t.mPhrases, want);
}

TEST_F(atc_txon, a_copy_has_a_phrase_list_of_its_own)
{
  ATCTxon a(&tower, &traffic);
  a.ClearedTakeoff("16R");
  ATCTxon b(a);
  b.Speed(250);
  EXPECT_EQ(a.mPhrases, std::vector<std::string>{".clrTO(16R)"});
  EXPECT_EQ(b.mPhrases.size(), 2u);
}

}  // namespace
