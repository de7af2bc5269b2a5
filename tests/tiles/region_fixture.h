#pragma once
// A scenery region over a 3 x 3 degree frame with its south-west corner at
// 46 N 124 W, filled by stand-in tile readers that answer per package as a
// test says and record every call. Readers, packages, the world frame, the
// log and the pool pointer are put back afterwards.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "files/scenery_packages.h"
#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "tiles/ren_tile_readers.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

struct fake_answers {
  int dsf = 0;
  int env = 0;
};

struct fake_readers {
  static inline std::mutex lock;
  static inline std::map<std::string, fake_answers> answers;  // by package
  static inline std::vector<std::string> calls;                // "dsf a/", "env a/", "def"
  static inline std::vector<std::thread::id> dsf_threads;

  static void note(const std::string& call)
  {
    std::lock_guard<std::mutex> guard(lock);
    calls.push_back(call);
  }
  static int dsf(int, int, REN_degree*, const std::string& package)
  {
    note("dsf " + package);
    std::lock_guard<std::mutex> guard(lock);
    dsf_threads.push_back(std::this_thread::get_id());
    return answers[package].dsf;
  }
  static int env(int, int, REN_degree*, const std::string& package)
  {
    note("env " + package);
    std::lock_guard<std::mutex> guard(lock);
    return answers[package].env;
  }
  static void def(int, int, REN_degree* tile)
  {
    note("def");
    tile->lowest_water = 0.0f;
  }
  static std::vector<std::string> taken()
  {
    std::lock_guard<std::mutex> guard(lock);
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
};

class region_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_geoid_ = geoid;
    saved_packages_ = scenery_packages;
    saved_readers_ = ren_tile_readers;
    saved_threaded_ = glExt.threaded_avail;
    saved_warn_ = stg.warn_scene;
    UTL_geoid g;
    g.radius = geoid_reference_radius;
    g.width = 3;
    g.height = 3;
    g.exec_shift(-124, 46, scenery_shift_explicit);
    geoid = g;
    flt[0].ele_mtr = 100.0f;
    scenery_packages = {"a/", "b/", "c/"};
    ren_tile_readers = {fake_readers::dsf, fake_readers::env, fake_readers::def};
    fake_readers::answers.clear();
    fake_readers::calls.clear();
    fake_readers::dsf_threads.clear();
    glExt.threaded_avail = 0;
    stg.warn_scene = 0;
  }
  void TearDown() override
  {
    region.destroy_all_degrees();
    g_threadpool = nullptr;
    glExt.threaded_avail = saved_threaded_;
    stg.warn_scene = saved_warn_;
    ren_tile_readers = saved_readers_;
    scenery_packages = saved_packages_;
    geoid = saved_geoid_;
  }

  // The cell's tile is read from a file in package a.
  static void scenery_at_a() { fake_readers::answers["a/"].dsf = 2; }

  captured_log log;
  alert_catcher alerts;
  REN_region region;

 private:
  UTL_geoid saved_geoid_;
  std::vector<std::string> saved_packages_;
  REN_tile_readers saved_readers_{};
  int saved_threaded_ = 0;
  int saved_warn_ = 1;
};
