// The default airliner from the repository's install folder comes out of
// the build-up with the size and mass of a large four-engine airliner.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "design_fixture.h"
#include "veh/veh_part_names.h"

namespace {

class InstallAirliner : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = (std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "install").string() + "/";
    v_->veh_clear(0);
    v_->acf_path_rel = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
    ASSERT_EQ(v_->IO_veh(0), 1);
  }
  void TearDown() override { app_path = saved_app_path_; }

  captured_streams streams_;
  std::string saved_app_path_;
  std::unique_ptr<veh_class> v_ = std::make_unique<veh_class>();
};

TEST_F(InstallAirliner, FlyableDesignOfAirlinerSize)
{
  ASSERT_EQ(v_->build_flight_properties(8), 1) << streams_.log();
  const veh_class& v = *v_;
  // Wings and tailplane of a large airliner.
  EXPECT_GT(v.acf_S_ref, 400.0f);
  EXPECT_LT(v.acf_S_ref, 600.0f);
  EXPECT_GT(v.acf_B_ref, 45.0f);
  EXPECT_LT(v.acf_B_ref, 70.0f);
  EXPECT_GT(v.acf_average_mac_acf, 3.0f);
  EXPECT_LT(v.acf_average_mac_acf, 12.0f);
  EXPECT_GT(v.acf_C_ref, 4.0f);
  EXPECT_LT(v.acf_C_ref, 12.0f);
  EXPECT_GE(v.acf_total_S, v.acf_S_ref);
  // Radii of gyration of a large airliner: roughly a fifth to a third of its span.
  for (float j : {v.acf_Jxx_unitmass, v.acf_Jyy_unitmass, v.acf_Jzz_unitmass}) {
    EXPECT_GT(std::sqrt(j), 8.0f);
    EXPECT_LT(std::sqrt(j), 30.0f);
  }
  EXPECT_GT(v.acf_Jyy_unitmass, v.acf_Jzz_unitmass);  // yaw inertia is the largest
  float engines = 0.0f;
  for (int e = 0; e < v.acf_num_engn; ++e) engines += v.engn[static_cast<std::size_t>(e)].engn_mass;
  EXPECT_GT(engines, 0.05f * v.acf_m_empty);
  EXPECT_LT(engines, 0.3f * v.acf_m_empty);
  // The main wing: a slender, tapered, swept lifting surface.
  const veh_wing_class& w = v.wing[8];
  EXPECT_GT(w.AR_geo, 5.0f);
  EXPECT_LT(w.AR_geo, 10.0f);
  EXPECT_GT(w.TR_geo, 0.1f);
  EXPECT_LT(w.TR_geo, 0.6f);
  for (int i = 8; i < 56; ++i) {
    if (v.part[static_cast<std::size_t>(i)].part_specs_eq == 0) continue;
    SCOPED_TRACE(partname(i));
    EXPECT_GE(v.wing[static_cast<std::size_t>(i)].oswalds_e, 0.5f);
    EXPECT_LE(v.wing[static_cast<std::size_t>(i)].oswalds_e, 1.0f);
  }
  const std::string r = streams_.report();
  EXPECT_NE(r.find("Finite-Wing & Element Build-Up for LEFT WING 1:"), std::string::npos);
  EXPECT_NE(r.find("Final combined results:"), std::string::npos);
}

// Every shipped aircraft builds into a design that can be flown, and has
// the COM radios its pilot talks to ATC and hears the ATIS on.
TEST_F(InstallAirliner, EveryInstallAircraftIsFlyable)
{
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app_path + "Aircraft")) {
    if (entry.path().extension() != ".acf") continue;
    auto v = std::make_unique<veh_class>();
    v->veh_clear(1);
    v->acf_path_rel = std::filesystem::relative(entry.path(), app_path).generic_string();
    SCOPED_TRACE(v->acf_path_rel);
    ASSERT_EQ(v->IO_veh(0), 1);
    EXPECT_EQ(v->build_flight_properties(8), 1) << streams_.log();
    EXPECT_GT(v->acf_S_ref, 0.0f);
    EXPECT_GT(v->acf_Jyy_unitmass, 0.0f);
    EXPECT_EQ(v->acf_has_com_radios, 1);
  }
}

}  // namespace
