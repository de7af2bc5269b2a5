// The install's default scenery read as the simulator reads it, for the
// suites that read the tiles once and build or fly over them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/library.h"
#include "files/scenery_packages.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/gl_test_context.h"
#include "tex/tman.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

// Points app_path at the install and opens a GL context to read into.
// Gives nothing, with app_path back as `app_path_was`, when the install has
// no generated `tile` or there is no X display with GLX.
inline std::unique_ptr<gl_test_context> open_install_with_gl(const std::string& tile, const std::string& app_path_was)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  if (!std::filesystem::exists(app_path + tile)) {
    app_path = app_path_was;
    return nullptr;
  }
  auto gl = std::make_unique<gl_test_context>();
  if (!gl->ok()) {
    app_path = app_path_was;
    return nullptr;
  }
  return gl;
}

// The Earth at its reference radius, with a 3 by 3 degree region that
// reads its files and tells no listener.
inline void set_earth_region_3x3()
{
  geoid.planet = 0;
  geoid.gm = 3.986012e14f;
  geoid.radius = geoid_reference_radius;
  geoid.nm_per_deg = 60.0f;
  geoid.mtr_per_deg = 60.0f * 1852.0f;
  geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
  geoid.width = geoid.height = 3;
  geoid.files_wanted = true;
  geoid.listeners.clear();
}

// Drops what the read left: the region's degrees, their textures, the
// library and the scenery package list.
inline void forget_install_scenery()
{
  master_region.destroy_all_degrees();
  tman.purge_unused_texes();
  DSF_ClearLibrary();
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();
}

// What a suite's one read of the tiles logged, then what the test logs.
class log_after_read : public captured_log {
 public:
  explicit log_after_read(const std::string& read) : read_(read) {}
  std::string text() const { return read_ + captured_log::text(); }

 private:
  const std::string& read_;
};

// The alerts of a suite's one read of the tiles, then the test's own.
class alerts_after_read : public alert_catcher {
 public:
  explicit alerts_after_read(const std::vector<alert_message>& read) : read_(read) {}
  std::vector<alert_message> alerts() const
  {
    std::vector<alert_message> all = read_;
    all.insert(all.end(), alert_catcher::alerts().begin(), alert_catcher::alerts().end());
    return all;
  }

 private:
  const std::vector<alert_message>& read_;
};
