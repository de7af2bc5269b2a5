// The common frame of the generic instruments: show conditions, groups and
// the value written back through the key frames.
#include "panel/gen_ins_update.h"

#include <gtest/gtest.h>

#include <cstring>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "support/zvpm_manager.h"
#include "veh/veh.h"

namespace {

veh_panl_class gen(int type, const char* lo, float check_lo, const char* hi, float check_hi, const char* use)
{
  veh_panl_class r;
  r.ins_type = type;
  std::strncpy(r.dataref_lo, lo, sizeof r.dataref_lo - 1);
  std::strncpy(r.dataref_hi, hi, sizeof r.dataref_hi - 1);
  std::strncpy(r.dataref_use, use, sizeof r.dataref_use - 1);
  r.check_lo = check_lo;
  r.check_hi = check_hi;
  return r;
}

class GenInsUpdate : public ::testing::Test {
 protected:
  void TearDown() override
  {
    veh.clear();
    inst = inst_class{};
  }
  void build(std::initializer_list<veh_panl_class> recs)
  {
    veh.assign(1, veh_class{});
    for (const veh_panl_class& r : recs) veh[0].panl.push_back(r);
    inst.init_inst_for_plane(&veh[0]);
  }
  const zvpm_manager_loaded manager;
};

TEST_F(GenInsUpdate, ShowConditionsIncludeTheirThresholds)
{
  ASSERT_TRUE(manager.loaded());
  float value = 1.0f;
  scoped_dataref ref(register_float("test/gen/value", &value));
  build({gen(inst_gen_needle, "test/gen/value", 1.0f, "", 0, ""),
         gen(inst_gen_needle, "", 0, "test/gen/value", 1.0f, ""),
         gen(inst_ins_group, "test/gen/value", 0.5f, "", 0, ""),
         gen(inst_gen_needle, "no/such/ref", -5.0f, "", 0, "")});
  struct row {
    float v;
    bool lo, hi, group;
  } rows[] = {{1.0f, true, true, false}, {1.0001f, false, true, false}, {0.9999f, true, false, false},
              {0.5f, true, false, true}};
  for (const row& r : rows) {
    value = r.v;
    EXPECT_EQ(gen_ins_shown(0), r.lo) << r.v;
    EXPECT_EQ(gen_ins_shown(1), r.hi) << r.v;
    EXPECT_EQ(group_vis(2), r.group) << r.v;
    EXPECT_TRUE(gen_ins_shown(3)) << "a reference that names nothing sets no condition";
  }
}

TEST_F(GenInsUpdate, StoredValuesGoBackThroughTheKeyFrames)
{
  ASSERT_TRUE(manager.loaded());
  float value = 0.0f;
  scoped_dataref ref(register_float("test/gen/knob", &value));
  veh_panl_class knob = gen(inst_gen_rheostat, "", 0, "", 0, "test/gen/knob");
  knob.kf_count = 2;
  knob.kf_input[1] = 1.0f;
  knob.kf_output[1] = 270.0f;
  knob.kf_power[0] = 1.0f;
  veh_panl_class command = gen(inst_gen_rheostat, "", 0, "", 0, "CMND=sim/none/none");
  build({knob, command});
  gen_ins_store(0, 135.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(gen_dref_value(inst.ins_temp[1].dref_use), 0.0f) << "a command not held reads 0";
  gen_ins_store(1, 135.0f);  // a command is never written
  gen_ins_store(7, 135.0f);  // nor a record that does not exist
  EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
