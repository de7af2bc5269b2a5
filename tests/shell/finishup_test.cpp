#include "shell/finishup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/alerts.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "windows/book.h"
#include "support/temp_dir.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/cmdline.h"

namespace {

std::string finishup_read_file(const std::filesystem::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Finishup, OrderlyStopsTheThreadLayerAndClosesTheLogLast)
{
  temp_dir dir;
  cmdline.clear();
  // An orderly end saves the preferences into the install folder's output folder.
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Output");
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  THREAD_init();
  MACIBM_finishup(1);
  EXPECT_EQ(THREAD_is_inited(), 0);
  EXPECT_FALSE(xer.is_open());
  EXPECT_EQ(finishup_read_file(dir.path() / "Log.txt"), "Clean exit from threads.\n");
}

// Numbered textures belong to no one who gives them back: an orderly end
// deletes them (else every clean exit leaks them), while a texture some
// owner still holds by reference stays for that owner to release.
TEST(Finishup, OrderlyDeletesTheNumberedTexturesOnly)
{
  temp_dir dir;
  cmdline.clear();
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Output");
  tman.load_texture(tex_fail_quiet, tex_slot_interface, 0, tex_load_later, "interface.png");
  tman.load_texture(tex_fail_quiet, tman_last_numbered_slot, 0, tex_load_later, "last.png");
  TEX_obj* held = tman.load_texture_obj(tex_fail_quiet, 0, tex_load_later, "held.png");
  THREAD_init();
  MACIBM_finishup(1);
  EXPECT_FALSE(tman.tex_exists(tex_slot_interface));
  EXPECT_FALSE(tman.tex_exists(tman_last_numbered_slot));
  EXPECT_TRUE(tman.tex_exists(held->slot));
  EXPECT_EQ(TEX_obj::total_texes(), 1);
  held->release_kill();
}

TEST(Finishup, EmergencyLeavesTheThreadLayerRunning)
{
  temp_dir dir;
  cmdline.clear();
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  THREAD_init();
  // A worker may still be loading into a numbered texture: it stays.
  tman.load_texture(tex_fail_quiet, tex_slot_interface, 0, tex_load_later, "interface.png");
  MACIBM_finishup(0);
  EXPECT_EQ(THREAD_is_inited(), 1);
  EXPECT_FALSE(xer.is_open());
  EXPECT_EQ(finishup_read_file(dir.path() / "Log.txt"), "");
  EXPECT_TRUE(tman.tex_exists(tex_slot_interface));
  THREAD_shutdown();
  tman.unload_texture(tex_slot_interface);
}

}  // namespace

// A fatal end raised while the program is already shutting down comes back
// through the shut-down: a logbook that cannot be written (its folder is a
// file here) alerts, and the alert's end must not start the shut-down again.
TEST(Finishup, AnAlertDuringTheShutDownDoesNotStartItAgain)
{
  temp_dir dir;
  cmdline.clear();
  app_path = dir.str();
  std::ofstream(dir.path() / "Output") << "a file where the output folder should be";
  book.writable = true;  // a logbook read at start-up
  int alerts = 0;
  MACIBM_set_alert_handler([&](const alert_message&) {
    ++alerts;
    MACIBM_finishup(0);
  });
  MACIBM_finishup(0);
  MACIBM_set_alert_handler({});
  EXPECT_GE(alerts, 1);
  EXPECT_LE(alerts, 2);
}
