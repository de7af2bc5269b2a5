// The plug-in manager loaded over fresh aircraft slots, for the tests that
// reach the simulator's data references by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fm/flt.h"
#include "support/zvpm_manager.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

class dataref_manager_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh_make_slots();
    manager_ = std::make_unique<zvpm_manager_loaded>();
    ASSERT_TRUE(manager_->loaded());
  }
  void TearDown() override
  {
    manager_.reset();
    flt.clear();
    veh.clear();
  }
  static zvpm_dataref find(const char* name)
  {
    const zvpm_dataref h = zvpmFindDataRef(name);
    EXPECT_NE(h, nullptr) << name;
    return h;
  }
  std::unique_ptr<zvpm_manager_loaded> manager_;
};
