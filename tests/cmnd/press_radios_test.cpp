// Radio tuning at the band edges, swaps, the transponder code and mode, and
// the RMI and audio selectors.
#include <string>

#include "avionics_fixture.h"
#include "cmnd/press_radios.h"

namespace {

// Presses radio, transponder and selector commands by path and compares the global state in flt
// and navi with expected values. The accessors return references into that state, so a table row
// can seed a field, press a command and read the same field back. Loops over commands call reset
// before they seed, which keeps one row from leaking into the next. Where ownership matters a test
// moves the focus first: the COM swap stays with flt[0], while transponder mode and code follow
// fp.
class press_radios : public avionics_fixture {};

using int_ref = int& (*)();

// COM and NAV frequencies are whole hundredths of a megahertz, so 118.00 MHz is 11800. Each radio
// takes two neighbouring entries, active before standby.
int& com1() { return flt[0].com_freq[0]; }
int& com1_stby() { return flt[0].com_freq[1]; }
int& com2() { return flt[0].com_freq[2]; }
int& com2_stby() { return flt[0].com_freq[3]; }
int& nav1() { return navi.nav_freq[0]; }
int& nav1_stby() { return navi.nav_freq[1]; }
int& nav2() { return navi.nav_freq[2]; }
int& nav2_stby() { return navi.nav_freq[3]; }
int& adf1() { return navi.adf_freq[0]; }
int& adf2() { return navi.adf_freq[2]; }
int& adf2_stby() { return navi.adf_freq[3]; }
// Leading zeros vanish in this form: code 0200 is held as 200.
int& squawk() { return flt[0].transponder_code; }

// A coarse step wraps the whole megahertz and keeps the channel, so 13697 up gives 11897. COM
// channels drop the third decimal, which is why 118.025 appears as 11802. On NAV, 11397 fine up
// makes 97 + 5 = 102, which loses its hundred and rounds down to 11300. For the ADF, 1230 ones
// down first loses the 1, then 0 steps back to 9 without a borrow, giving 239.
TEST_F(press_radios, Tuning)
{
  const struct {
    const char* path;
    // A function instead of a stored value, so the same field can be both written and read through
    // the row.
    int_ref freq;
    int before;
    int after;
  } cases[] = {
      // COM: 118.00 to 136.99 MHz, 25 kHz channels, no carry from the fine knob.
      {"sim/radios/actv_com1_coarse_down", com1, 11800, 13600},
      {"sim/radios/actv_com1_coarse_up", com1, 13697, 11897},
      {"sim/radios/stby_com1_coarse_up", com1_stby, 13600, 11800},
      {"sim/radios/stby_com2_coarse_up", com2_stby, 11803, 11902},  // off the raster
      {"sim/radios/actv_com2_coarse_down", com2, 12508, 12407},
      {"sim/radios/actv_com1_fine_up", com1, 11897, 11800},
      {"sim/radios/actv_com1_fine_up", com1, 11800, 11802},
      {"sim/radios/actv_com1_fine_up", com1, 11802, 11805},
      {"sim/radios/actv_com1_fine_up", com1, 11805, 11807},
      {"sim/radios/actv_com1_fine_up", com1, 11807, 11810},
      {"sim/radios/actv_com2_fine_down", com2, 11800, 11897},
      {"sim/radios/actv_com2_fine_down", com2, 11897, 11895},
      {"sim/radios/actv_com2_fine_down", com2, 11895, 11892},
      {"sim/radios/stby_com1_fine_down", com1_stby, 13692, 13690},
      // NAV: 108.00 to 117.95 MHz, 50 kHz channels.
      {"sim/radios/actv_nav1_coarse_up", nav1, 11795, 10895},
      {"sim/radios/actv_nav1_coarse_down", nav1, 10800, 11700},
      {"sim/radios/actv_nav1_coarse_up", nav1, 10898, 10900},  // .98 rounds to .00, no carry
      {"sim/radios/stby_nav1_coarse_up", nav1_stby, 11012, 11110},
      {"sim/radios/stby_nav2_fine_up", nav2_stby, 10895, 10800},
      {"sim/radios/actv_nav2_fine_down", nav2, 10812, 10805},  // 7 rounds to 5
      {"sim/radios/actv_nav2_fine_down", nav2, 10800, 10895},
      {"sim/radios/stby_nav1_fine_up", nav1_stby, 11397, 11300},
      // ADF: one decimal digit, no carry, the thousands digit dropped.
      {"sim/radios/actv_adf1_hundreds_up", adf1, 950, 50},
      {"sim/radios/actv_adf1_tens_down", adf1, 305, 395},
      {"sim/radios/stby_adf2_ones_down", adf2_stby, 1230, 239},
      {"sim/radios/actv_adf2_tens_up", adf2, 390, 300},
      {"sim/radios/actv_adf2_hundreds_down", adf2, 100, 0},
      {"sim/radios/actv_adf2_hundreds_up", adf2, 1999, 99},
      // Transponder: octal digits held as a decimal number.
      {"sim/transponder/transponder_ones_up", squawk, 1277, 1270},
      {"sim/transponder/transponder_thousands_down", squawk, 200, 7200},
      {"sim/transponder/transponder_hundreds_up", squawk, 1777, 1077},
      {"sim/transponder/transponder_tens_down", squawk, 12345, 2335},
      {"sim/transponder/transponder_thousands_up", squawk, 7000, 0},
  };
  for (const auto& c : cases) {
    // Several rows share a path, so the trace needs the start value to tell them apart.
    SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.before));
    // Must come before the seed, or it could wipe the value just written.
    reset();
    c.freq() = c.before;
    press(c.path);
    EXPECT_EQ(c.freq(), c.after);
  }
}

// Digits count from the left of a three-digit number: 1 is hundreds, 2 tens, 3 ones. The sum is
// taken modulo ten even for large or negative steps: for 248 with -13 on the tens, 4 - 13 = -9
// becomes 1, giving 218.
TEST_F(press_radios, AdfDigitEdit)
{
  const struct {
    int freq;
    int delta;
    int digit;
    int after;
  } cases[] = {
      {1234, 1, 4, 234},  // no such digit: only the thousands go
      {248, 3, 3, 241},
      {248, -13, 2, 218},
      {5, -1, 1, 905},
  };
  for (const auto& c : cases) {
    // ADFinc edits through the pointer, so each row works on a copy and the message can still show
    // the start value.
    int freq = c.freq;
    ADFinc(&freq, c.delta, c.digit);
    EXPECT_EQ(freq, c.after) << c.freq << " digit " << c.digit << " by " << c.delta;
  }
  // A null frequency is accepted and yields 0.
  EXPECT_EQ(ADFinc(nullptr, 1, 1), 0);
}

TEST_F(press_radios, SwapsExchangeAndToggleTheirFlag)
{
  fp = 1;  // the COM radios are the user's whatever the focus
  flt[0].com_freq[0] = 12345;
  flt[0].com_freq[1] = 11800;
  press("sim/radios/com1_standy_flip");
  EXPECT_EQ(flt[0].com_freq[0], 11800);
  EXPECT_EQ(flt[0].com_freq[1], 12345);
  EXPECT_EQ(navi.standby_flip[2], 1);
  // The focused aircraft must stay untouched, although fp points at it.
  EXPECT_EQ(flt[1].com_freq[0], 0);

  navi.dme_freq[0] = 10810;
  navi.dme_freq[1] = 11230;
  press("sim/radios/dme_standby_flip");
  press("sim/radios/dme_standby_flip");
  // An odd number of presses leaves the pair exchanged and the flag at 1; an even number would
  // restore both and prove little.
  press("sim/radios/dme_standby_flip");
  EXPECT_EQ(navi.dme_freq[0], 11230);
  EXPECT_EQ(navi.standby_flip[6], 1);

  navi.adf_freq[2] = 350;
  press("sim/radios/adf2_standy_flip");
  EXPECT_EQ(navi.adf_freq[3], 350);
  EXPECT_EQ(navi.standby_flip[5], 1);
  // Entry 4 staying 0 shows that the ADF 2 swap raises entry 5 alone of the two.
  EXPECT_EQ(navi.standby_flip[4], 0);
}

TEST_F(press_radios, TransponderBelongsToTheFocusedAircraft)
{
  fp = 1;
  flt[1].transponder_code = 1200;
  press("sim/transponder/transponder_alt");
  press("sim/transponder/transponder_ones_up");
  EXPECT_EQ(flt[1].transponder_mode, 3);
  EXPECT_EQ(flt[1].transponder_code, 1201);
  // Aircraft 0 keeps its mode, so the altitude command reached only the focused one of the two.
  EXPECT_EQ(flt[0].transponder_mode, 0);
  press("sim/transponder/transponder_ground");
  EXPECT_EQ(flt[1].transponder_mode, 5);

  press("sim/transponder/transponder_ident");
  // Ident differs from mode and code: the flag and the reply time are expected on flt[0] while fp
  // is still 1.
  EXPECT_EQ(flt[0].transponder_id, 1);
  EXPECT_GT(flt[0].transponder_reply_sec, 0.0f);
}

TEST_F(press_radios, SelectorsToggleOnlyTheirOwnSwitch)
{
  const struct {
    const char* path;
    int_ref field;
  } cases[] = {
      {"sim/radios/RMI_L_tog", []() -> int& { return navi.rmi_l_vor_adf[0]; }},
      {"sim/radios/RMI_R_tog", []() -> int& { return navi.rmi_r_vor_adf[0]; }},
      {"sim/radios/copilot_RMI_L_tog_cop", []() -> int& { return navi.rmi_l_vor_adf[1]; }},
      {"sim/radios/copilot_RMI_R_tog_cop", []() -> int& { return navi.rmi_r_vor_adf[1]; }},
      {"sim/audio_panel/select_audio_nav1", []() -> int& { return navi.audio_selection[0]; }},
      {"sim/audio_panel/select_audio_nav2", []() -> int& { return navi.audio_selection[1]; }},
      {"sim/audio_panel/select_audio_adf1", []() -> int& { return navi.audio_selection[2]; }},
      {"sim/audio_panel/select_audio_adf2", []() -> int& { return navi.audio_selection[3]; }},
      {"sim/audio_panel/select_audio_com1", []() -> int& { return navi.audio_selection[4]; }},
      {"sim/audio_panel/select_audio_com2", []() -> int& { return navi.audio_selection[5]; }},
  };
  // Adds up every RMI and audio switch. After a reset and one press, a total of 1 together with
  // the row's own field at 1 means no neighbour was switched on.
  auto switches_on = [] {
    int n = navi.rmi_l_vor_adf[0] + navi.rmi_l_vor_adf[1] + navi.rmi_r_vor_adf[0] + navi.rmi_r_vor_adf[1];
    for (const int a : navi.audio_selection) n += a;
    return n;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    reset();
    press(c.path);
    EXPECT_EQ(c.field(), 1);
    EXPECT_EQ(switches_on(), 1);
    // A toggle treats values other than 1 as on too, so 5 has to go to 0 and not to some other
    // nonzero value.
    c.field() = 5;
    press(c.path);
    EXPECT_EQ(c.field(), 0);
  }
}

}  // namespace
