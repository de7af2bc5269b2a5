// Reading the panel text: what each keyword stores, the nesting, and what
// becomes of lines an aircraft file from anywhere may hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "panel/generic_instruments.h"
#include "panel/ins_enum.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "utl/xmap.h"

namespace {

// Runs the reader on a string: read() writes it to a file in the temporary directory, maps that
// file and parses it into a new list. Reports made meanwhile gather in log_, which the tests
// search for messages or expect to be empty.
class PanelTextRead : public ::testing::Test {
 protected:
  // A null end_word reads to the end of the text. When rest is given it receives a copy of what
  // the reader left between cur and end, taken while the mapping still exists.
  std::vector<veh_panl_class> read(const std::string& text, const char* end_word = nullptr,
                                   std::string* rest = nullptr)
  {
    const auto path = dir_.write("panel.txt", text);
    xmap_class f(path.string());
    std::vector<veh_panl_class> panel;
    read_generic_instruments(f, end_word, panel);
    if (rest != nullptr) rest->assign(f.cur, f.end);
    return panel;
  }

  temp_dir dir_;
  captured_log log_;
};

// Starts from a default record, so a comparison with it also proves that no other field was
// touched. The copy stops one byte short of the field and counts on the default name being zeroed
// for its terminator.
veh_panl_class fresh(int type, const char* name, int parent = 0)
{
  veh_panl_class r;
  r.ins_type = type;
  std::strncpy(r.name, name, sizeof r.name - 1);
  r.parent = static_cast<std::int16_t>(parent);
  return r;
}

// Clearing the whole field first leaves nothing of an earlier text behind the terminator. The
// array reference accepts only fields of exactly panl_name_len characters.
void set(char (&field)[panl_name_len], const char* text)
{
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, sizeof field - 1);
}

TEST_F(PanelTextRead, EveryKeywordStoresItsValueInItsField)
{
  const auto panel = read(
      "gen_rotary knob one\n"
      "  POS 12.5 -30.25\n"
      "  IMAGE knob.png\n"
      "  COMMAND sim/none/cmd\n"
      "  DATAREF sim/x/y[3]\n"
      "  SHOW_LESS 1.5 sim/lo\n"
      "  SHOW_EQUAL -2 sim/eq[1]\n"
      "  SHOW_GREATER 3\n"
      "  SIZE 0.75\n"
      "  COPILOT\n"
      "  LOCKED\n"
      "\tHIDE\r\n"
      "  CHAINED\n"
      "  GROUP_OPEN\n"
      "  KF_WRAP_BOTTOM\n"
      "  KF_WRAP_TOP\n"
      "  CLIP\n"
      "  LIGHT_MODE GLASS_TRANS_AUOTO\n"
      "  LIGHT_RHEOSTAT 15\n"
      "  BUS_SRC 5\n"
      "  CORNERS 1 2  3 4  5 6  7 8\n"
      "  KEY_FRAME 0 10 2\n"
      "  KEY_FRAME 1.5 20\n"
      "  TOOLTIP two\\r\\nlines\n"
      "  COMMENT a\\nb\n"
      "  IS_DRAGGABLE 1\n"
      "  CLICK_RADIUS 4.5\n"
      "  DEFLECT_SRC GPS\n"
      "  MAP_ORIENTATION PLAN_VIEW\n"
      "  MAP_LAYER APT\n"
      "  MAP_LAYER VOR\n"
      "  MAP_LAYER WXR\n"
      "  DEFLECT_PIX 6\n"
      "  NEEDLE_OFFSET_X 7\n"
      "  NEEDLE_OFFSET_Y -8\n"
      "  CLICK_RADIUS_DY 9\n"
      "  CURSOR BUTTON\n"
      "  CLICK_DX -4\n"
      "  CLICK_DY -+5\n"
      "  DIGITS 6\n"
      "  ROTARY_TYPE RADIO\n"
      "  STEP1 0.25\n"
      "  STEP2 -0.5\n"
      "  WRAP 1\n"
      "  RADIO_TYPE ADF3\n"
      "  HAS_DETENTS 1\n"
      "  DECIMALS 2\n"
      "  LO_RED 1\n"
      "  HI_RED 2\n"
      "  LO_YELLOW 3\n"
      "  HI_YELLOW 4\n"
      "  IS_VERTICAL 1.9\n"
      "  OFFSET_Y 11.5\n"
      "  PERIOD_WIDTH 3\n"
      "  LED_ROWS 2 and a note\n");
  veh_panl_class e = fresh(inst_gen_rotary, "knob one");
  e.ins_x = 12.5f;
  e.ins_y = -30.25f;
  set(e.pngfile, "knob.png");
  set(e.cmdstring, "sim/none/cmd");
  set(e.dataref_use, "sim/x/y[3]");  // the index is taken apart where it is resolved
  e.check_lo = 1.5f;
  set(e.dataref_lo, "sim/lo");
  e.check_eq = -2.0f;
  set(e.dataref_eq, "sim/eq[1]");
  // This SHOW_GREATER line gives a number and no data reference, so dataref_hi keeps its default.
  e.check_hi = 3.0f;
  e.ins_size = 0.75f;
  e.ins_specs = 2;
  // Six flag lines each add one bit to the same field: 1 + 2 + 4 + 8 + 16 + 32 = 63.
  e.edit_flags = 63;
  e.clip = 1;
  // The name is matched letter by letter as GLASS_TRANS_AUOTO. Another spelling would count as
  // unknown and store 0 with a report.
  e.lighting_mode = 3;
  e.light_rheo = 15;
  e.bus_src = 5;
  // The eight numbers are x and y pairs in the order bl, tl, tr, br, and the doubled blanks
  // between pairs in the text make no difference.
  e.dx_bl = 1, e.dy_bl = 2, e.dx_tl = 3, e.dy_tl = 4, e.dx_tr = 5, e.dy_tr = 6, e.dx_br = 7, e.dy_br = 8;
  e.kf_count = 2;
  // A key frame line gives input, output and power. The second line leaves the power out, which
  // stores 0.
  e.kf_input[0] = 0, e.kf_output[0] = 10, e.kf_power[0] = 2;
  e.kf_input[1] = 1.5f, e.kf_output[1] = 20, e.kf_power[1] = 0;
  // The file holds a backslash followed by a letter; the reader turns these pairs into real
  // carriage return and line feed characters.
  e.tooltip = "two\r\nlines";
  e.comment = "a\nb";
  e.is_draggable = 1;
  e.click_rad = 4.5f;
  e.deflect_src = 3;
  e.map_orientation = 3;
  // Map layers accumulate instead of replacing one another: the three MAP_LAYER lines combine to
  // 256 + 4 + 1 = 261.
  e.map_layer = 261;
  e.deflect_offset = 6;
  e.needle_offset_x = 7;
  e.needle_offset_y = -8;
  e.click_rad_dy = 9;
  e.custom_cursor = 17;
  e.click_dx = -4;
  // A plus after the minus is accepted and the minus holds, so "-+5" reads as -5.
  e.click_dy = -5;
  e.digits = 6;
  e.rotary_type = 7;
  e.rhe_step1 = 0.25f;
  e.rhe_step2 = -0.5f;
  e.wrap_rheo = 1;
  e.radio_type = 4;
  e.has_detents = 1;
  e.decimals = 2;
  e.lo_red_val = 1, e.hi_red_val = 2, e.lo_yel_val = 3, e.hi_yel_val = 4;
  // The fraction is dropped here, 1.9 becoming 1, whereas a DIGITS line with a fraction is refused
  // as invalid.
  e.is_vertical = 1;
  e.offset = 11.5f;
  e.period_width = 3;
  // Words after a blank behind the last number are ignored, unlike letters joined to the number as
  // in "1x".
  e.led_rows = 2;
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0], e);
  EXPECT_EQ(log_.text(), "");
}

TEST_F(PanelTextRead, ARecordLineAloneGivesTheDefaults)
{
  const auto panel = read("gen_LED \nOFFSET_X -2.7\ngen_needle n\n");
  ASSERT_EQ(panel.size(), 2u);
  veh_panl_class e = fresh(inst_gen_LED, "");
  // OFFSET_X is kept in the digits member, a whole number, so -2.7 is cut toward zero to -2.
  e.digits = -2;
  EXPECT_EQ(panel[0], e);
  EXPECT_EQ(panel[1], fresh(inst_gen_needle, "n"));
}

TEST_F(PanelTextRead, GroupsGiveTheParentLinks)
{
  // A parent is the position of the enclosing group counted from 1, with 0 for the top level. In
  // the first text c is record 3, so d gets 3, and after END_GROUP e is back under record 1. The
  // second text never closes its groups, which is accepted. In the third, ins_group makes a record
  // but opens no group, so d stays under 1.
  struct nesting {
    const char* text;
    std::vector<int> parents;
  } const cases[] = {
      {"GROUP a\ngen_LED b\nGROUP c\ngen_LED d\nEND_GROUP\ngen_LED e\nEND_GROUP\n", {0, 1, 1, 3, 1}},
      {"GROUP a\ngen_LED b\nGROUP c\ngen_LED d\ngen_LED e\n", {0, 1, 1, 3, 3}},
      // "GROUP" with no blank after it is no group line.
      {"GROUP a\nGROUP\ngen_LED b\nins_group c\ngen_LED d\n", {0, 1, 1, 1}},
  };
  for (const nesting& c : cases) {
    SCOPED_TRACE(c.text);
    const auto panel = read(c.text);
    std::vector<int> got;
    for (const veh_panl_class& r : panel) got.push_back(r.parent);
    EXPECT_EQ(got, c.parents);
  }
}

TEST_F(PanelTextRead, LinesWithNoRecordToSetAreLeftOutAndReported)
{
  // Before the first record, and a surplus END_GROUP, which must not take
  // the top level away from the records after it.
  const auto panel = read("HIDE\nPOS 1 2\nGROUP g\n  HIDE\n  SHOW_EQUAL 1 sim/a\nEND_GROUP\nEND_GROUP\ngen_LED a\n");
  ASSERT_EQ(panel.size(), 2u);
  // The first HIDE had no record to act on and is not kept for later; this 2 comes from the HIDE
  // inside the group, whose attributes go to the group record itself.
  EXPECT_EQ(panel[0].edit_flags, 2);
  EXPECT_STREQ(panel[0].dataref_eq, "sim/a");
  EXPECT_EQ(panel[1].parent, 0);
  const std::string log = log_.text();
  EXPECT_NE(log.find("a line before the first instrument"), std::string::npos);
  // A report ends with the line number, counted from 1, and the text of the line.
  EXPECT_NE(log.find(":2\nPOS 1 2\n"), std::string::npos);
  EXPECT_NE(log.find("an END_GROUP with no open group"), std::string::npos);
}

TEST_F(PanelTextRead, ABadValueLeavesItsWholeLineOutWithAReport)
{
  // These cover values that are no number, malformed signs and points, exponents, numbers too
  // large for their field and numbers outside a keyword's range. LIGHT_RHEOSTAT takes -1 to 15, so
  // 16 and -2 are just outside.
  const char* const lines[] = {
      "POS 1 nan",       "POS 1e5 2",        "POS 7 1.2.3",        "SIZE -",          "SIZE 1x",
      "SIZE 99999999999999999999999999999999999999999999999999", "BUS_SRC 99999999999",
      "DIGITS 3.5",      "CLICK_DX 4-",      "LIGHT_RHEOSTAT 16",  "LIGHT_RHEOSTAT -2",
      "IS_VERTICAL 3000000000", "CORNERS 1 2 3 4 5 6 7 x", "KEY_FRAME 1 x", "SHOW_LESS x sim/a",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // A log for each line keeps the report of an earlier line from satisfying the checks below.
    captured_log log;
    const auto panel = read(std::string("gen_needle n\n") + line + "\n");
    ASSERT_EQ(panel.size(), 1u);
    // Nothing is stored until the whole line has proved valid: "POS 1 nan" must not leave 1 in
    // ins_x, nor may the seven good numbers of the CORNERS line be kept.
    EXPECT_EQ(panel[0], fresh(inst_gen_needle, "n"));
    EXPECT_NE(log.text().find("an invalid value.\n"), std::string::npos);
    EXPECT_NE(log.text().find(std::string(":2\n") + line + "\n"), std::string::npos);
  }
  // The ends of the ranges are values like any other.
  const auto panel =
      read("gen_needle n\nLIGHT_RHEOSTAT -1\nBUS_SRC -2147483648\nSIZE 1000000000000000000000000000000\n");
  EXPECT_EQ(panel[0].light_rheo, -1);
  EXPECT_EQ(panel[0].bus_src, INT32_MIN);
  EXPECT_FLOAT_EQ(panel[0].ins_size, 1e30f);
}

TEST_F(PanelTextRead, AnUnknownNameIsReportedAndStoresTheFirst)
{
  const auto panel =
      read("gen_map_nav m\nCURSOR BUTTON\nCURSOR HAND\nLIGHT_MODE NONE\nMAP_LAYER TCAS\nMAP_LAYER ALL\n");
  ASSERT_EQ(panel.size(), 1u);
  // An unknown name overwrites the earlier value: BUTTON had stored 17, and HAND puts it back to
  // 0.
  EXPECT_EQ(panel[0].custom_cursor, 0);
  EXPECT_EQ(panel[0].lighting_mode, 0);
  // For layers an unknown name adds no bit, so the 128 from TCAS stands alone.
  EXPECT_EQ(panel[0].map_layer, 128);
  const std::string log = log_.text();
  // The message is compared letter by letter, so its spelling here must stay the same as in the
  // reader.
  EXPECT_NE(log.find("There is an error in the panel text file - an invalid enmeration string.\n"), std::string::npos);
  EXPECT_NE(log.find(":4\nLIGHT_MODE NONE\n"), std::string::npos);
  EXPECT_NE(log.find(":6\nMAP_LAYER ALL\n"), std::string::npos);
}

TEST_F(PanelTextRead, KeyFramesStopAtTenAndTextsAtTheirFields)
{
  // Both texts are longer than their fields; 19 and 149 characters survive, with one place left
  // for the terminator.
  std::string text = "gen_needle " + std::string(25, 'n') + "\nIMAGE " + std::string(200, 'i') + "\n";
  for (int i = 0; i < 11; ++i) text += "KEY_FRAME " + std::to_string(i) + " 1 1\n";
  text += "gen_LED next\n";
  const auto panel = read(text);
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_EQ(std::string(panel[0].name), std::string(19, 'n'));
  EXPECT_EQ(std::string(panel[0].pngfile), std::string(149, 'i'));
  EXPECT_EQ(panel[0].kf_count, 10);
  // The eleventh line, with input 10, is dropped and reported instead of overwriting the tenth,
  // and the record after it is still read.
  EXPECT_EQ(panel[0].kf_input[9], 9.0f);
  EXPECT_STREQ(panel[1].name, "next");
  EXPECT_NE(log_.text().find("more key frames than an instrument holds"), std::string::npos);
}

TEST_F(PanelTextRead, CarriageReturnsReadLikeLineFeeds)
{
  const std::string lf = "GROUP g\nHIDE\ngen_needle a b\nIMAGE x.png\nTOOLTIP t\nKEY_FRAME 1 2\nEND_GROUP\n";
  std::string crlf;
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto a = read(lf);
  const auto b = read(crlf);
  EXPECT_EQ(a, b);
  ASSERT_EQ(b.size(), 2u);
  // Neither the name nor the tooltip may keep a carriage return at its end, and the blank within
  // the name stays.
  EXPECT_STREQ(b[1].name, "a b");
  EXPECT_EQ(b[1].tooltip, "t");
}

TEST_F(PanelTextRead, TheEndWordEndsTheTextWhereverItStands)
{
  std::string rest;
  const auto panel = read("GROUP g\ngen_LED a\n  PANEL_2D_END\n\n \nPROPERTIES_BEGIN\n", "PANEL_2D_END", &rest);
  EXPECT_EQ(panel.size(), 2u);
  // The end word is found although it is indented and a group is still open. The blank lines after
  // it are consumed too, so the next reader starts directly at its own first word.
  EXPECT_EQ(rest, "PROPERTIES_BEGIN\n");
  EXPECT_TRUE(read("").empty());
  // Lines starting with # are skipped, including the #Insts lines that the writer puts before each
  // record.
  EXPECT_TRUE(read("# only\n#Insts 0, parent=0, ins_type=800\n\n").empty());
}

TEST_F(PanelTextRead, LinesOfARecordPastTheLimitSetNothing)
{
  std::string text;
  for (int i = 0; i < panel_text_max_records; ++i) text += "gen_LED x\n";
  // The record past the limit is dropped, and so must be the lines that belong to it. Otherwise
  // POS and HIDE would change the last record that was kept.
  text += "gen_LED over\nPOS 5 5\nHIDE\n";
  const auto panel = read(text);
  ASSERT_EQ(panel.size(), static_cast<std::size_t>(panel_text_max_records));
  EXPECT_EQ(panel.back(), fresh(inst_gen_LED, "x"));
}

}  // namespace
