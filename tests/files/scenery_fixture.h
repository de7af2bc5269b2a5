#pragma once
// An install folder with scenery packages, "Log.txt" captured into it and
// alerts recorded instead of shown.
#include <fstream>
#include <iterator>
#include <string>

#include "files/install_folder_fixture.h"
#include "files/library.h"
#include "files/scenery_packages.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"

class scenery_test : public install_folder_test {
 protected:
  scenery_test()
  {
    xer.open(tmp.path() / "Log.txt", std::ios::trunc);
    DSF_ClearLibrary();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
  }
  ~scenery_test() override
  {
    xer.close();
    DSF_ClearLibrary();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
  }

  // Everything logged so far.
  std::string log()
  {
    xer.flush();
    return slurp("Log.txt");
  }

  // Writes a library file: the header lines, then the body.
  void library(const std::string& package_path, const std::string& body)
  {
    put(package_path + "library.txt", "A\n800\nLIBRARY\n\n" + body);
  }

  alert_catcher alerts;
};
