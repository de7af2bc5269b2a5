// The install aircraft's panels as the panel build finds them in the
// assembled install folder: the records each aircraft file holds, where
// their instruments sit on the panel picture, and every picture the build
// tries for them, resolved with the candidate-path rules the build uses for
// instrument images (shared folder, the aircraft's "cockpit/", the panel's
// own "cockpit/" or "cockpit_3d/") and for panel pictures.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tools/panel_art/instrument_images.h"
#include "../tools/panel_art/panel_layouts.h"
#include "panel/ins_enum.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tex/image_load.h"
#include "veh/veh.h"

namespace {

namespace fs = std::filesystem;
using panel_art::install_panels;
using panel_art::instrument_image;
using panel_art::panel_item;
using panel_art::panel_layout;

const std::string install_panels_install = std::string(ZV_INSTALL_DIR) + "/";

// A picture read by the program's image reader, rows bottom first.
class picture {
 public:
  picture(const std::string& path, unsigned format, png_alpha_mode alpha = png_alpha_keep)
  {
    loaded_ = TEX_load_any(path, pixels_, format, 0, alpha, 0, desc_) != 0;
  }
  ~picture() { std::free(pixels_); }
  picture(const picture&) = delete;
  picture& operator=(const picture&) = delete;

  bool loaded() const { return loaded_; }
  const TEX_image_desc& desc() const { return desc_; }
  // RGBA of the pixel at x, y counted from the bottom-left corner.
  const unsigned char* rgba(int x, int y) const
  {
    return pixels_ + (static_cast<std::size_t>(y) * desc_.width + x) * 4;
  }

 private:
  unsigned char* pixels_ = nullptr;
  TEX_image_desc desc_;
  bool loaded_ = false;
};

std::string folder_of(const panel_layout& p)
{
  const std::string a = p.aircraft;
  return install_panels_install + a.substr(0, a.rfind('/') + 1);
}

// The three candidates of one record's image: the shared folder, the
// aircraft's "cockpit/" folder, and the folder of the record's own panel.
struct candidates {
  std::string shared, own_2d, own_panel;
};

candidates image_paths(const panel_layout& p, const instrument_image& e, bool in_3d_panel)
{
  const std::string f = folder_of(p);
  return {install_panels_install + bmp_path + "cockpit/" + e.path, f + "cockpit/" + e.path,
          f + (in_3d_panel ? "cockpit_3d/" : "cockpit/") + e.path};
}

std::string without_extension(const std::string& path)
{
  return path.substr(0, path.size() - 4);
}

bool exists(const std::string& path)
{
  return fs::is_regular_file(path);
}

std::unique_ptr<veh_class> load_aircraft(const panel_layout& p)
{
  alert_catcher alerts;
  auto v = std::make_unique<veh_class>();
  v->veh_clear(0);
  v->acf_path_rel = p.aircraft;
  EXPECT_EQ(v->IO_veh(0), 1) << p.aircraft;
  EXPECT_TRUE(alerts.alerts().empty()) << p.aircraft;
  return v;
}

class InstallPanels : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = install_panels_install;
  }
  void TearDown() override { app_path = saved_app_path_; }

  captured_log log_;
  std::string saved_app_path_;
};

TEST_F(InstallPanels, EachAircraftFileHoldsItsInstrumentsForThe2DAndThe3DPanel)
{
  // Instruments a pilot expects, by type name and count.
  const std::map<std::string, std::map<std::string, int>> expected = {
      {"Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
       {{"asi_preset_GA_200", 1}, {"horiz_vac", 1}, {"alt_GA", 1}, {"ins_turn", 1}, {"ins_DG", 1},
        {"vvi2k_GA", 1}, {"eng_rnd_ENG", 1}, {"ins_fuel_round_twin_GA", 1}, {"eng_rnd_oilT_oilP", 1},
        {"rad_navcom1_GA", 1}, {"rad_transponder_GA", 1}, {"but_battery", 1}, {"but_generator", 1}}},
      {"Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf",
       {{"asi_adap_HM_nodig", 1}, {"avidyne_PFD", 1}, {"alt_HM", 1}, {"horiz_elec_flag", 0}, {"eng_rnd_EPR", 4}, {"eng_rnd_N1", 4}, {"eng_rnd_EGT", 4}, {"eng_rnd_N2", 4}, {"gear_handle_HM", 1},
        {"han_flap_act_HM", 1}}},
      {"Aircraft/Helicopters/Wren 5T/Wren 5T.acf",
       {{"eng_rnd_helo", 1}, {"eng_rnd_TRQ", 1}, {"asi_adap_GA_nodig", 1}, {"horiz_vac", 1}, {"alt_GA", 1},
        {"vvi2k_GA", 1}, {"ins_DG", 1}}},
  };
  for (const panel_layout& p : install_panels) {
    SCOPED_TRACE(p.aircraft);
    const auto v = load_aircraft(p);
    const std::size_t n = p.items.size();
    ASSERT_EQ(v->panl.size(), 2 * n);
    EXPECT_EQ(v->panel_inst_3d, static_cast<int>(n));
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < v->panl.size(); ++i) {
      const veh_panl_class& r = v->panl[i];
      const panel_item& item = p.items[i % n];
      EXPECT_EQ(inst_enum_to_string(r.ins_type), item.type) << i;
      EXPECT_STREQ(r.name, item.label) << i;
      if (i < n) ++counts[inst_enum_to_string(r.ins_type)];
    }
    ASSERT_TRUE(expected.count(p.aircraft));
    for (const auto& [type, count] : expected.at(p.aircraft)) EXPECT_EQ(counts[type], count) << type;
  }
}

TEST_F(InstallPanels, EachRecordReadsBackWithItsPlaceSizeBusAndLighting)
{
  for (const panel_layout& p : install_panels) {
    SCOPED_TRACE(p.aircraft);
    const auto v = load_aircraft(p);
    const std::size_t n = p.items.size();
    ASSERT_EQ(v->panl.size(), 2 * n);
    for (std::size_t i = 0; i < v->panl.size(); ++i) {
      const veh_panl_class& r = v->panl[i];
      const panel_item& item = p.items[i % n];
      SCOPED_TRACE(item.label);
      EXPECT_EQ(r.ins_x, item.x);
      EXPECT_EQ(r.ins_y, item.y);
      EXPECT_EQ(r.ins_size, 1.0f);
      EXPECT_EQ(r.bus_src, item.bus);
      EXPECT_EQ(r.lighting_mode, item.lighting);
      EXPECT_EQ(r.parent, 0);
    }
  }
  EXPECT_EQ(log_.text().find("panel text"), std::string::npos) << log_.text();
}

TEST_F(InstallPanels, InstrumentsSitOnThePanelBelowTheGlareshieldWithoutOverlapping)
{
  for (const panel_layout& p : install_panels) {
    SCOPED_TRACE(p.aircraft);
    const picture panel(folder_of(p) + "cockpit/-panels-/panel.png", GL_RGBA);
    ASSERT_TRUE(panel.loaded());
    EXPECT_EQ(panel.desc().width, p.width);
    EXPECT_EQ(panel.desc().height, p.height);
    struct box {
      float l, b, r, t;
    };
    std::vector<box> boxes;
    for (const panel_item& item : p.items) {
      SCOPED_TRACE(item.label);
      const instrument_image* e = panel_art::find_instrument_image(item.type);
      ASSERT_NE(e, nullptr);
      // The rectangle the build gives the record: its background's size
      // around its centre.
      const picture background(image_paths(p, *e, false).shared, GL_RGBA);
      ASSERT_TRUE(background.loaded());
      EXPECT_EQ(background.desc().width, e->width);
      EXPECT_EQ(background.desc().height, e->height);
      const box b{item.x - 0.5f * static_cast<float>(background.desc().width),
                  item.y - 0.5f * static_cast<float>(background.desc().height),
                  item.x + 0.5f * static_cast<float>(background.desc().width),
                  item.y + 0.5f * static_cast<float>(background.desc().height)};
      EXPECT_GE(b.l, 0.0f);
      EXPECT_GE(b.b, 0.0f);
      EXPECT_LE(b.r, static_cast<float>(p.width));
      EXPECT_LE(b.t, static_cast<float>(p.top));
      for (const box& o : boxes) EXPECT_FALSE(b.l < o.r && o.l < b.r && b.b < o.t && o.b < b.t);
      boxes.push_back(b);
      // The painted panel is solid where the instrument sits.
      EXPECT_EQ(panel.rgba(static_cast<int>(item.x), static_cast<int>(item.y))[3], 255);
    }
    // Clear windshield above the glareshield.
    EXPECT_EQ(panel.rgba(p.width / 2, p.height - 1)[3], 0);
    EXPECT_EQ(panel.rgba(p.width / 2, p.top + 5)[3], 0);
  }
}

TEST_F(InstallPanels, EveryInstrumentPictureTheBuildLooksForIsThere)
{
  for (const panel_layout& p : install_panels) {
    SCOPED_TRACE(p.aircraft);
    const auto v = load_aircraft(p);
    for (std::size_t i = 0; i < v->panl.size(); ++i) {
      const veh_panl_class& r = v->panl[i];
      const bool in_3d = static_cast<int>(i) >= v->panel_inst_3d;
      const instrument_image* e = panel_art::find_instrument_image(inst_enum_to_string(r.ins_type).c_str());
      ASSERT_NE(e, nullptr) << i;
      SCOPED_TRACE(e->path);
      const candidates c = image_paths(p, *e, in_3d);
      // Background: the 2-D panel tries the aircraft's folder, then the
      // shared one; the 3-D panel its own folder first.
      EXPECT_TRUE(exists(c.shared));
      // The lit panel looks only in the aircraft's folder.
      EXPECT_EQ(exists(without_extension(c.own_2d) + "_LIT.png"), e->lit_background());
      for (int layer = 0; layer < 4; ++layer) {
        const unsigned bit = 1u << layer;
        const std::string day = "-" + std::to_string(layer + 1) + ".png";
        const std::string lit = "_LIT" + day;
        const bool day_found = exists(without_extension(c.own_panel) + day) ||
                               exists(without_extension(c.own_2d) + day) ||
                               exists(without_extension(c.shared) + day);
        const bool lit_found =
            exists(without_extension(c.own_panel) + lit) || exists(without_extension(c.own_2d) + lit);
        EXPECT_EQ(day_found, (e->layers & bit) != 0) << layer;
        EXPECT_EQ(lit_found, (e->lit & bit) != 0) << layer;
        // A lit layer is the day layer's match in size, so it lies over it.
        if (day_found && lit_found) {
          const picture d(without_extension(c.shared) + day, GL_RGBA);
          const picture l(without_extension(c.own_2d) + lit, GL_RGBA);
          ASSERT_TRUE(d.loaded() && l.loaded());
          EXPECT_EQ(d.desc().width, l.desc().width);
          EXPECT_EQ(d.desc().height, l.desc().height);
        }
      }
    }
  }
}

TEST_F(InstallPanels, EachAircraftHasItsPanelPicturesAndLightOverlays)
{
  // The names that would come before the aircraft folder's "panel.png" in
  // the front panel's search, by cockpit type.
  const std::map<int, std::string> type_panels = {
      {0, "Panel_General"}, {1, "Panel_Airliner"}, {4, "Panel_Helo"}};
  for (const panel_layout& p : install_panels) {
    SCOPED_TRACE(p.aircraft);
    const auto v = load_aircraft(p);
    const std::string f = folder_of(p);
    const std::string acf = install_panels_install + p.aircraft;
    EXPECT_FALSE(exists(acf.substr(0, acf.size() - 4) + "_panel.png"));
    ASSERT_TRUE(type_panels.count(v->acf_cockpit_type));
    EXPECT_FALSE(exists(f + "cockpit/-panels-/" + type_panels.at(v->acf_cockpit_type) + ".png"));
    EXPECT_FALSE(exists(f + "cockpit_3d/-panels-/" + type_panels.at(v->acf_cockpit_type) + ".png"));

    for (const char* view : {"cockpit/-panels-/panel.png", "cockpit/-panels-/panel_LIT.png",
                             "cockpit_3d/-panels-/panel.png"}) {
      const picture panel(f + view, GL_RGBA);
      EXPECT_TRUE(panel.loaded()) << view;
      EXPECT_EQ(panel.desc().width, p.width) << view;
      EXPECT_EQ(panel.desc().height, p.height) << view;
    }
    // The overlays load as single-channel planes of the panel's size: "-2"
    // that way makes the build pack them as light overlays, not a mask.
    for (const char* plane : {"panel-1.png", "panel-2.png"}) {
      const picture overlay(f + "cockpit/-panels-/" + plane, GL_RGBA, png_alpha_choose);
      ASSERT_TRUE(overlay.loaded()) << plane;
      EXPECT_EQ(overlay.desc().format, static_cast<unsigned>(GL_ALPHA)) << plane;
      EXPECT_EQ(overlay.desc().width, p.width) << plane;
      EXPECT_EQ(overlay.desc().height, p.height) << plane;
    }
  }
}

}  // namespace
