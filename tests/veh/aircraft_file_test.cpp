#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "panel/generic_instruments.h"
#include "panel/ins_enum.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/io_pmap.h"
#include "utl/file_header.h"
#include "utl/stl_printf.h"
#include "utl/xmap.h"
#include "v9_fixture.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "veh/veh_file_format.h"

namespace {

const std::string text_header = "I\n1002 version\nACF\n\n";

std::string slurp(const std::filesystem::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

veh_panl_class record(int type, const char* name, int parent)
{
  veh_panl_class r;
  r.ins_type = type;
  std::strncpy(r.name, name, sizeof r.name - 1);
  r.parent = static_cast<std::int16_t>(parent);
  return r;
}

std::vector<std::string> names(const std::vector<veh_panl_class>& panel)
{
  std::vector<std::string> out;
  for (const veh_panl_class& r : panel) out.emplace_back(r.name);
  return out;
}

std::vector<int> parents(const std::vector<veh_panl_class>& panel)
{
  std::vector<int> out;
  for (const veh_panl_class& r : panel) out.push_back(r.parent);
  return out;
}

io_pmap_map stored(veh_class& d)
{
  io_pmap_class m(IO_write);
  d.IO_pmap(m);
  return m.props;
}

// Aircraft files in a temporary install folder, with the log captured.
class AircraftFile : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = dir_.str();
    // The designs read here are not meant to fly: the design checks' alert
    // is recorded and the read goes on, as it does in the aircraft editor.
    MACIBM_set_alert_handler([this](const alert_message& m) { check_alerts_.push_back(m); });
  }
  void TearDown() override
  {
    MACIBM_set_alert_handler({});
    app_path = saved_app_path_;
  }

  // A design of slot whose file path is path; the file's folder exists.
  std::unique_ptr<veh_class> design(int slot, const std::string& path)
  {
    std::filesystem::create_directories((dir_.path() / path).parent_path());
    auto d = std::make_unique<veh_class>();
    d->veh_clear(slot);
    d->acf_path_rel = path;
    return d;
  }

  // Reads contents as the file at path into a design of slot.
  std::unique_ptr<veh_class> read(const std::string& contents, int slot = 0, int* result = nullptr,
                                  const std::string& path = "Aircraft/t/t.acf")
  {
    dir_.write(path, contents);
    auto d = design(slot, path);
    const int r = d->IO_veh(0);
    if (result) *result = r;
    return d;
  }

  temp_dir dir_;
  captured_log log_;
  std::string saved_app_path_;
  std::vector<alert_message> check_alerts_;
};

TEST(CompanionPath, NamesThatLeaveTheFoldersAreRefusedWithOneLogLine)
{
  captured_log log;
  struct row {
    const char* name;
    const char* expected;
  };
  const row rows[] = {
      {"box.obj", "Aircraft/a/objects/box.obj"},
      {"sub/box.obj", "Aircraft/a/objects/sub/box.obj"},
      {"..box.obj", "Aircraft/a/objects/..box.obj"},
      {"/etc/passwd", ""},
      {"../box.obj", ""},
      {"sub/../../box.obj", ""},
      {"sub/..", ""},
      {"sub\\box.obj", ""},
      {"C:box.obj", ""},
  };
  int refused = 0;
  for (const row& r : rows) {
    EXPECT_EQ(veh_companion_path("Aircraft/a/objects/", r.name), r.expected) << r.name;
    if (*r.expected == 0) ++refused;
  }
  EXPECT_EQ(veh_companion_path("Aircraft/a/objects/", ""), "");

  const std::string text = log.text();
  int lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, refused) << text;
  EXPECT_NE(text.find("sub\\box.obj"), std::string::npos);
}

TEST(CompanionPath, FolderOfTheAircraftFile)
{
  EXPECT_EQ(veh_file_folder("Aircraft/A/b.acf"), "Aircraft/A/");
  EXPECT_EQ(veh_file_folder("b.acf"), "");
  EXPECT_EQ(veh_file_folder("Aircraft/A/"), "Aircraft/");
  EXPECT_EQ(veh_file_folder("/"), "");
  EXPECT_EQ(veh_file_folder(""), "");
}

TEST_F(AircraftFile, RefusedFilesGiveZeroAndACleanedDesign)
{
  const v9_test_file whole(1001, false);
  std::string truncated_v9(whole.bytes.begin(), whole.bytes.end());
  truncated_v9.resize(truncated_v9.size() / 2);
  struct row {
    const char* what;
    std::string contents;
  };
  const std::vector<row> rows = {
      {"empty", ""},
      {"text version 1001", "I\n1001 version\nACF\n\nPROPERTIES_BEGIN\nPROPERTIES_END\n"},
      {"wrong type word", "I\n1002 version\nOBJ\n"},
      {"no type word", "I\n1002 version\n"},
      {"binary version not listed", std::string("i\xE7\x03\x00\x00", 5) + std::string(64, '\0')},
      {"binary cut short", truncated_v9},
      {"binary header only", std::string("i\xE9\x03\x00\x00", 5)},
      {"garbage", "\x7f\x45\x4c\x46 not an aircraft"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    dir_.write("Aircraft/t/t.acf", r.contents);
    auto d = design(0, "Aircraft/t/t.acf");
    std::strcpy(d->acf_tailnum, "N1");
    d->file_version = 77;
    d->panl.assign(3, record(inst_gen_LED, "x", 0));
    d->panel_inst_3d = 2;
    EXPECT_EQ(d->IO_veh(0), 0);
    EXPECT_EQ(d->file_version, 0);
    EXPECT_STREQ(d->acf_tailnum, "");
    EXPECT_EQ(d->panl.size(), 1u);
    EXPECT_EQ(d->panel_inst_3d, 0);
    EXPECT_EQ(d->acf_path_rel, "Aircraft/t/t.acf");
  }
  auto missing = design(0, "Aircraft/none/none.acf");
  EXPECT_EQ(missing->IO_veh(0), 0);
  EXPECT_EQ(missing->file_version, 0);
}

TEST_F(AircraftFile, AcceptedBinaryFileSetsItsVersion)
{
  const v9_test_file f(1001, false);
  dir_.write("Aircraft/t/old.acf", std::string(f.bytes.begin(), f.bytes.end()));
  auto d = design(0, "Aircraft/t/old.acf");
  EXPECT_EQ(d->IO_veh(0), 1);
  EXPECT_EQ(d->file_version, 1001);
}

TEST_F(AircraftFile, HeaderFormsThatReadAlike)
{
  for (const std::string& header :
       {text_header, std::string("A\n1002 version\nACF\n"), std::string("\xEF\xBB\xBFI\n1002 anything\nACF\n")}) {
    int result = 0;
    auto d = read(header, 0, &result);
    EXPECT_EQ(result, 1) << header;
    EXPECT_EQ(d->file_version, 1002);
    EXPECT_EQ(d->is_valid, 1);
  }
}

TEST_F(AircraftFile, SectionsAreFoundByWholeKeywordsAnywhere)
{
  const std::string body = text_header +
                           "stray line before any section\n"
                           "PANEL_2D_BEGINX\n"
                           "gen_LED not_read\n"
                           "PANEL_2D_END\n"
                           " \tPANEL_2D_BEGIN\r\n"
                           "GROUP g\n"
                           "  gen_LED a\n"
                           "END_GROUP\n"
                           "gen_needle b\n"
                           "PANEL_2D_END\n"
                           "\tPANEL_3D_BEGIN\n"
                           "GROUP h\n"
                           "  gen_LED c\n"
                           "PANEL_3D_END";
  int result = 0;
  auto d = read(body, 0, &result);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(names(d->panl), (std::vector<std::string>{"g", "a", "b", "h", "c"}));
  EXPECT_EQ(parents(d->panl), (std::vector<int>{0, 1, 0, 0, 4}));
  EXPECT_EQ(d->panl[0].ins_type, inst_ins_group);
  EXPECT_EQ(d->panl[2].ins_type, inst_gen_needle);
  EXPECT_EQ(d->panel_inst_3d, 3);
}

TEST_F(AircraftFile, ALater2DSectionReplacesTheWholePanel)
{
  const std::string body = text_header +
                           "PANEL_2D_BEGIN\ngen_LED a\ngen_LED b\nPANEL_2D_END\n"
                           "PANEL_3D_BEGIN\ngen_LED c\nPANEL_3D_END\n"
                           "PANEL_2D_BEGIN\ngen_LED d\nPANEL_2D_END\n";
  auto d = read(body);
  EXPECT_EQ(names(d->panl), (std::vector<std::string>{"d"}));
  EXPECT_EQ(d->panel_inst_3d, 1);
}

// Parent links of a 3-D section count from its own first record in the file
// and over the whole panel in memory, also when no 2-D section came first
// and the cleared design's one default record is still in front.
TEST_F(AircraftFile, A3DSectionAlonePointsItsParentsAtItsOwnRecords)
{
  auto d = read(text_header + "PANEL_3D_BEGIN\nGROUP g\ngen_LED a\nPANEL_3D_END\n");
  ASSERT_EQ(d->panl.size(), 3u);
  EXPECT_EQ(d->panl[0].ins_type, -1);
  EXPECT_EQ(parents(d->panl), (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(d->panel_inst_3d, 0);
}

TEST_F(AircraftFile, APanelSectionCannotGrowWithoutBound)
{
  std::string body = text_header + "PANEL_2D_BEGIN\n";
  for (int i = 0; i < panel_text_max_records + 3; ++i) body += "gen_LED x\n";
  body += "PANEL_2D_END\n";
  auto d = read(body);
  EXPECT_EQ(d->panl.size(), static_cast<std::size_t>(panel_text_max_records));
  EXPECT_EQ(d->panel_inst_3d, panel_text_max_records);
  EXPECT_NE(log_.text().find("too many instruments"), std::string::npos);
}

TEST_F(AircraftFile, DesignsOfOtherSlotsCarryNoPanel)
{
  const std::string body = text_header + "PANEL_2D_BEGIN\ngen_LED a\ngen_LED b\nPANEL_2D_END\n";
  auto user = read(body, 0);
  EXPECT_EQ(user->panl.size(), 2u);
  auto other = read(body, 3);
  EXPECT_TRUE(other->panl.empty());
  EXPECT_EQ(other->panel_inst_3d, 2);
}

TEST_F(AircraftFile, OtherModesChangeNothing)
{
  auto d = design(0, "Aircraft/t/t.acf");
  std::strcpy(d->acf_tailnum, "N1");
  d->file_version = 1002;
  EXPECT_EQ(d->IO_veh(2), 0);
  EXPECT_EQ(d->IO_veh(-1), 0);
  EXPECT_STREQ(d->acf_tailnum, "N1");
  EXPECT_EQ(d->file_version, 1002);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Aircraft/t/t.acf"));
}

TEST_F(AircraftFile, WrittenFileFramesEverySectionEvenWhenEmpty)
{
  auto d = design(0, "Aircraft/w/w.acf");
  EXPECT_EQ(d->IO_veh(1), 0);
  const std::string text = slurp(dir_.path() / "Aircraft/w/w.acf");
  EXPECT_EQ(text.rfind(text_header + "PROPERTIES_BEGIN\n", 0), 0u) << text.substr(0, 80);
  const std::string tail = "PROPERTIES_END\nPANEL_2D_BEGIN\nPANEL_2D_END\nPANEL_3D_BEGIN\nPANEL_3D_END\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Aircraft/w/w.acf.tmp"));
}

TEST_F(AircraftFile, PanelRecordsComeBackInOrderWithTheirParents)
{
  auto d = design(0, "Aircraft/w/p.acf");
  d->panl = {record(inst_ins_group, "outer", 0), record(inst_ins_group, "inner", 1), record(inst_gen_LED, "a", 2),
             record(inst_gen_needle, "b", 1),    record(inst_gen_text, "top", 0),   record(inst_ins_group, "g3", 0),
             record(inst_gen_LED, "c", 6),       record(inst_gen_rotary, "d", 0)};
  d->panel_inst_3d = 5;
  const auto before = d->panl;
  d->IO_veh(1);
  EXPECT_EQ(d->panl, before);

  auto e = design(0, "Aircraft/w/p.acf");
  ASSERT_EQ(e->IO_veh(0), 1);
  EXPECT_EQ(e->panl, before);
  EXPECT_EQ(e->panel_inst_3d, 5);

  // Parent links in the file count over their own section.
  const std::string text = slurp(dir_.path() / "Aircraft/w/p.acf");
  EXPECT_NE(text.find("#Insts 1, parent=1, ins_type=800"), std::string::npos) << text;
}

TEST_F(AircraftFile, AFirst3DRecordOutOfRangeIsClampedOnWriting)
{
  auto d = design(0, "Aircraft/w/c.acf");
  d->panl = {record(inst_gen_LED, "a", 0), record(inst_gen_LED, "b", 0)};
  d->panel_inst_3d = 7;
  d->IO_veh(1);
  auto e = design(0, "Aircraft/w/c.acf");
  ASSERT_EQ(e->IO_veh(0), 1);
  EXPECT_EQ(names(e->panl), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(e->panel_inst_3d, 2);
}

TEST_F(AircraftFile, AWriteThatFailsKeepsTheOldFileAndSaysSo)
{
  // The temporary file is a full disk.
  const std::filesystem::path target = dir_.write("Aircraft/f/f.acf", "old contents");
  const std::filesystem::path temp = dir_.path() / "Aircraft/f/f.acf.tmp";
  alert_catcher alerts;
  auto d = design(0, "Aircraft/f/f.acf");
  std::filesystem::create_symlink("/dev/full", temp);
  EXPECT_FALSE(d->write_veh());
  std::filesystem::create_symlink("/dev/full", temp);
  EXPECT_EQ(d->IO_veh(1), 0);

  EXPECT_EQ(slurp(target), "old contents");
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I could not save the file!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_FALSE(std::filesystem::is_symlink(temp));
}

TEST_F(AircraftFile, AttachedObjectsLoadFromTheObjectsFolderOrAreReported)
{
  dir_.write("objects/box.obj", "I\n800\nOBJ\n\n");
  dir_.write("escape.obj", "I\n800\nOBJ\n\n");
  auto d = design(0, "plane.acf");
  d->file_version = 1002;
  d->obja[0].v10_att_file_stl = "box.obj";
  d->obja[1].v10_att_file_stl = "missing.obj";
  d->obja[2].v10_att_file_stl = "../escape.obj";
  d->obja.resize(3);
  d->load_attached_objects();

  ASSERT_TRUE(d->obja_obj[0]);
  EXPECT_EQ(d->obja_obj[0]->path, "objects/box.obj");
  EXPECT_EQ(d->obja_obj[0]->flags, 3);
  EXPECT_EQ(d->obja_obj[0]->ref_count.load(), 1);
  EXPECT_FALSE(d->obja_obj[1]);
  EXPECT_FALSE(d->obja_obj[2]);
  EXPECT_FALSE(d->obja_obj[23]);
  EXPECT_EQ(d->is_valid, 0);

  const std::string text = log_.text();
  EXPECT_NE(text.find("***Error with airplane \"plane.acf\""), std::string::npos) << text;
  EXPECT_NE(text.find("  I was unable to load the object file \"objects/missing.obj\""), std::string::npos);
  EXPECT_NE(text.find("\"objects/../escape.obj\""), std::string::npos);

  // Files older than version 1000 load their objects with extra flags.
  auto old = design(0, "plane.acf");
  old->file_version = 941;
  old->obja[0].v10_att_file_stl = "box.obj";
  old->load_attached_objects();
  ASSERT_TRUE(old->obja_obj[0]);
  EXPECT_EQ(old->obja_obj[0]->flags, 0x43);
}

TEST_F(AircraftFile, WeaponStationsFollowTheirAttachmentPoints)
{
  auto d = design(0, "Aircraft/a/a.acf");
  // The install's "Weapons/" folder holds a gun; no bomb file exists.
  std::filesystem::create_directories(dir_.path() / "Weapons");
  wpn_class gun;
  gun.type = wpn_gun;
  ASSERT_EQ(gun.IO_wpn(1, 0, 0, (dir_.path() / "Weapons/gun.wpn").string(), 1), 1);
  d->wpna[0].v10_att_file_stl = "gun.wpn";
  d->wpna[1].v10_att_file_stl = "../../gun.wpn";
  d->wpn[1].exists = 1;
  d->wpna[23].v10_att_file_stl = "bomb.wpn";
  d->load_weapons();
  EXPECT_EQ(d->wpn[0].file_path, "Weapons/gun.wpn");
  EXPECT_EQ(d->wpn[0].exists, 1);
  EXPECT_EQ(d->wpn[0].type, wpn_gun);
  EXPECT_EQ(d->wpn[1].exists, 0) << "a name that climbs out of the folders is refused";
  EXPECT_EQ(d->wpn[23].exists, 0) << "a missing file leaves the slot empty";
  EXPECT_EQ(d->wpn[24].exists, 0);
}

// Gives every stored value of the design a value other than its cleared one:
// counts that were 0 become 2, other numbers and empty texts get values of
// their own. Lists that grew are filled on the next pass.
void populate(veh_class& d)
{
  std::set<std::string> seen;
  int n = 0;
  for (int pass = 0; pass < 4; ++pass) {
    const io_pmap_map now = stored(d);
    io_pmap_class in(IO_read);
    for (const auto& [key, value] : now) {
      if (!seen.insert(key).second) continue;
      ++n;
      const bool is_count = key.ends_with("count");
      const bool is_int = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
      const bool is_float = !value.empty() && !is_int && value.find_first_not_of("-0123456789.") == std::string::npos;
      if (is_count)
        in.props[key] = value == "0" ? "2" : value;
      else if (is_int)
        in.props[key] = std::to_string(1 + n % 5);
      else if (is_float)
        in.props[key] = stl_printf("%.2f", 0.25 * (1 + n % 40));
      else if (value.empty())
        in.props[key] = stl_printf("t%d", n);
    }
    if (in.props.empty()) break;
    d.IO_pmap(in);
  }
}

TEST_F(AircraftFile, EveryStoredValueSurvivesAWriteAndARead)
{
  // Every wing in use names one airfoil that the install folder holds.
  const std::string airfoil = "naca0012_re6.afl";
  std::filesystem::create_directories(dir_.path() / "Airfoils");
  const std::filesystem::path repository = std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path();
  std::filesystem::copy_file(repository / "install/Airfoils" / airfoil, dir_.path() / "Airfoils" / airfoil);
  auto d = design(0, "Aircraft/rt/a.acf");
  // Attachment points are stored only when they name a file.
  for (std::size_t i = 0; i < d->wpna.size(); ++i) d->wpna[i].v10_att_file_stl = stl_printf("w%zu.wpn", i);
  for (std::size_t i = 0; i < d->obja.size(); ++i) d->obja[i].v10_att_file_stl = stl_printf("o%zu.obj", i);
  populate(*d);
  ASSERT_GT(d->acf_num_prop, 0);
  for (veh_wing_class& w : d->wing) w.afl_file_R0 = w.afl_file_R1 = w.afl_file_T0 = w.afl_file_T1 = airfoil;
  d->panl = {record(inst_ins_group, "g", 0), record(inst_gen_LED, "a", 1), record(inst_gen_needle, "b", 0),
             record(inst_ins_group, "h", 0), record(inst_gen_pie, "c", 4)};
  // Attributes go through the panel sections too, in the 3-D one as well.
  d->panl[1].ins_x = 120.5f;
  d->panl[1].bus_src = 3;
  d->panl[1].lighting_mode = 4;
  d->panl[2].kf_count = 1;
  d->panl[2].kf_output[0] = 90.0f;
  d->panl[2].tooltip = "a\nb";
  d->panl[4].ins_y = -7.25f;
  d->panl[4].ins_size = 2.0f;
  d->panl[4].hi_red_val = 40.0f;
  d->panel_inst_3d = 3;
  const io_pmap_map written = stored(*d);
  d->IO_veh(1);

  // A read completes the design (units, derived values), which changes
  // stored values on purpose; the file form itself is what must survive,
  // so the sections are read into a cleared design without completion.
  auto e = design(0, "Aircraft/rt/a.acf");
  e->veh_clear(0);
  {
    xmap_class file(e->acf_path_rel, 0, 0);
    ASSERT_EQ(file.check_file(ouf_type_text, veh_versions_10, veh_file_type_word), veh_file_version);
    e->read_text_sections(file);
  }
  const io_pmap_map read_back = stored(*e);
  for (const auto& [key, value] : written) {
    const auto found = read_back.find(key);
    EXPECT_TRUE(found != read_back.end() && found->second == value)
        << key << ": wrote \"" << value << "\", read \"" << (found == read_back.end() ? "(none)" : found->second)
        << "\"";
  }
  EXPECT_EQ(read_back.size(), written.size());
  EXPECT_EQ(e->panl, d->panl);
  EXPECT_EQ(e->panel_inst_3d, d->panel_inst_3d);

  e->acf_path_rel = "Aircraft/rt/b.acf";
  e->IO_veh(1);
  EXPECT_EQ(slurp(dir_.path() / "Aircraft/rt/b.acf"), slurp(dir_.path() / "Aircraft/rt/a.acf"));
}

}  // namespace

namespace {

TEST_F(AircraftFile, CountsThatIndexFixedTablesAreKeptInRange)
{
  int result = 0;
  auto d = read(text_header +
                    "PROPERTIES_BEGIN\nP acf/_num_engn 12\nP acf/_num_prop 20\nP _engn/count 3\nP _slid/count 5\n"
                    "PROPERTIES_END\n",
                0, &result);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(d->acf_num_engn, veh_engines);
  EXPECT_EQ(d->acf_num_prop, veh_props);
  EXPECT_EQ(d->engn.size(), static_cast<std::size_t>(veh_engines));
  EXPECT_EQ(d->slid.size(), static_cast<std::size_t>(veh_slids));
}

}  // namespace
