// The radio, transponder and audio heads on a panel: presses on their
// knobs and buttons change the user's radios by the shared rules, power
// gates what they show and do, and on the install trainer a NAV tuned by
// its knobs receives the install's ILS and VOR.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "panel/radio_heads.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "ui/mbar.h"
#include "utl/geoid.h"

namespace {

const std::string radio_heads_install = std::string(ZV_INSTALL_DIR) + "/";

// Records at the centre of a 256-pixel window, drawn one frame per press.
class RadioHeads : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    navi = navi_class{};
    acf().acf_num_buses = 1;
    power(true);
  }
  void TearDown() override
  {
    navi = navi_class{};
    flight_panel_test::TearDown();
  }
  // Switches the avionics and the bus voltage together. The units' own power settings go back to 1
  // either way, so power(true) also undoes a single unit that a test has turned off.
  static void power(bool on)
  {
    flt[0].avionics_on = on ? 1 : 0;
    flt[0].bus_volts[0] = on ? 28.0f : 0.0f;
    for (int& p : flt[0].radio_power[0]) p = 1;
    flt[0].radio_power[1][0] = flt[0].radio_power[1][1] = 1;
  }
  // One head of the type at (128, 128), powered from bus 1.
  void head(int type)
  {
    const int i = add(type, 128, 128);
    acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
    finish();
    acf().init_panel();
  }
  // A new press lasts for one frame, so it is cleared after the pass, or the next frame would
  // count it again.
  static void frame()
  {
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = 0;
    mnw.cursor_kind = 0;
  }
  // A press at (dx, dy) instrument units from the head's centre.
  static void press(float dx, float dy)
  {
    mnw.mouse_x = 128 + dx;
    mnw.mouse_y = 128 + dy;
    mnw.mouse_went_down = 1;
    // Both flags are set, so controls that act on a new press and those that act while held see
    // the mouse; the held flag is dropped after the frame.
    mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_is_down = 0;
  }
  // COM frequencies belong to the flight record, while NAV and ADF frequencies are in the global
  // navi. Index 0 is radio 1's active frequency and index 1 its standby.
  static int& com1() { return flt[0].com_freq[0]; }
  static int& nav1() { return navi.nav_freq[0]; }
};

TEST_F(RadioHeads, GaNavComKnobsTuneTheActiveFrequenciesOnePressAtATime)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_navcom1_GA);
  nav1() = 10800;
  com1() = 12150;
  // Frequencies are whole numbers in hundredths of a MHz. The outer ring steps whole MHz, and one
  // step down from 108.00 wraps to 117.00.
  press(49 - 12, -14 - 12);  // NAV ring, lower left: down
  EXPECT_EQ(nav1(), 11700);
  press(-30 + 4, -14 + 4);  // COM inner knob, upper right: fine up
  // One 25 kHz step from 121.50 is 121.525, stored as 12152 because the last digit is dropped.
  EXPECT_EQ(com1(), 12152);
  // Up and down are the two sides of the diagonal through the knob's centre; a press exactly on
  // the line belongs to neither.
  press(49 + 6, -14 - 6);  // on the diagonal of the NAV knob: nothing
  EXPECT_EQ(nav1(), 11700);
  mnw.mouse_is_down = 1;  // held, no new press
  frame();
  frame();
  EXPECT_EQ(nav1(), 11700);
  EXPECT_EQ(com1(), 12152);

  mbar.open_menu = 2;
  press(49 + 12, -14 + 12);
  mbar.open_menu = -1;
  EXPECT_EQ(nav1(), 11700) << "a menu is open";

  // On this combined head the NAV knob needs the NAV unit, the COM unit and the avionics. Power is
  // restored at the start of each pass so that exactly one of them is off.
  for (const int off : {0, 1, 2}) {
    power(true);
    if (off == 0) flt[0].radio_power[0][0] = 0;
    if (off == 1) flt[0].radio_power[1][0] = 0;
    if (off == 2) flt[0].avionics_on = 0;
    press(49 + 12, -14 + 12);
    EXPECT_EQ(nav1(), 11700) << "unpowered part " << off;
  }
}

TEST_F(RadioHeads, GaAdfHeadsKeepTheirDigitsEveryFrame)
{
  if (!gl) GTEST_SKIP() << "no display";
  const int a = add(inst_rad_ADF1_GA, 64, 64);
  const int b = add(inst_rad_ADF2_4_digit, 192, 192);
  acf().panl[static_cast<std::size_t>(a)].bus_src = acf().panl[static_cast<std::size_t>(b)].bus_src = 1;
  finish();
  acf().init_panel();
  navi.adf_freq[0] = 1750;
  navi.adf_freq[2] = 9750;
  // Far outside the window, so the changes in this frame come from drawing alone.
  mnw.mouse_x = mnw.mouse_y = -500;
  frame();
  // The three-digit head rebuilds its frequency from the digits it shows, so 1750 loses its
  // thousands; the four-digit head keeps 9750 whole.
  EXPECT_EQ(navi.adf_freq[0], 750);
  EXPECT_EQ(navi.adf_freq[2], 9750);
  mnw.mouse_x = 192 - 27 + 3;  // the thousands knob, upper right
  mnw.mouse_y = 192 - 10 + 3;
  mnw.mouse_went_down = 1;
  frame();
  EXPECT_EQ(navi.adf_freq[2], 750) << "9 wraps to 0";
}

TEST_F(RadioHeads, FlipFlopTransferSwapsOneRadioAndTogglesItsSideFlag)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_navcom1_ff_GA);
  com1() = 12150;
  flt[0].com_freq[1] = 11800;
  // The transfer button swaps COM 1's active and standby frequencies and toggles entry 2 of
  // standby_flip. Entry 0 is NAV 1's and must stay.
  press(-52, -4);
  EXPECT_EQ(com1(), 11800);
  EXPECT_EQ(flt[0].com_freq[1], 12150);
  EXPECT_EQ(navi.standby_flip[2], 1);
  EXPECT_EQ(navi.standby_flip[0], 0);
  EXPECT_EQ(nav1(), navi.nav_freq[1]) << "NAV left alone";
}

TEST_F(RadioHeads, BcHeadsTuneTheStandbyWithoutPowerAndFlipWithoutTheSideFlag)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_nav12_BC);
  // The NAV unit is off, yet the standby can still be tuned, here one 5-hundredths step down from
  // 110.30 to 110.25, and flipped to active.
  flt[0].radio_power[0][0] = 0;
  navi.nav_freq[1] = 11030;
  press(15 - 4, -20 - 4);  // inner knob down
  EXPECT_EQ(navi.nav_freq[1], 11025);
  press(26, 19);  // the flip button
  EXPECT_EQ(nav1(), 11025);
  EXPECT_EQ(navi.standby_flip[0], 0);
  // Three presses up from 0 would reach 3, but the knob stops at 2.
  press(-20 + 5, -22 + 5);  // mode knob up
  press(-20 + 5, -22 + 5);
  press(-20 + 5, -22 + 5);
  EXPECT_EQ(flt[0].radio_power[0][0], 2) << "NAV heads stop at 2";
}

TEST_F(RadioHeads, BcAdfSelectorWrapsAndTheDigitStepRebuildsThreeDigits)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_ADF1_BC);
  navi.adf_digit_selector = 3;
  navi.adf_freq[1] = 1750;
  press(15 + 13, -20 + 13);  // ring up: 3 wraps to 1
  EXPECT_EQ(navi.adf_digit_selector, 1);
  // The selector goes from 1 to 2, which is the tens digit.
  press(15 + 13, -20 + 13);
  press(15 + 4, -20 + 4);  // inner up: the tens digit
  // 1750 is first reduced to its three digits, 750, and then the tens go from 5 to 6.
  EXPECT_EQ(navi.adf_freq[1], 760);
}

TEST_F(RadioHeads, BcNavComHalvesShareTheNavPowerKnob)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_navcom1_BC);
  flt[0].radio_power[0][0] = 0;
  flt[0].radio_power[1][0] = 1;
  // The head is two halves centred 40 units either side of the middle, each with its mode knob at
  // (-20, -22) from its own centre.
  press(-40 - 20 + 5, -22 + 5);  // the COM half's mode knob, up
  EXPECT_EQ(flt[0].radio_power[0][0], 1);
  press(40 - 20 + 5, -22 + 5);  // the NAV half's
  EXPECT_EQ(flt[0].radio_power[0][0], 2);
  EXPECT_EQ(flt[0].radio_power[1][0], 1) << "the COM unit's own power is not moved";
  flt[0].com_freq[1] = 12150;
  press(-40 + 15 + 4, -20 + 4);  // the COM half's inner knob
  EXPECT_EQ(flt[0].com_freq[1], 12152);
}

TEST_F(RadioHeads, SingleHmAdfKnobTunesOneDigitPerNestedBox)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_ADF1_ff_HM);
  navi.adf_freq[0] = 350;
  navi.adf_freq[1] = 123;
  // Offsets of 2, 6 and 12 from the knob's centre fall in three nested boxes. The smallest box
  // that holds the press has to win, since the larger ones surround it.
  press(30 + 2, -2 + 2);  // innermost: ones
  EXPECT_EQ(navi.adf_freq[1], 124);
  press(30 + 6, -2 + 6);  // middle: tens
  EXPECT_EQ(navi.adf_freq[1], 134);
  press(30 + 12, -2 + 12);  // ring: hundreds
  EXPECT_EQ(navi.adf_freq[1], 234);
  // The tuned standby, 234, becomes active and the old active 350 becomes the standby.
  press(-2, 11);  // transfer
  EXPECT_EQ(navi.adf_freq[0], 234);
  EXPECT_EQ(navi.adf_freq[1], 350);
  EXPECT_EQ(navi.standby_flip[4], 1);
  flt[0].radio_power[0][2] = 0;
  press(-2, 11);
  EXPECT_EQ(navi.adf_freq[0], 234) << "no ADF power: the transfer is dead";
}

TEST_F(RadioHeads, CombinedHmHeadSelectsWithoutPowerAndTunesTheSelectedRadio)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_navcomadfFF_HM);
  power(false);
  // The selector buttons work with the avionics and bus off: 5 is ADF 2 and 2 is COM 1. The tuning
  // knob and the transfer below act on the radio chosen here.
  press(9, -26);  // ADF 2
  EXPECT_EQ(navi.nav_com_adf_mode, 5);
  press(-18, -6);  // COM 1
  EXPECT_EQ(navi.nav_com_adf_mode, 2);
  flt[0].com_freq[1] = 12150;
  press(54 + 4, -18 + 4);
  EXPECT_EQ(flt[0].com_freq[1], 12150) << "no power: the knob is dead";

  power(true);
  press(54 + 4, -18 + 4);
  EXPECT_EQ(flt[0].com_freq[1], 12152);
  press(0, 18);  // transfer
  EXPECT_EQ(com1(), 12152);
  EXPECT_EQ(navi.standby_flip[2], 1);

  press(9, -6);  // ADF 1: no digit selected yet
  navi.adf_freq[1] = 1234;
  press(54 + 4, -18 + 4);
  // With the digit selector still at 0 the inner knob changes no digit, but the frequency is
  // rebuilt from three digits, so 1234 becomes 234.
  EXPECT_EQ(navi.adf_freq[1], 234) << "only the rebuild";
  press(54 - 13, -18 - 13);  // ring down from 0: the tens
  press(54 + 4, -18 + 4);
  // With the tens selected, the 3 of 234 goes to 4.
  EXPECT_EQ(navi.adf_freq[1], 244);
}

TEST_F(RadioHeads, DmeHeadsSetTheirModeAndSource)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_DME_frq_BC);
  navi.dme_mode = 0;
  mnw.mouse_x = mnw.mouse_y = -500;
  frame();
  EXPECT_EQ(navi.dme_mode, 2) << "0 becomes 2 in the first frame";
  // Each press on the button moves the mode between 2 and 1.
  press(26, 19);
  EXPECT_EQ(navi.dme_mode, 1);
  press(26, 19);
  EXPECT_EQ(navi.dme_mode, 2);
}

TEST_F(RadioHeads, TransponderCodeKnobsModeAndIdent)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_transponder_GA);
  flt[0].transponder_code = 12345;
  flt[0].transponder_mode = 5;
  mnw.mouse_x = mnw.mouse_y = -500;
  frame();
  EXPECT_EQ(flt[0].transponder_code, 2345) << "rewritten from its four digits";
  EXPECT_EQ(flt[0].transponder_mode, 4) << "ground shows as test";
  flt[0].transponder_code = 777;
  press(32 + 4, -11 + 4);  // ones knob up
  // Each code digit runs from 0 to 7 without a carry: the code 0777 becomes 0770, and the tens
  // digit stays.
  EXPECT_EQ(flt[0].transponder_code, 770);
  press(62 - 5, -2 - 5);  // mode down
  EXPECT_EQ(flt[0].transponder_mode, 3);

  mnw.mouse_x = 128 - 68;
  mnw.mouse_y = 128 + 8;
  // Held without a new press, since IDENT acts on the held flag.
  mnw.mouse_is_down = 1;
  for (int k = 0; k < 3; ++k) {
    // The timer is wound down before each frame, so a value of 18 shows that this very frame
    // refilled it.
    flt[0].transponder_reply_sec = 1.0f;
    frame();
    EXPECT_EQ(flt[0].transponder_reply_sec, 18.0f) << "held IDENT keeps the timer full";
  }
  EXPECT_EQ(flt[0].transponder_id, 1);
}

TEST_F(RadioHeads, TransponderKeypadEntersFourDigitsAndWrapsToTheFirst)
{
  if (!gl) GTEST_SKIP() << "no display";
  head(inst_rad_transponder_HM1);
  flt[0].transponder_code = 1200;
  // Centres of the nine keys by column and row. Codes have no 8 or 9, so the bottom row holds 7, 0
  // and the entry reset.
  const float col[3] = {-30, -16, -2}, row[3] = {11, -4, -19};
  // The reset puts the entry at the first digit, so the four keys that follow replace the whole
  // code.
  press(col[2], row[2]);  // entry reset
  press(col[0], row[2]);  // 7
  press(col[0], row[2]);  // 7
  press(col[1], row[2]);  // 0
  press(col[1], row[2]);  // 0
  EXPECT_EQ(flt[0].transponder_code, 7700);
  press(col[0], row[0]);  // 1, over the first digit again
  // The fifth digit overwrites the first only, which turns 7700 into 1700.
  EXPECT_EQ(flt[0].transponder_code, 1700);
}

TEST_F(RadioHeads, AudioPanelsSelectTheTransmitterAndToggleReceivers)
{
  if (!gl) GTEST_SKIP() << "no display";
  const int ga = add(inst_rad_audiopanel_GA, 128, 64);
  const int hm = add(inst_rad_audiopanel_HM, 128, 192);
  acf().panl[static_cast<std::size_t>(ga)].bus_src = acf().panl[static_cast<std::size_t>(hm)].bus_src = 1;
  finish();
  acf().init_panel();
  mnw.mouse_x = 128 - 17;
  mnw.mouse_y = 64 - 6;
  // Pressing the same transmitter button twice has to give the same result: the button selects and
  // does not toggle.
  for (int k = 0; k < 2; ++k) {
    mnw.mouse_went_down = 1;
    frame();
    EXPECT_EQ(navi.audio_com_selection, 7);
    EXPECT_EQ(navi.audio_selection[5], 1);
    EXPECT_EQ(navi.audio_selection[4], 0);
  }
  // Both panels work on the same audio settings, so the toggling is checked against whatever state
  // the GA panel left.
  const int before = navi.audio_selection[4];
  for (int k = 0; k < 2; ++k) {
    mnw.mouse_x = 128 - 40;
    mnw.mouse_y = 192 + 11;
    mnw.mouse_went_down = 1;
    frame();
    EXPECT_EQ(navi.audio_selection[4], k == 0 ? 1 - before : before);
  }
  EXPECT_EQ(navi.audio_com_selection, 7) << "the HM grid never transmits";
}

// The install trainer with its avionics on and the install navaids read.
class TrainerRadios : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The trainer's panel needs a larger frame than the base fixture opens. The old context goes
    // first, then the extensions are loaded again and the remembered GL state is reset, because
    // both belonged to the old context.
    gl.reset();
    open(1024, 768);
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = radio_heads_install;
    flt.assign(1, flt_class{});
    flt[0].flt_clear(0);
    navi = navi_class{};
    mnw = mnw_record{};
    veh.assign(1, veh_class{});
    // The record is cleared before its path is set and the aircraft is read; the reserved records
    // have to be in place before init_panel goes over the panel.
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    flt[0].avionics_on = 1;
    for (float& v : flt[0].bus_volts) v = 28.0f;
    for (int& p : flt[0].radio_power[0]) p = 1;
    flt[0].radio_power[1][0] = flt[0].radio_power[1][1] = 1;
    flt[0].transponder_mode = 3;
    geoid.planet = 0;
    ASSERT_EQ(IO_nav(0), 1);
    geoid.radius = 6378145.0;
    geoid.set_center(-122.31, 47.45);
    // Maps every navaid to itself, so the whole list counts as local and no search by distance is
    // needed first.
    nav_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_nav.size(); ++i) nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  }
  void TearDown() override
  {
    mnw = mnw_record{};
    navi = navi_class{};
    // The navaid tables are global; cleared here, they cannot reach a later test.
    vec_nav.clear();
    nav_freq_hash.clear();
    nav_lcl_to_wrl.clear();
    panel_test::TearDown();
  }
  // Gives the first record of the type that is in use. If there is none it returns the last
  // record, so callers should ask only for types this aircraft has.
  const veh_panl_class& rec(int type) const
  {
    for (int i = 0; i < static_cast<int>(acf().panl.size()); ++i)
      if (acf().panl[static_cast<std::size_t>(i)].ins_type == type && use_this_ins(i, 0))
        return acf().panl[static_cast<std::size_t>(i)];
    return acf().panl.back();
  }
  // Draws one frame and returns it as four bytes a pixel, rows from the bottom up. The new-press
  // flag is cleared after the pass so that a click counts once.
  std::vector<unsigned char> draw()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = 0;
    return gl->read_pixels(0, 0, 1024, 768);
  }
  void press(int type, float dx, float dy)
  {
    mnw.mouse_x = rec(type).ins_x + dx;
    mnw.mouse_y = rec(type).ins_y + dy;
    // Only the new-press flag is set, not the held one, so this reaches controls that act on a
    // click.
    mnw.mouse_went_down = 1;
    draw();
  }
  // Bright green digit pixels inside a window of the head.
  static int green(const std::vector<unsigned char>& px, const veh_panl_class& r, float x0, float x1, float y)
  {
    int n = 0;
    for (int yy = static_cast<int>(r.ins_y + y) - 7; yy < static_cast<int>(r.ins_y + y) + 7; ++yy)
      for (int xx = static_cast<int>(r.ins_x + x0); xx < static_cast<int>(r.ins_x + x1); ++xx) {
        const unsigned char* p = &px[(static_cast<std::size_t>(yy) * 1024 + static_cast<std::size_t>(xx)) * 4];
        // The pixel must be bright and clearly greener than it is red or blue, so white lettering
        // and grey panel metal are not counted.
        n += p[1] > 120 && p[1] > p[0] + 50 && p[1] > p[2] + 30 ? 1 : 0;
      }
    return n;
  }
  static void place(double lat, double lon, float ele)
  {
    flt[0].lat_deg = static_cast<float>(lat);
    flt[0].lon_deg = static_cast<float>(lon);
    flt[0].ele_mtr = ele;
    // The geographic and the local position must describe the same point, so they are set
    // together.
    navi_local_xyz(lat, lon, ele, &flt[0].local_x, &flt[0].local_y, &flt[0].local_z);
  }
  // No simulation loop runs in the test, so time is advanced by hand: 100 frames of 0.05 s are 5
  // seconds, in which the receiver and needles settle.
  static void receive(int frames)
  {
    xtim.frame_period = 0.05f;
    for (int k = 0; k < frames; ++k) {
      xtim.total_running_time += xtim.frame_period;
      navi.manage_navi_per_frame_fm();
    }
  }
};

TEST_F(TrainerRadios, NavTunedByItsKnobsReceivesTheInstallIlsAndVor)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  EXPECT_EQ(navi.nav_freq[0], 11170);
  // 111.70 to 110.90: the ring down once, the inner knob up four times.
  press(inst_rad_navcom1_GA, 49 - 12, -14 - 12);
  for (int k = 0; k < 4; ++k) press(inst_rad_navcom1_GA, 49 + 4, -14 + 4);
  // The ring takes 111.70 to 110.70, and four steps of 0.05 bring it to 110.90.
  ASSERT_EQ(navi.nav_freq[0], 11090);

  // Eight miles out on the extended centreline of KSEA 16L, 2500 ft.
  const vec_nav_struct* loc = nullptr;
  for (const vec_nav_struct& n : vec_nav)
    if (n.type == 4 && std::string(n.id) == "ISEA") loc = &n;
  ASSERT_NE(loc, nullptr);
  // The aircraft is placed opposite to the localizer's heading, where an approach comes from.
  const double back = (loc->hdg + 180.0) * 0.017453292519943295;
  // Eight nautical miles of 1852 m, divided by the metres in one degree of latitude.
  const double d_deg = 8.0 * 1852.0 / 111194.9;
  const double lat = loc->lat + d_deg * std::cos(back) * 1.0;
  // A degree of longitude shrinks with the cosine of the latitude, so the eastward part is divided
  // by it.
  const double lon = loc->lon + d_deg * std::sin(back) / std::cos(loc->lat * 0.017453292519943295);
  place(lat, lon, 2500.0f * 0.3048f);
  receive(100);
  EXPECT_EQ(navi.nav_type[navi_nav1], 10) << "localizer with its glide slope";
  EXPECT_STREQ(navi.navaid_id[navi_nav1], "ISEA");
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_nav1][0], 0.0f, 0.3f) << "on the centreline";
  // Four degrees off the centreline seen from the antenna: the needle goes to full scale.
  const double side = back + 0.5 * 0.017453292519943295 * 8.0;
  place(loc->lat + d_deg * std::cos(side), loc->lon + d_deg * std::sin(side) / std::cos(loc->lat * 0.0174533), 762);
  receive(100);
  EXPECT_GT(std::fabs(navi.nav1_hdef_dot[navi_nav1][0]), 0.8f);

  // The standby VOR, SEA on 114.10, by the NAV1 flip command's swap.
  navi.nav_freq[0] = 11410;
  // Twenty nautical miles due north of the station, as one degree of latitude is 111194.9 m.
  place(47.4353 + 20.0 * 1852.0 / 111194.9, -122.3097, 1500.0f);
  receive(100);
  EXPECT_EQ(navi.nav_type[navi_nav1], 3);
  EXPECT_STREQ(navi.navaid_id[navi_nav1], "SEA");
  EXPECT_EQ(navi.has_dme[navi_nav1], 1);
  // The distance is compared in nautical miles. The height of 1500 m, about 0.8 of a mile,
  // lengthens the slant range by less than 0.02.
  EXPECT_NEAR(navi.nav1_dme_dist_m[navi_nav1], 20.0f, 0.5f);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TrainerRadios, PanelShowsFrequenciesAndSquawkOnlyWithPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  navi.nav_freq[0] = 11410;
  flt[0].com_freq[0] = 12190;
  flt[0].transponder_code = 4721;
  flt[0].transponder_brightness = 1.0f;
  mnw.mouse_x = mnw.mouse_y = -500;
  const auto lit = draw();
  const veh_panl_class& nc = rec(inst_rad_navcom1_GA);
  const veh_panl_class& xp = rec(inst_rad_transponder_GA);
  EXPECT_GT(green(lit, nc, -52, 8, 14), 40) << "COM window";
  EXPECT_GT(green(lit, nc, 27, 87, 14), 40) << "NAV window";
  EXPECT_GT(green(lit, xp, -38, 41, 10), 30) << "squawk";
  // Pictures are written only when this environment variable names a folder; the checks do not
  // depend on it.
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/Pipit 4 radios.png", lit, 1024, 768);
  }
  // The bus stays at 28 volts, so the avionics switch alone must blank all three windows.
  flt[0].avionics_on = 0;
  const auto dark = draw();
  EXPECT_EQ(green(dark, nc, -52, 8, 14), 0);
  EXPECT_EQ(green(dark, nc, 27, 87, 14), 0);
  EXPECT_EQ(green(dark, xp, -38, 41, 10), 0);
}


// Squawk 1200: the zero digits show as zeros, each in its own window cell.
TEST_F(TrainerRadios, SquawkZerosAreDrawnAsZeros)
{
  if (!gl) GTEST_SKIP() << "no display";
  flt[0].transponder_code = 1200;
  mnw.mouse_x = mnw.mouse_y = -500;
  const auto px = draw();
  const veh_panl_class& xp = rec(inst_rad_transponder_GA);
  // Left edges of the four digit cells, 23 units apart. Each cell is counted on its own, so a zero
  // left blank fails even when the other digits are bright.
  constexpr float digit_x[4] = {-38, -15, 8, 31};
  for (const float x : digit_x) EXPECT_GT(green(px, xp, x, x + 12, 10), 12) << "digit at " << x;
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/squawk 1200.png", px, 1024, 768);
  }
}

}  // namespace
