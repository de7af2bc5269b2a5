#pragma once
// Puts a real install aircraft at a path below a test's own install folder,
// with the shared airfoils it names, so that loading it reads a design that
// flies. Header-only: ZV_INSTALL_DIR is defined for the test executables only.
#include <filesystem>
#include <string>

inline void put_install_aircraft(const std::filesystem::path &root,
                                 const std::string &relative) {
  namespace fs = std::filesystem;
  const fs::path install(ZV_INSTALL_DIR);
  const fs::path target = root / relative;
  fs::create_directories(target.parent_path());
  fs::copy_file(install / "Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
                target, fs::copy_options::overwrite_existing);
  if (!fs::exists(root / "Airfoils"))
    fs::create_directory_symlink(install / "Airfoils", root / "Airfoils");
}
