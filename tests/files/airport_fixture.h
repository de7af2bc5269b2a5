#pragma once
// Airport and navigation tables built in memory, emptied before and after
// each test, with the current airport and the user aircraft put back.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"

inline vec_apt_struct make_apt(const std::string& id, double lat, double lon, std::uint8_t kind = apt_type_land,
                               const std::string& name = "")
{
  vec_apt_struct apt;
  apt.apt_type = kind;
  std::strncpy(apt.icao, id.c_str(), apt_icao_size - 1);
  apt.name = name.empty() ? id : name;
  vec_rwy_struct rwy;
  rwy.ctr_lat = lat;
  rwy.ctr_lon = lon;
  apt.runways.push_back(rwy);
  return apt;
}

inline void clear_nav_tables()
{
  vec_apt.clear();
  apt_icao_hash.clear();
  apt_long_hash.clear();
  apt_lcl_to_wrl.clear();
  vec_fix.clear();
  vec_nav.clear();
}

class airport_tables_test : public ::testing::Test {
 protected:
  airport_tables_test() : saved_apt_(stg.current_apt), saved_flt_(flt[0]) { clear_nav_tables(); }
  ~airport_tables_test() override
  {
    clear_nav_tables();
    stg.current_apt = saved_apt_;
    flt[0] = saved_flt_;
  }

  // Appends an airport and files it under its key, as a load would.
  int add_apt(const vec_apt_struct& apt)
  {
    const int index = static_cast<int>(vec_apt.size());
    vec_apt.push_back(apt);
    apt_icao_hash.emplace(apt_icao_key(apt.icao), index);
    return index;
  }

 private:
  int saved_apt_;
  flt_class saved_flt_;
};
