// Writing the panel text and the instruments file, and reading both back.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panel/generic_instruments.h"
#include "panel/generic_instruments_text.h"
#include "panel/ins_enum.h"
#include "shell/shell_globals.h"
#include "support/captured_log.h"
#include "support/comma_locale.h"
#include "support/temp_dir.h"
#include "utl/xmap.h"

namespace {

// Sets only type, name and parent on a default record, so an expectation built from it holds
// defaults everywhere else. A type of -1 marks an empty slot in the list.
veh_panl_class record(int type, const char* name, int parent = 0)
{
  veh_panl_class r;
  r.ins_type = type;
  std::strncpy(r.name, name, sizeof r.name - 1);
  r.parent = static_cast<std::int16_t>(parent);
  return r;
}

// Zeroes the field before copying, so a shorter text leaves no remains of a longer one and the
// last byte always ends the string.
void generic_instruments_write_set(char (&field)[panl_name_len], const char* text)
{
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, sizeof field - 1);
}

// Every attribute set to a value that differs from a new record's and that
// six decimals hold exactly.
veh_panl_class full(int type)
{
  veh_panl_class r = record(type, "every field");
  r.ins_x = 101.5f, r.ins_y = -20.25f;
  generic_instruments_write_set(r.pngfile, "needle.png");
  generic_instruments_write_set(r.cmdstring, "sim/flight_controls/flaps_down");
  // The index stays inside the name here, with dref_use_idx left at its default. The text reader
  // leaves it in the name as well, so the two compare equal.
  generic_instruments_write_set(r.dataref_use, "sim/cockpit2/gauges/x[2]");
  r.check_lo = 1.5f, r.check_eq = -2.0f, r.check_hi = 3.25f;
  generic_instruments_write_set(r.dataref_lo, "sim/lo");
  generic_instruments_write_set(r.dataref_eq, "sim/eq");
  generic_instruments_write_set(r.dataref_hi, "sim/hi");
  r.ins_size = 0.5f;
  r.ins_specs = 2;
  r.edit_flags = 63;
  r.clip = 1;
  r.lighting_mode = 7;
  r.light_rheo = 3;
  r.bus_src = 6;
  r.dx_bl = 1, r.dy_bl = 2, r.dx_tl = 3, r.dy_tl = 4, r.dx_tr = 5, r.dy_tr = 6, r.dx_br = 7, r.dy_br = 8;
  r.kf_count = 3;
  // Gives inputs 0, 10, 20, outputs 0, 0.5, 1 and powers 1, 2, 3, of which the last power is then
  // cleared.
  for (int i = 0; i < 3; ++i) r.kf_input[i] = i * 10.0f, r.kf_output[i] = i * 0.5f, r.kf_power[i] = 1.0f + i;
  r.kf_power[2] = 0.0f;  // the last key frame's power is not written
  // The line break has to be escaped by the writer, since a real one would end the TOOLTIP line
  // and start another.
  r.tooltip = "two\r\nlines";
  r.comment = "a comment";
  r.is_draggable = 1;
  r.click_rad = 4.5f;
  r.offset = 9.75f;
  r.deflect_src = 4;
  r.map_orientation = 2;
  r.map_layer = 261;
  r.deflect_offset = 6.5f;
  r.needle_offset_x = 7.0f;
  r.needle_offset_y = -8.0f;
  r.click_rad_dy = 9.0f;
  r.custom_cursor = 17;
  r.click_dx = -4;
  r.click_dy = 5;
  r.digits = 6;
  r.rotary_type = 5;
  r.rhe_step1 = 0.25f;
  r.rhe_step2 = 2.0f;
  r.wrap_rheo = 1;
  r.radio_type = 3;
  r.has_detents = 1;
  r.decimals = 2;
  r.lo_red_val = 1, r.hi_red_val = 2, r.lo_yel_val = 3, r.hi_yel_val = 4;
  r.is_vertical = 1;
  r.period_width = 3;
  r.led_rows = 2;
  return r;
}

// Copies what one keyword carries; the members come from the keyword
// table, whose mapping the reader's tests check member by member.
void copy_keyword(const char* keyword, const veh_panl_class& from, veh_panl_class& to)
{
  const panel_text_field* f = panel_text_field_named(keyword);
  // Stops this helper before the null entry is used. A fatal assertion returns only from the
  // function it stands in, so the calling test carries on with its next keyword.
  ASSERT_NE(f, nullptr) << keyword;
  // Each member pointer in a table entry is null unless the keyword carries a value of that kind,
  // so only the members it names are copied.
  if (f->real) to.*f->real = from.*f->real;
  if (f->real2) to.*f->real2 = from.*f->real2;
  if (f->integer) to.*f->integer = from.*f->integer;
  if (f->text) std::memcpy(to.*f->text, from.*f->text, panl_name_len);
  if (f->string) to.*f->string = from.*f->string;
  // Several keywords share one flags member. Only the bit of this keyword is taken over, and it is
  // merged so that bits copied for earlier keywords remain.
  if (f->flags) to.*f->flags = static_cast<unsigned char>(to.*f->flags | (from.*f->flags & f->bit));
  // The eight corner members and the key frame arrays are selected by the kind of the entry, as
  // one line of text carries several of them.
  if (f->kind == panel_field_kind::corners)
    for (float veh_panl_class::* c : panel_text_corners) to.*c = from.*c;
  if (f->kind == panel_field_kind::key_frame) {
    to.kf_count = from.kf_count;
    std::memcpy(to.kf_input, from.kf_input, sizeof to.kf_input);
    std::memcpy(to.kf_output, from.kf_output, sizeof to.kf_output);
    std::memcpy(to.kf_power, from.kf_power, sizeof to.kf_power);
  }
}

// Pairs a writer with a reader so that a list can go out to text and come back. app_path points at
// the temporary directory during a test, because generic_export takes file names relative to it,
// while import_generic is given full paths.
class PanelTextWrite : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = dir_.str();
  }
  // app_path is global, so the saved value must return before tests of other fixtures run.
  void TearDown() override { app_path = saved_app_path_; }

  std::string write(const std::vector<veh_panl_class>& panel)
  {
    const std::filesystem::path p = dir_.path() / "out.txt";
    {
      // The stream lives in its own block so that it is flushed and closed before the file is read
      // back. Binary mode keeps line ends unchanged, which the comparisons of exact text rely on.
      std::ofstream out(p, std::ios::binary);
      write_generic_instruments(out, panel);
    }
    return slurp(p);
  }

  std::vector<veh_panl_class> read(const std::string& text)
  {
    const auto path = dir_.write("in.txt", text);
    xmap_class f(path.string());
    std::vector<veh_panl_class> panel;
    read_generic_instruments(f, nullptr, panel);
    return panel;
  }

  static std::string slurp(const std::filesystem::path& p)
  {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  temp_dir dir_;
  captured_log log_;
  std::string saved_app_path_;
};

TEST_F(PanelTextWrite, GroupsAreRebuiltFromTheParentLinks)
{
  veh_panl_class outer = record(inst_ins_group, "outer");
  outer.edit_flags = 2 | 16;  // a group keeps no key-frame wrap
  generic_instruments_write_set(outer.dataref_eq, "sim/a");
  outer.check_eq = 1.0f;
  // The index is joined to the name again on writing, giving sim/a[4].
  outer.dref_eq_idx = 4;
  // The list mixes nesting with an empty slot. That slot writes nothing but keeps its place in the
  // count, so c is announced as number 5. Because c has parent 0 while inner and outer are both
  // open, two END_GROUP lines must come before it.
  const std::vector<veh_panl_class> panel = {
      outer, record(inst_gen_LED, "a", 1), record(inst_ins_group, "inner", 1), record(inst_gen_rolling, "b", 3),
      record(-1, "empty slot"), record(inst_gen_tape, "c", 0)};
  EXPECT_EQ(write(panel),
            "#Insts 0, parent=0, ins_type=889\n"
            "GROUP outer\n"
            "  SHOW_EQUAL 1.000000 sim/a[4]\n"
            "  HIDE\n"
            "  #Insts 1, parent=1, ins_type=800\n"
            "  gen_LED a\n"
            "    POS 0.000000 0.000000\n"
            "    DATAREF \n"
            "    LIGHT_MODE MECHANICAL\n"
            "    LIGHT_RHEOSTAT 0\n"
            "    DIGITS 3\n"
            "    DECIMALS 0\n"
            "    PERIOD_WIDTH 0\n"
            "    LED_ROWS 0\n"
            "\n"
            "  #Insts 2, parent=1, ins_type=889\n"
            "  GROUP inner\n"
            "    #Insts 3, parent=3, ins_type=801\n"
            "    gen_rolling b\n"
            "      POS 0.000000 0.000000\n"
            "      DATAREF \n"
            "      LIGHT_MODE MECHANICAL\n"
            "      LIGHT_RHEOSTAT 0\n"
            "      DIGITS 3\n"
            "\n"
            "  END_GROUP\n"
            "END_GROUP\n"
            "#Insts 5, parent=0, ins_type=804\n"
            "gen_tape c\n"
            "  POS 0.000000 0.000000\n"
            "  DATAREF \n"
            "  LIGHT_MODE MECHANICAL\n"
            "  LIGHT_RHEOSTAT 0\n"
            "\n");
  EXPECT_EQ(write({}), "");
  // Types below the table and just past its end are both left out without a trace.
  EXPECT_EQ(write({record(-1, "x"), record(ins_enum_count, "no such type")}), "");
  // A list that ends inside groups closes each of them.
  const std::string open = write({record(inst_ins_group, "g"), record(inst_ins_group, "h", 1)});
  // The last 32 characters are exactly these three lines, 10 + 12 + 10, counting the line feeds.
  // The inner group closes first and at its own indent.
  EXPECT_EQ(open.substr(open.size() - 32), "  GROUP h\n  END_GROUP\nEND_GROUP\n");
}

TEST_F(PanelTextWrite, EachTypeWritesItsOwnLines)
{
  veh_panl_class trigger = record(inst_gen_trigger, "t");
  veh_panl_class needle = record(inst_gen_needle, "n");
  needle.click_rad = 3.0f;  // not written while the needle cannot be dragged
  veh_panl_class map = record(inst_gen_map_nav, "m");
  map.map_layer = 261;
  veh_panl_class bad_name = record(inst_gen_annun, "a");
  // No name exists for 42, so the first one, MECHANICAL, is written and the line stays readable.
  bad_name.lighting_mode = 42;
  // The writer cuts the text at the line break. If the second part reached the file, it would
  // stand on a line of its own and could be taken for an end word.
  generic_instruments_write_set(bad_name.pngfile, "line\nPANEL_2D_END");
  const std::string text = write({trigger, needle, map, bad_name});
  // A trigger writes its command where the other types write a data reference, and writes the
  // keyword even when the text is empty.
  EXPECT_NE(text.find("gen_trigger t\n  POS 0.000000 0.000000\n  COMMAND \n  LIGHT_MODE"), std::string::npos);
  EXPECT_NE(text.find("gen_needle n\n  POS 0.000000 0.000000\n  DATAREF \n  LIGHT_MODE MECHANICAL\n  "
                      "LIGHT_RHEOSTAT 0\n  IS_DRAGGABLE 0\n  OFFSET 0.000000\n\n"),
            std::string::npos);
  // MAP_LAYER lines carry no indent, unlike the other attributes, and there is one for each bit
  // set: 261 gives three.
  EXPECT_NE(text.find("  MAP_ORIENTATION NORTH_UP\nMAP_LAYER APT\nMAP_LAYER VOR\nMAP_LAYER WXR\n\n"),
            std::string::npos);
  // A name outside its table and a text with a line break still give a
  // record that reads back as one.
  EXPECT_NE(text.find("  IMAGE line\n  DATAREF \n  LIGHT_MODE MECHANICAL\n"), std::string::npos);
  const auto back = read(text);
  ASSERT_EQ(back.size(), 4u);
  // The 3 was never written, so the record read back has the default radius of 10.
  EXPECT_EQ(back[1].click_rad, 10.0f);
  EXPECT_EQ(back[2].map_layer, 261);
  EXPECT_STREQ(back[3].pngfile, "line");
}

TEST_F(PanelTextWrite, AReadBackGivesEveryFieldTheTypeWrites)
{
  // These keywords are expected from each type in the table below; the own list of a type adds
  // what only some types write. A keyword added to the writer needs an entry in one of the two, or
  // the comparison fails.
  const std::vector<const char*> common = {"POS", "IMAGE", "SHOW_LESS", "SHOW_EQUAL", "SHOW_GREATER",
                                           "SIZE", "COPILOT", "LOCKED", "HIDE", "CHAINED", "GROUP_OPEN",
                                           "KF_WRAP_BOTTOM", "KF_WRAP_TOP", "CLIP", "LIGHT_MODE",
                                           "LIGHT_RHEOSTAT", "BUS_SRC", "CORNERS", "KEY_FRAME", "TOOLTIP",
                                           "COMMENT"};
  struct type_case {
    int type;
    std::vector<const char*> own;
  } const cases[] = {
      {inst_gen_trigger, {"COMMAND", "CLICK_RADIUS", "CLICK_RADIUS_DY", "CURSOR", "CLICK_DX", "CLICK_DY"}},
      {inst_gen_rotary,
       {"DATAREF", "DIGITS", "ROTARY_TYPE", "CLICK_RADIUS", "CLICK_RADIUS_DY", "OFFSET", "STEP1", "STEP2", "CURSOR",
        "CLICK_DX", "CLICK_DY"}},
      {inst_gen_rheostat,
       {"DATAREF", "CLICK_RADIUS", "CLICK_RADIUS_DY", "STEP1", "STEP2", "OFFSET", "CURSOR", "CLICK_DX", "CLICK_DY",
        "WRAP"}},
      {inst_gen_rheostat_oneway,
       {"DATAREF", "CLICK_RADIUS", "CLICK_RADIUS_DY", "STEP1", "STEP2", "OFFSET", "CURSOR", "CLICK_DX", "CLICK_DY",
        "WRAP"}},
      {inst_gen_radiofreq, {"DATAREF", "CLICK_RADIUS", "DIGITS", "RADIO_TYPE", "CLICK_DX", "CLICK_DY"}},
      {inst_gen_handle, {"DATAREF", "CLICK_RADIUS", "HAS_DETENTS"}},
      {inst_gen_LED, {"DATAREF", "DIGITS", "DECIMALS", "PERIOD_WIDTH", "LED_ROWS"}},
      {inst_gen_rolling, {"DATAREF", "DIGITS"}},
      {inst_gen_needle,
       {"DATAREF", "IS_DRAGGABLE", "CLICK_RADIUS", "OFFSET", "DEFLECT_SRC", "DEFLECT_PIX", "NEEDLE_OFFSET_X",
        "NEEDLE_OFFSET_Y"}},
      {inst_gen_pie, {"DATAREF", "LO_RED", "HI_RED", "LO_YELLOW", "HI_YELLOW", "CLICK_RADIUS", "OFFSET"}},
      {inst_gen_pointer, {"DATAREF", "IS_DRAGGABLE", "CLICK_RADIUS", "IS_VERTICAL", "OFFSET"}},
      {inst_gen_text, {"DATAREF", "OFFSET_X", "OFFSET_Y"}},
      {inst_gen_map_nav, {"DATAREF", "OFFSET", "MAP_ORIENTATION", "MAP_LAYER"}},
      {inst_gen_tape, {"DATAREF"}},
      {inst_gen_annun, {"DATAREF"}},
      {647 /* alt_GA, a built-in dial */, {"DATAREF"}},
  };
  for (const type_case& c : cases) {
    SCOPED_TRACE(inst_enum_to_string(c.type));
    // Every attribute is set, whether the type uses it or not. is_draggable is among them, which
    // is what makes a needle write its CLICK_RADIUS.
    const veh_panl_class written = full(c.type);
    // The expectation starts from defaults and receives only the listed keywords. An attribute the
    // type writes without being listed here therefore shows up as a difference, just as a listed
    // one that gets lost does.
    veh_panl_class expected = record(c.type, written.name);
    for (const char* k : common) copy_keyword(k, written, expected);
    for (const char* k : c.own) copy_keyword(k, written, expected);
    const std::string text = write({written});
    const auto back = read(text);
    ASSERT_EQ(back.size(), 1u);
    // The built text is printed on failure, as the record itself shows little of which line went
    // wrong.
    EXPECT_EQ(back[0], expected) << text;
    // The text is the writer's fixed point.
    EXPECT_EQ(write(back), text);
  }
  EXPECT_EQ(log_.text(), "");
}

TEST_F(PanelTextWrite, NumbersAreWrittenInTheCLocale)
{
  // Systems differ in the locales they have installed, so the test is skipped where none with a
  // decimal comma can be set.
  if (!use_comma_locale(dir_)) GTEST_SKIP() << "no locale with a decimal comma";
  veh_panl_class r = record(inst_gen_rolling, "r");
  r.ins_x = 1.5f;
  const std::string text = write({r});
  // The locale belongs to the whole process and is put back before the checks, so later tests do
  // not inherit the comma. A writer that followed it would have given 1,500000.
  std::setlocale(LC_ALL, "C");
  EXPECT_NE(text.find("POS 1.500000 0.000000\n"), std::string::npos) << text;
}

TEST_F(PanelTextWrite, InstrumentsFileCarriesAListBetweenAircraft)
{
  ASSERT_TRUE(generic_export("Output/empty.txt", {}));
  EXPECT_EQ(slurp(dir_.path() / "Output/empty.txt"), "I\n930 version\nINSTRUMENTS\n\n");
  // The old record shows that a successful import replaces the list instead of adding to it.
  std::vector<veh_panl_class> got = {record(inst_gen_LED, "stale")};
  ASSERT_TRUE(import_generic(dir_.str() + "Output/empty.txt", got));
  EXPECT_TRUE(got.empty());

  // The needle and the trigger have parent 0, so the group is written closed and empty ahead of
  // them.
  const std::vector<veh_panl_class> panel = {record(inst_ins_group, "g"), full(inst_gen_needle),
                                             full(inst_gen_trigger)};
  ASSERT_TRUE(generic_export("Output/three.txt", panel));
  const std::string text = slurp(dir_.path() / "Output/three.txt");
  ASSERT_TRUE(import_generic(dir_.str() + "Output/three.txt", got));
  // The editor keeps the data-reference index apart from the name, and an
  // export puts it back.
  std::vector<veh_panl_class> want = read(write(panel));
  ASSERT_EQ(want.size(), 3u);
  // Importing turns x[2] into the name x and the index 2. The trigger needs no such change, since
  // it writes no data reference.
  generic_instruments_write_set(want[1].dataref_use, "sim/cockpit2/gauges/x");
  want[1].dref_use_idx = 2;
  EXPECT_EQ(got, want);
  ASSERT_TRUE(generic_export("Output/again.txt", got));
  // Joining name and index again must give the same bytes, so repeated transfers do not alter the
  // file.
  EXPECT_EQ(slurp(dir_.path() / "Output/again.txt"), text);

  // Carriage returns read the same; another version or type word not at all.
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::vector<veh_panl_class> from_crlf;
  ASSERT_TRUE(import_generic(dir_.write("crlf.txt", crlf).string(), from_crlf));
  EXPECT_EQ(from_crlf, got);
  // A different version number, a different type word and an empty file are each refused, even
  // where a valid record follows the heading.
  const std::string refused[] = {"I\n931 version\nINSTRUMENTS\n\ngen_LED a\n",
                                 "I\n930 version\nAIRCRAFT\n\ngen_LED a\n", ""};
  for (const std::string& r : refused) {
    EXPECT_FALSE(import_generic(dir_.write("refused.txt", r).string(), got)) << r;
    // A refused file leaves the caller's list as it was, here the three records of the earlier
    // import; a missing file does the same.
    EXPECT_EQ(got.size(), 3u);
  }
  EXPECT_FALSE(import_generic(dir_.str() + "missing.txt", got));
  EXPECT_EQ(got.size(), 3u);
}

TEST(DrefUnglue, TheIndexAfterTheFirstBracketIsSplitOff)
{
  struct row {
    const char* in;
    const char* name;
    int index;
  };
  // Without a bracket the index is -1. Blanks and a sign before the digits are accepted, and a
  // bracket without digits gives 0. The text is cut at the first bracket, so "sim/a[+7]x[9]" keeps
  // only sim/a and 7.
  for (const row& r : {row{"sim/a", "sim/a", -1}, row{"sim/a[3]", "sim/a", 3}, row{"sim/a[ -2]", "sim/a", -2},
                       row{"sim/a[+7]x[9]", "sim/a", 7}, row{"sim/a[x]", "sim/a", 0}, row{"", "", -1}}) {
    // A new buffer for each row, because the split shortens the text in place.
    char text[panl_name_len] = {};
    std::snprintf(text, sizeof text, "%s", r.in);
    // Starts at a value no row expects, so a call that left the index unset would be noticed.
    std::int32_t index = 99;
    dref_unglue(text, index);
    EXPECT_STREQ(text, r.name) << r.in;
    EXPECT_EQ(index, r.index) << r.in;
  }
}

}  // namespace
