// Third-party definitions whose image lines name the install folder itself:
// each is a scenery error of its package, never the fatal alert of the file
// helpers, and the definition reads on without that image.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/art_reader_fixture.h"
#include "render/ren_terrain_def.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/beach_read.h"
#include "scenery/facade_beach_defs.h"
#include "shell/shell_globals.h"

namespace {

// Definitions of four kinds are read while their image line holds a full path, app_path included,
// to an image that exists. The fixture's write stores that image together with the definition and
// returns the definition's path relative to app_path. The test then runs the readers one after
// another, expecting one warning and one log entry from each. Alerts and log keep growing over the
// whole test, so each kind is judged by the increase it causes.
class install_folder_image : public art_reader_test {
 protected:
  // The image exists, so only the path's form can refuse it.
  std::string image_name() const { return app_path + pkg + "x.png"; }

  std::string write(const char* rel, const std::string& body)
  {
    image(std::string(pkg) + "x.png");
    put(std::string(pkg) + rel, body);
    return std::string(pkg) + rel;
  }
};

TEST_F(install_folder_image, is_a_scenery_error_of_every_definition_kind)
{
  // The reads are wrapped in functions so that nothing is loaded until the loop has reset the
  // package's problems and noted the alert count.
  const struct {
    const char* kind;
    std::function<void()> read;
  } cases[] = {
      {"terrain",
       [this] {
         terrain_info_struct info;
         io_read_terrain(0, 0, write("t.ter", "A\n800\nTERRAIN\n\nBASE_TEX " + image_name() + "\n"), info,
                         &mgr);
       }},
      {"facade",
       [this] {
         // A facade loads in its constructor, so it can only give up by throwing. That one
         // exception type is accepted here; any other escapes and fails the EXPECT_NO_THROW below.
         try {
           REN_facade f(0, 0,
                        write("f.fac", "A\n800\nFACADE\n\nSHADER_WALL\nTEXTURE " + image_name() +
                                             "\nRING 1\nWALL 1 100\nSCALE 10 10\nLEFT 0 1\nCENTER 0 1\nRIGHT 0 1\n"
                                             "BOTTOM 0 1\nMIDDLE 0 1\nTOP 0 1\n"),
                        &mgr);
         } catch (const facade_load_error&) {
         }
       }},
      {"beach",
       [this] {
         BeachDef_t def;
         LoadBeachDef(0, 0, write("b.bch", "A\n800\nBEACH\n\nTEXTURE " + image_name() + "\n"), def, &mgr);
       }},
      {"draped polygon",
       [this] {
         REN_draped_poly_def def;
         REN_read_draped_poly(
             0, 0, write("d.pol", "A\n850\nDRAPED_POLYGON\n\nTEXTURE " + image_name() + "\nSCALE 10 10\n"), def,
             &mgr);
       }},
  };
  std::size_t reported = 0;
  for (const auto& c : cases) {
    package_problems = {0};
    const std::size_t before = alerts.alerts().size();
    EXPECT_NO_THROW(c.read()) << c.kind;
    // This has to stop the test on failure, since back() on the next line needs at least one
    // alert.
    ASSERT_EQ(alerts.alerts().size(), before + 1) << c.kind;
    EXPECT_EQ(alerts.alerts().back().kind, t_warn) << c.kind;
    const std::string l = log();
    std::size_t n = 0;
    for (std::size_t at = l.find("names the install folder"); at != std::string::npos;
         at = l.find("names the install folder", at + 1))
      ++n;
    // The log still holds the entries of the earlier kinds, so the expected count goes 1, 2, 3, 4.
    EXPECT_EQ(n, ++reported) << c.kind;
  }
}

}  // namespace
