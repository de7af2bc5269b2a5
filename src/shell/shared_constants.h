#pragma once
// Names and folders every source file of the three programs shares.
// Folder names are relative to the install folder, the working directory.
#include <cmath>
#include <string>

inline const std::string app_name = "Zarvex ";
inline const std::string version_string = app_name + "10.00 Beta 5";
inline const std::string rsrc_path = "Resources/";
inline const std::string out_path = "Output/";
inline const std::string bmp_path = rsrc_path + "bitmaps/";
inline const std::string sound_path = rsrc_path + "sounds/";
inline const std::string prefs_path = out_path + "preferences/";
inline const std::string data_path = rsrc_path + "default data/";
inline const std::string reg_path = out_path + "regions/";
inline const std::string spa_path = out_path + "spaceships/";
inline const std::string stor_path = out_path + "Add-On Store/";
inline const std::string wpn_path = "Weapons/";
inline const std::string acf_path = "Aircraft/";
inline const std::string apt_path_def = "KSEA";
inline const std::string acf_path_def = acf_path + "Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";

// Size of the shared random table randrat.
inline constexpr int randrat_size = 100000;

// Sides of randrat seen as a square grid or a cube. The exponents are
// 0.3333 and 0.6667 on purpose (not 1/3, 2/3): every whole index below the
// side then stays inside the table.
inline const int ran_nums_05 = static_cast<int>(std::pow(double(randrat_size), 0.5));
inline const int ran_nums_03 = static_cast<int>(std::pow(double(randrat_size), 0.3333));
inline const int ran_nums_06 = static_cast<int>(std::pow(double(randrat_size), 0.6667));
