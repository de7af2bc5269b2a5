#pragma once
// An install folder for the navigation file tests, on planet Earth, with
// the planet of the world frame put back afterwards.
#include <string>

#include "install_folder_fixture.h"
#include "shell/shared_constants.h"
#include "utl/geoid.h"

class nav_file_test : public install_folder_test {
 protected:
  nav_file_test() : saved_planet_(geoid.planet) { geoid.planet = 0; }
  ~nav_file_test() override { geoid.planet = saved_planet_; }

  // Writes a file of the default data folder.
  void put_data(const std::string& name, const std::string& contents) const { put(data_path + name, contents); }
  std::string slurp_data(const std::string& name) const { return slurp(data_path + name); }

 private:
  int saved_planet_;
};
