/*
 * Checks that clearing, copying and counting on veh_class and flt_class records give the expected
 * values, and that references are taken and given back exactly once. Most tests build one design
 * on the heap, fill it with values that differ from the cleared ones, call veh_clear with a slot
 * number and read back what was reset and what survived. Tests that need the linked global arrays
 * call veh_make_slots first. Reference counts are watched through handles, which keeps one
 * reference of its own, so a count of 1 means that no design holds the object or texture any more.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "fm/flt.h"
#include "obj/obj_registry.h"
#include "tex/tex_obj.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

// A loaded object and a texture that the test holds one reference on, so
// the counts show what a design takes and gives back.
struct handles {
  obj_mod_struct* obj = new obj_mod_struct;
  TEX_obj* tex = new TEX_obj(0, 0, "paint.png", 0, tex_fail_quiet);  // one reference already

  // A new object starts without a reference, unlike the texture, so one is added here to bring
  // both counts to 1.
  handles() { obj_retain(obj); }
  ~handles()
  {
    obj_release_kill(obj);
    tex->release_kill();
  }
  // One more reference for a design to take over.
  obj_mod_struct* obj_ref_for_design()
  {
    // The count goes up before the pointer is handed out because reset() on a design's handle
    // takes the reference over and adds none itself.
    obj_retain(obj);
    return obj;
  }
  TEX_obj* tex_ref_for_design()
  {
    tex->retain();
    return tex;
  }
  int obj_refs() const { return obj->ref_count.load(); }
  int tex_refs() const { return tex->ref_count.load(); }
};

TEST(DesignSlots, StartUpMakesTwentyClearedSlots)
{
  veh_make_slots();
  // ASSERT ends the test on a wrong size, because the loop below indexes both arrays up to 19.
  ASSERT_EQ(veh.size(), 20u);
  ASSERT_EQ(flt.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const veh_class& v = veh[static_cast<std::size_t>(i)];
    const flt_class& f = flt[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(v.slot, i);
    EXPECT_EQ(v.is_user_acf, i == 0 ? 1 : 0);
    EXPECT_EQ(v.is_valid, 1);
    EXPECT_EQ(v.flt_link, &f);
    EXPECT_EQ(f.veh_link, &v);
    EXPECT_EQ(f.slot, i);
    EXPECT_STREQ(v.acf_tailnum, "");
    EXPECT_TRUE(v.acf_callsign.empty());
    EXPECT_EQ(v.cgpt.size(), 8u);
    EXPECT_EQ(v.engn.size(), 8u);
    EXPECT_EQ(v.prop.size(), 8u);
    EXPECT_EQ(v.wing.size(), 56u);
    EXPECT_EQ(v.part.size(), 95u);
    EXPECT_EQ(v.gear.size(), 10u);
    EXPECT_EQ(v.door.size(), 20u);
    EXPECT_EQ(v.sbrk.size(), 4u);
    EXPECT_EQ(v.slid.size(), 24u);
    EXPECT_EQ(v.wpna.size(), 24u);
    EXPECT_EQ(v.obja.size(), 24u);
    EXPECT_EQ(v.wpn.size(), 25u);
    EXPECT_EQ(v.panl.size(), 1u);
    EXPECT_EQ(v.shadow_needs_render, 1);
  }
}

TEST(DesignClear, ListsReturnToTheirClearedSizes)
{
  // The cleared size is 8, so 3 makes the clear grow the list and 12 makes it shrink.
  for (const std::size_t grown : {3u, 12u}) {
    auto v = std::make_unique<veh_class>();
    v->cgpt.assign(grown, cgpt_class{});
    v->cgpt[0].name = "pilot";
    v->wing.resize(60);
    v->obja.resize(2);
    // Entry 1 exists both before and after the clear, so a plain resize to 24 would leave this
    // path in place and fail below.
    v->obja[1].v10_att_file_stl = "objects/tank.obj";
    v->veh_clear(3);
    EXPECT_EQ(v->cgpt.size(), 8u);
    EXPECT_TRUE(v->cgpt[0] == cgpt_class{});
    EXPECT_EQ(v->wing.size(), 56u);
    ASSERT_EQ(v->obja.size(), 24u);
    EXPECT_TRUE(v->obja[1].v10_att_file_stl.empty());
    EXPECT_EQ(v->obja[1].v10_att_part, -1);
  }
}

TEST(DesignClear, KeepsTheFirstPanelRecordOnly)
{
  auto v = std::make_unique<veh_class>();
  v->panl.resize(5);
  v->panl[0].ins_type = 802;
  std::strcpy(v->panl[0].name, "airspeed");
  v->panl[4].ins_type = 16;
  v->panel_inst_3d = 3;
  // Copied before the clear so that the whole record can be compared, not just the two fields set
  // above.
  const veh_panl_class first = v->panl[0];
  v->veh_clear(0);
  ASSERT_EQ(v->panl.size(), 1u);
  EXPECT_TRUE(v->panl[0] == first);
  EXPECT_EQ(v->panel_inst_3d, 0);
}

TEST(DesignClear, ZeroesStoredValuesButKeepsTextsLightsAndPath)
{
  auto v = std::make_unique<veh_class>();
  v->acf_path_rel = "Aircraft/A/a.acf";
  v->file_version = 1002;
  v->acf_Vne_kts = 250.0f;
  std::strcpy(v->acf_tailnum, "N1");
  v->acf_callsign = "Speedbird";
  v->acf_part_descrip[5].str() = "left wing";
  v->lite.resize(2);
  v->needs_save = 1;
  // Starts at 0 because the clear is expected to set it to 1, unlike needs_save, which it leaves
  // alone.
  v->is_valid = 0;
  v->veh_clear(7);

  EXPECT_EQ(v->file_version, 0);
  EXPECT_EQ(v->acf_Vne_kts, 0.0f);
  EXPECT_STREQ(v->acf_tailnum, "");
  EXPECT_EQ(v->acf_path_rel, "Aircraft/A/a.acf");
  EXPECT_EQ(v->acf_callsign, "Speedbird");
  EXPECT_EQ(v->acf_part_descrip[5].str(), "left wing");
  EXPECT_EQ(v->lite.size(), 2u);
  EXPECT_EQ(v->needs_save, 1);
  EXPECT_EQ(v->is_valid, 1);
  EXPECT_EQ(v->slot, 7);
  EXPECT_EQ(v->is_user_acf, 0);
}

TEST(DesignClear, ReleasesHandlesOnceAndSecondClearIsHarmless)
{
  // Declared before the design and so destroyed after it: the design gives back its references
  // while the object and texture still exist.
  handles h;
  auto v = std::make_unique<veh_class>();
  v->obja_obj[23].reset(h.obj_ref_for_design());
  v->cockpit_obj_inn.reset(h.obj_ref_for_design());
  v->cockpit_obj_out.reset(h.obj_ref_for_design());
  v->paint_tex[0].reset(h.tex_ref_for_design());
  v->paint_tex[3].reset(h.tex_ref_for_design());
  // One reference of the test plus three in the design make 4 for the object; one plus two make 3
  // for the texture.
  ASSERT_EQ(h.obj_refs(), 4);
  ASSERT_EQ(h.tex_refs(), 3);

  v->veh_clear(1);
  EXPECT_EQ(h.obj_refs(), 1);
  EXPECT_EQ(h.tex_refs(), 1);
  EXPECT_FALSE(v->obja_obj[23]);
  EXPECT_FALSE(v->paint_tex[0]);

  // The first clear must have emptied the handles. If they still pointed at the object, this call
  // would take the test's own reference too.
  v->veh_clear(1);
  EXPECT_EQ(h.obj_refs(), 1);
  EXPECT_EQ(h.tex_refs(), 1);
}

TEST(DesignCopy, CopiesCountReferencesOnTheirHandles)
{
  handles h;
  handles other;
  auto v = std::make_unique<veh_class>();
  v->obja_obj[0].reset(h.obj_ref_for_design());
  v->paint_tex[1].reset(h.tex_ref_for_design());
  v->acf_Vne_kts = 180.0f;
  {
    const veh_class copy(*v);
    EXPECT_EQ(copy.acf_Vne_kts, 180.0f);
    EXPECT_EQ(copy.obja_obj[0].get(), h.obj);
    // The test, the design and the copy hold one each, and the copy's share goes back when the
    // inner scope ends.
    EXPECT_EQ(h.obj_refs(), 3);
    EXPECT_EQ(h.tex_refs(), 3);
  }
  EXPECT_EQ(h.obj_refs(), 2);
  EXPECT_EQ(h.tex_refs(), 2);

  // Assignment takes the new references and gives back the replaced ones.
  auto target = std::make_unique<veh_class>();
  target->obja_obj[0].reset(other.obj_ref_for_design());
  *target = *v;
  EXPECT_EQ(other.obj_refs(), 1);
  EXPECT_EQ(h.obj_refs(), 3);
  *target = *target;
  // Self-assignment must leave the count at 3, held by the test, v and target.
  EXPECT_EQ(h.obj_refs(), 3);

  target.reset();
  v.reset();
  EXPECT_EQ(h.obj_refs(), 1);
  EXPECT_EQ(h.tex_refs(), 1);
}

TEST(DesignWeapons, BulletsOnBoardCountsLoadedGunsAtStationsUpTo23)
{
  struct station {
    int index, exists, type, free_flyer, fired, rounds;
  };
  const station stations[] = {
      {0, 1, 1, 0, 0, 100},   // counted
      {1, 1, 3, 0, 1, 20},    // counted: firing, but a gun stays on the aircraft
      {2, 1, 2, 0, 0, 3},     // counted
      {3, 1, 3, 1, 1, 500},   // gone: a free flyer that was fired
      {4, 0, 3, 0, 0, 500},   // no weapon
      {5, 1, 4, 0, 0, 500},   // rockets, not a gun
      {24, 1, 3, 0, 0, 500},  // never a carried weapon
  };
  auto v = std::make_unique<veh_class>();
  // Clearing first gives wpn its 25 entries, so that index 24 in the table can be written.
  v->veh_clear(0);
  EXPECT_EQ(v->bullets_on_board(), 0);
  for (const station& s : stations) {
    wpn_class& w = v->wpn[static_cast<std::size_t>(s.index)];
    w.exists = s.exists;
    w.type = s.type;
    w.free_flyer = s.free_flyer;
    w.fired = s.fired;
    w.bul_rounds = s.rounds;
  }
  // The sum is 100 + 20 + 3. Each row that must be skipped holds 500 rounds, so counting one by
  // mistake would show at once.
  EXPECT_EQ(v->bullets_on_board(), 123);
}

TEST(FlightStateClear, BindsTheSlotAndSetsRadioDefaults)
{
  veh_make_slots();
  flt_class& f = flt[5];
  f.update_type = flt_kind_network;
  f.com_freq[2] = 11800;
  f.transponder_code = 7700;
  f.radio_power[1][0] = 0;
  f.elv_trim = 0.3f;
  f.flt_clear(5);

  EXPECT_EQ(f.veh_link, &veh[5]);
  EXPECT_EQ(f.slot, 5);
  EXPECT_EQ(f.is_user_acf, 0);
  EXPECT_EQ(f.update_type, flt_kind_network);  // who drives the slot stays
  EXPECT_EQ(f.elv_trim, 0.0f);
  for (int freq : f.com_freq) EXPECT_EQ(freq, 12100);
  EXPECT_EQ(f.transponder_code, 1200);
  EXPECT_EQ(f.transponder_code_2, 1200);
  // Each row of radio_power gets the same seven values, including row 1, whose first entry was set
  // to 0 above.
  const int powers[] = {1, 1, 2, 2, 1, 1, 1};
  for (const auto& row : f.radio_power)
    for (int i = 0; i < 7; ++i) EXPECT_EQ(row[i], powers[i]) << i;

  flt[0].flt_clear(0);
  EXPECT_EQ(flt[0].is_user_acf, 1);
}

}  // namespace
