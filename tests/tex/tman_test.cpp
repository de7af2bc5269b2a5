// The texture registry without a GL context: slots, paths, references from
// many threads, failure flags and the placeholder fall-back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "render/reno.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// Points the program's path and log at a temporary directory for each test. The registry tman is a
// global that outlives the fixture, so textures are not cleared here: each test has to give back
// the slots and references it took.
class tman_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path = app_path;
    app_path = dir.str();
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    // Flags left by an earlier test would leak into this one. A leftover mute in particular would
    // hide a failure that the test expects to see.
    for (auto* f : {&tman.scene_fail, &tman.scene_mute, &tman.plane_fail, &tman.plane_mute, &tman.instl_fail,
                    &tman.instl_mute})
      f->store(0);
  }
  void TearDown() override
  {
    xer.close();
    app_path = saved_app_path;
  }
  // Reads the file through its own stream, so callers must flush xer first or the newest lines may
  // be absent.
  std::string log() const
  {
    std::ifstream in(dir.path() / "Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  temp_dir dir;
  std::string saved_app_path;
};

TEST(tman_record, muted_failure_stays_silent_whatever_follows)
{
  // This test runs without the fixture and therefore clears the two flags itself.
  tman.plane_fail = 0;
  tman.plane_mute = 0;
  tman.got_plane_load_fail();
  EXPECT_TRUE(tman.has_plane_load_fail());
  tman.mute_plane_load_fail();
  EXPECT_FALSE(tman.has_plane_load_fail());
  // The reset takes back the failure but not the mute, so the next failure still goes unreported.
  tman.reset_plane_load_fail();
  tman.got_plane_load_fail();
  EXPECT_FALSE(tman.has_plane_load_fail());
  EXPECT_FALSE(tman.has_scene_load_fail());
}

TEST(tman_record, resolution_ratio_by_setting)
{
  const int saved = reno.tex_res;
  // From 0 to 5 each step doubles the ratio, which is 2 to the power of setting minus 5: setting 3
  // gives 1/4. Settings outside that range, such as 7 and -1, give full resolution.
  const std::pair<int, float> cases[] = {{0, 1.0f / 32}, {3, 0.25f}, {4, 0.5f}, {5, 1.0f}, {7, 1.0f}, {-1, 1.0f}};
  for (const auto& [setting, ratio] : cases) {
    reno.tex_res = setting;
    EXPECT_FLOAT_EQ(tman.scale_rat(), ratio) << setting;
  }
  reno.tex_res = saved;
}

TEST_F(tman_test, bad_slot_or_load_time_is_a_crash_alert)
{
  alert_catcher alerts;
  // An empty path returns 0 without an alert, which is why two alerts are counted below after
  // three calls.
  EXPECT_EQ(tman.load_texture(tex_fail_quiet, 10, 1, tex_load_later, ""), 0);
  EXPECT_THROW(tman.load_texture(tex_fail_quiet, 1064, 1, tex_load_later, "a.png"), alert_catcher::fatal);
  EXPECT_THROW(tman.load_texture(tex_fail_quiet, 10, 1, static_cast<tex_load_time>(3), "a.png"),
               alert_catcher::fatal);
  // Counted before the unload further down, which ends in a fatal alert of its own.
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Trying to bind too low or high a manual_ref!");
  EXPECT_EQ(alerts.alerts()[0].lines[3], "1064");
  EXPECT_EQ(alerts.alerts()[1].lines[0], "Trying to create an invalid texture load_time!");
  EXPECT_THROW(tman.unload_texture(1064), alert_catcher::fatal);
}

TEST_F(tman_test, missing_file_sets_flag_and_falls_back_to_placeholder)
{
  const int slot = 500;
  // The call reports 0, yet the slot is filled: it counts as loaded, carries the error mark, and
  // shows a 2x2 placeholder that is charged no video memory.
  EXPECT_EQ(tman.load_texture(tex_fail_scene, slot, 1, tex_load_now, "Custom Scenery/none.png"), 0);
  EXPECT_TRUE(tman.tex_loaded(slot));
  EXPECT_TRUE(tman.tex_err(slot));
  EXPECT_FLOAT_EQ(tman.tex_dx_vis(slot), 2.0f);
  EXPECT_FLOAT_EQ(tman.tex_dy_tot(slot), 2.0f);
  EXPECT_EQ(tman.tex_vram(slot), 0);
  EXPECT_TRUE(tman.has_scene_load_fail());
  EXPECT_FALSE(tman.has_plane_load_fail());
  xer.flush();
  EXPECT_NE(log().find("WARNING: we are missing the texture: Custom Scenery/none.png.\n"), std::string::npos);

  // A quiet texture reports nothing.
  tman.load_texture(tex_fail_quiet, slot + 1, 1, tex_load_now, "quiet.png");
  xer.flush();
  EXPECT_EQ(log().find("quiet.png"), std::string::npos);
  tman.unload_texture(slot);
  tman.unload_texture(slot + 1);
  EXPECT_FALSE(tman.tex_exists(slot));
  // Asking an empty slot for its size is allowed and gives 0.
  EXPECT_FLOAT_EQ(tman.tex_dx_vis(slot), 0.0f);
}

TEST_F(tman_test, damaged_images_of_scenery_and_aircraft_fall_back_without_ending)
{
  // Both files open with the signature of their format, so a look at the first bytes would accept
  // them and the damage shows only in what follows.
  dir.write("Aircraft/bad.png", std::string("\x89PNG\r\n\x1a\n", 8) + "garbage that is no PNG at all");
  dir.write("Custom Scenery/bad.bmp", "BM" + std::string(60, '\x10'));
  alert_catcher alerts;
  EXPECT_EQ(tman.load_texture_idx(tex_fail_plane, 600, 2, tex_load_now, "Aircraft/bad.png"), 0);
  EXPECT_EQ(tman.load_texture_idx(tex_fail_scene, 601, 1, tex_load_now, "Custom Scenery/bad.bmp"), 0);
  EXPECT_TRUE(tman.tex_err(600));
  EXPECT_TRUE(tman.tex_err(601));
  EXPECT_TRUE(tman.has_plane_load_fail());
  EXPECT_TRUE(tman.has_scene_load_fail());
  // Raising no alert also passes. What must not appear is a kind other than t_warn, since a
  // picture in scenery or an aircraft may not end the program.
  for (const alert_message& m : alerts.alerts()) EXPECT_EQ(m.kind, t_warn) << m.lines[0];
  tman.unload_texture(600);
  tman.unload_texture(601);
}

TEST_F(tman_test, shared_by_path_until_purged)
{
  TEX_obj* a = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "lib/x/../tex.png");
  ASSERT_NE(a, nullptr);
  EXPECT_GE(a->slot, tman_first_dynamic_slot);
  EXPECT_EQ(a->path, "lib/tex.png");
  // The path alone decides the match: another failure mode and other flags still return the same
  // object, with its count raised to 2.
  TEX_obj* b = tman.load_texture_obj(tex_fail_scene, 2, tex_load_later, "lib/tex.png");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->ref_count.load(), 2);
  a->release_suspend();
  // The count is now 0, but release_suspend leaves the entry in place, so the next load finds the
  // same object again instead of making a new one.
  a->release_suspend();
  EXPECT_EQ(tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "lib/tex.png"), a);
  a->release_suspend();
  // The purge deletes the object, so its slot number has to be copied out before.
  const int slot = a->slot;
  tman.purge_unused_texes();
  EXPECT_FALSE(tman.tex_exists(slot));
  TEX_obj* c = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "lib/tex.png");
  EXPECT_EQ(c->slot, slot);  // the lowest free dynamic slot again
  // In contrast to release_suspend, the last release_kill frees the slot at once, without a purge.
  c->release_kill();
  EXPECT_FALSE(tman.tex_exists(slot));
  EXPECT_EQ(tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, ""), nullptr);
}

TEST_F(tman_test, one_entry_per_file_whatever_its_spelling)
{
  // In the last two rows "..b" is an ordinary directory name. Cutting "/a/.." out as plain text
  // would turn the path into xb/c.png, and reading "..b" as a parent step would give x/c.png, so
  // both wrong results are compared against.
  const struct {
    const char* a;
    const char* b;
    bool same_file;
  } cases[] = {
      {"a/b/../../c.png", "c.png", true},
      {"lib/x/./../tex.png", "lib/tex.png", true},
      {"x/a/..b/c.png", "xb/c.png", false},
      {"x/a/..b/c.png", "x/c.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    TEX_obj* a = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, c.a);
    TEX_obj* b = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, c.b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a == b, c.same_file) << a->path << " / " << b->path;
    // For equal paths a and b are one object holding two references, so two releases are due in
    // either case.
    a->release_kill();
    b->release_kill();
  }
}

TEST_F(tman_test, numbered_slot_keeps_its_flags_when_given_a_new_path)
{
  tman.load_texture_idx(tex_fail_quiet, 700, 0x401, tex_load_later, "one.png");
  // The second call replaces the path and the failure mode, but its flags 0x22 are dropped in
  // favour of the 0x401 given first.
  tman.load_texture_idx(tex_fail_plane, 700, 0x22, tex_load_later, "two.png");
  TEX_obj* t = tman.fetch_ref(700);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->tex_flags, 0x401);
  EXPECT_EQ(t->path, "two.png");
  EXPECT_EQ(t->fail_mode, tex_fail_plane);
  EXPECT_FALSE(tman.tex_loaded(700));
  tman.unload_texture(700);
}

TEST_F(tman_test, reference_counts_hold_under_many_threads)
{
  constexpr int threads = 8, rounds = 4000;
  TEX_obj* shared = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "stress/held.png");
  // Taken after the held texture is made, so it includes that one, and each churn texture must be
  // gone again for the totals to match.
  const int live_before = TEX_obj::total_texes();
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i = 0; i < rounds; ++i) {
        // The reference held by the main thread keeps this count at 1 or more, so the matching
        // release_suspend cannot bring it to 0.
        shared->retain();
        // Another path that is made, shared and killed over and over: a
        // lookup must never revive a texture whose last owner is deleting it.
        TEX_obj* churn = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "stress/churn.png");
        shared->release_suspend();
        churn->release_kill();
      }
    });
  for (std::thread& t : pool) t.join();
  EXPECT_EQ(shared->ref_count.load(), 1);
  EXPECT_EQ(TEX_obj::total_texes(), live_before);
  // name_map is read directly, which is sound here because the threads that changed it have been
  // joined.
  EXPECT_EQ(tman.name_map.count("stress/churn.png"), 0u);
  const int slot = shared->slot;
  shared->release_kill();
  EXPECT_FALSE(tman.tex_exists(slot));
}

}  // namespace
