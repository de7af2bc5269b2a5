// Reading one airfoil file into its record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "airfoil_fixture.h"
#include "support/alert_catcher.h"
#include "veh/aifl_file_format.h"
#include "veh/aifl_one_class.h"

namespace {

class airfoil_file_test : public airfoil_install {
 protected:
  std::unique_ptr<aifl_one_class> read(const std::string& name, aifl_read want = aifl_read::done)
  {
    auto r = std::make_unique<aifl_one_class>();
    EXPECT_EQ(r->load_foil_with_path(name, t_exit), want) << name;
    return r;
  }
};

TEST_F(airfoil_file_test, ReadsParametersTablesAndOutlineOfVersion900)
{
  afl_text_file f;
  f.bogus_angles = true;  // the angle column is never read
  write("a.afl", f.text());
  const auto r = read("a.afl");

  EXPECT_STREQ(r->path, "a.afl");
  // The parameter line, with nonzero words in the three reserved places.
  const struct {
    float aifl_one_class::*field;
    float want;
  } params[] = {
      {&aifl_one_class::re_num, 1.0f},        {&aifl_one_class::t_rat, 2.0f},
      {&aifl_one_class::almax, 7.0f},         {&aifl_one_class::cd_min, 14.0f},
      {&aifl_one_class::cl_at_cd_min, 18.0f}, {&aifl_one_class::lam_pow, 24.0f},
      {&aifl_one_class::cm4, 30.0f},
  };
  for (const auto& p : params) EXPECT_FLOAT_EQ((*r).*(p.field), p.want);

  for (int row : {0, 159, 160, 360, 560, 720}) {
    EXPECT_FLOAT_EQ(r->cl[row], f.cl(row)) << row;
    EXPECT_FLOAT_EQ(r->cd[row], f.cd(row)) << row;
    EXPECT_FLOAT_EQ(r->cm[row], f.cm(row)) << row;
  }
  EXPECT_FLOAT_EQ(r->shape_x[0], f.shape_x(0));
  EXPECT_FLOAT_EQ(r->shape_y[13], f.shape_y(13));
}

TEST_F(airfoil_file_test, Version700GetsTheDefaultOutline)
{
  afl_text_file f;
  f.version = 700;
  write("old.afl", f.text());
  const auto r = read("old.afl");
  EXPECT_FLOAT_EQ(r->cl[720], f.cl(720));
  for (int p = 0; p < aifl_shape_points; ++p) {
    EXPECT_EQ(r->shape_x[p], aifl_old_shape_x[static_cast<std::size_t>(p)]) << p;
    EXPECT_EQ(r->shape_y[p], aifl_old_shape_y[static_cast<std::size_t>(p)]) << p;
  }
  EXPECT_TRUE(std::signbit(r->shape_y[13]));
}

// Line ends, a byte-order mark, blank lines and leading blanks or tabs do
// not move any value.
TEST_F(airfoil_file_test, LineEndsAndBlankLinesAreAccepted)
{
  afl_text_file f;
  std::string crlf, cr, padded = "\xEF\xBB\xBF";
  for (char c : f.text()) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
    padded += c == '\n' ? std::string("\n\n \t") : std::string(1, c);
  }
  for (const std::string* variant : {&crlf, &cr, &padded}) {
    write("v.afl", *variant);
    const auto r = read("v.afl");
    EXPECT_FLOAT_EQ(r->cm4, 30.0f);
    EXPECT_FLOAT_EQ(r->cl[719], f.cl(719));
    EXPECT_FLOAT_EQ(r->cd[720], f.cd(720));
    EXPECT_FLOAT_EQ(r->shape_y[13], f.shape_y(13));
  }
}

TEST_F(airfoil_file_test, MissingNumbersReadAsZeroAndTheNextLineGoesOn)
{
  afl_text_file f;
  f.row_override[100] = "  -80.0 0.5";  // cd and cm missing
  f.outline = false;                      // a version-900 file without outline rows
  write("gaps.afl", f.text());
  const auto r = read("gaps.afl");
  EXPECT_FLOAT_EQ(r->cl[100], 0.5f);
  EXPECT_EQ(r->cd[100], 0.0f);
  EXPECT_EQ(r->cm[100], 0.0f);
  EXPECT_FLOAT_EQ(r->cl[101], f.cl(101));
  for (int p = 0; p < aifl_shape_points; ++p) EXPECT_EQ(r->shape_x[p], 0.0f);
}

TEST_F(airfoil_file_test, RefusedFilesKeepOnlyPathAndThickness)
{
  afl_text_file good;
  afl_text_file short_table;
  short_table.rows = 500;
  afl_text_file no_column_line;
  no_column_line.version = 700;
  no_column_line.column_line = false;  // row 0 is taken for it, the table ends a row early
  const struct {
    const char* name;
    std::string text;
    bool logged;
  } cases[] = {
      {"empty.afl", "", false},
      {"v800.afl", "I\n800 version\n" + good.text().substr(good.text().find("1234")), false},
      {"binary.afl", std::string("i\x84\x03\0\0", 5) + good.text(), false},
      {"words.afl", "hello\nworld\n", false},
      {"short.afl", short_table.text(), true},
      {"nocolumn.afl", no_column_line.text(), true},
  };
  for (const auto& c : cases) {
    write(c.name, c.text);
    const auto r = read(c.name, aifl_read::refused);
    EXPECT_STREQ(r->path, c.name);
    EXPECT_FLOAT_EQ(r->t_rat, c.logged ? 2.0f : 0.1f) << c.name;
    EXPECT_EQ(log.text().find(std::string("Refused the airfoil file ") + c.name) != std::string::npos, c.logged)
        << c.name;
  }
  read("not_there.afl", aifl_read::refused);
}

TEST_F(airfoil_file_test, DeviceWordMustBe1234)
{
  const struct {
    const char* line;
    bool ok;
  } cases[] = {{"1234 device type code", true}, {"1234", true},  {"+1234", true},
               {"1235 device type code", false}, {"-1234", false}, {"", false}};
  for (const auto& c : cases) {
    afl_text_file f;
    f.device_line = c.line;
    write("d.afl", f.text());
    alert_catcher alerts;
    auto r = std::make_unique<aifl_one_class>();
    if (c.ok) {
      EXPECT_EQ(r->load_foil_with_path("d.afl", t_exit), aifl_read::done) << c.line;
    } else {
      EXPECT_THROW(r->load_foil_with_path("d.afl", t_exit), alert_catcher::fatal) << c.line;
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].lines[0], "This does not appear to be a valid Airfoil for Wingsmith!");
      EXPECT_EQ(alerts.alerts()[0].kind, t_exit);
    }
  }
}

TEST_F(airfoil_file_test, CoefficientsMustBeFiniteAndDragNotNegative)
{
  const struct {
    const char* row;
    const char* alert;  // null: accepted
  } cases[] = {
      {"0.0 0.1 0.00000 0.0", nullptr},
      {"0.0 0.1 -0.00000 0.0", nullptr},
      {"0.0 0.1 -0.00001 0.0", "I have found a NEGATIVE DRAG for this aifoil:"},
      {"0.0 1000000000000000000000000000000000000000000000 0.01 0.0", "I have found a NAN value for this aifoil:"},
      {"0.0 0.1 0.01 -1000000000000000000000000000000000000000000000", "I have found a NAN value for this aifoil:"},
  };
  for (const auto& c : cases) {
    afl_text_file f;
    f.row_override[400] = c.row;
    write("c.afl", f.text());
    alert_catcher alerts;
    auto r = std::make_unique<aifl_one_class>();
    if (c.alert == nullptr) {
      EXPECT_EQ(r->load_foil_with_path("c.afl", t_exit), aifl_read::done) << c.row;
      EXPECT_TRUE(alerts.alerts().empty()) << c.row;
      continue;
    }
    EXPECT_THROW(r->load_foil_with_path("c.afl", t_exit), alert_catcher::fatal) << c.row;
    ASSERT_EQ(alerts.alerts().size(), 1u);
    const alert_message& m = alerts.alerts()[0];
    EXPECT_EQ(m.lines[0], c.alert);
    EXPECT_EQ(m.lines[1], "c.afl");
    EXPECT_EQ(m.lines[2], "It is corrupt!");
    EXPECT_EQ(m.kind, t_exit);
  }
}

// With a kind that returns (a third-party aircraft's own file), the one
// alert is the whole report and the file is refused, whatever else is
// wrong with it.
TEST_F(airfoil_file_test, AReturningAlertReportsTheFirstFaultAndRefusesTheFile)
{
  afl_text_file wrong_device;
  wrong_device.device_line = "1235";
  wrong_device.row_override[400] = "0.0 0.1 -0.01 0.0";
  afl_text_file negative_drag;
  negative_drag.row_override[400] = "0.0 0.1 -0.01 0.0";
  afl_text_file both;
  both.row_override[10] = "0.0 0.1 -0.01 0.0";
  both.row_override[400] = "0.0 1000000000000000000000000000000000000000000000 0.01 0.0";
  const struct {
    const afl_text_file* file;
    const char* alert;
  } cases[] = {
      {&wrong_device, "This does not appear to be a valid Airfoil for Wingsmith!"},
      {&negative_drag, "I have found a NEGATIVE DRAG for this aifoil:"},
      {&both, "I have found a NAN value for this aifoil:"},
  };
  for (const auto& c : cases) {
    write("w.afl", c.file->text());
    alert_catcher alerts;
    auto r = std::make_unique<aifl_one_class>();
    EXPECT_EQ(r->load_foil_with_path("w.afl", t_warn), aifl_read::reported) << c.alert;
    ASSERT_EQ(alerts.alerts().size(), 1u) << c.alert;
    EXPECT_EQ(alerts.alerts()[0].lines[0], c.alert);
    EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  }
}

TEST_F(airfoil_file_test, PathTooLongForTheRecordIsACrashReport)
{
  alert_catcher alerts;
  auto r = std::make_unique<aifl_one_class>();
  const std::string name(aifl_path_size, 'a');
  EXPECT_THROW(r->load_foil_with_path(name, t_exit), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "String too long!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_crash);
  EXPECT_EQ(r->path[0], 0);
}

TEST(airfoil_grid, RowAngles)
{
  const struct {
    int row;
    float alpha;
  } cases[] = {{0, -180.0f}, {159, -21.0f}, {160, -20.0f}, {359, -0.1f}, {360, 0.0f},
               {361, 0.1f},  {560, 20.0f},  {561, 21.0f},  {720, 180.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(aifl_row_alpha(c.row), c.alpha) << c.row;
}

}  // namespace
