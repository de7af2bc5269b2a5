#pragma once
// The controller files, "Earth nav data/atc.dat" of each scenery package:
// the first pass keeps one compact definition per accepted block in
// vec_atc; a controller is built later from its block's bytes alone.
#include <cstdint>
#include <string>
#include <vector>

#include "atc/atc_controller_defs.h"

inline constexpr const char* atc_controller_file_name = "Earth nav data/atc.dat";
inline constexpr int atc_controller_file_version = 900;
inline constexpr const char* atc_controller_file_type = "ATCFILE";
inline constexpr int atc_freq_min = 11800;
inline constexpr int atc_freq_max = 13697;

// Reads the file of every scenery package, highest priority first, and
// appends the accepted definitions to vec_atc. A block that a
// higher-priority package already gave (same facility and role) is
// skipped; a block with an error is dropped, the rest of the file is kept.
void ATC_parse_controller_files();
// The same for one file; claimed holds the (facility, role) pairs of
// higher-priority packages and receives this file's.
struct ATCClaimedControllers;
struct ATCAirportsByIcao;
void ATC_parse_controller_file(const std::string& path, ATCClaimedControllers& claimed);
void ATC_parse_controller_file(const std::string& path, ATCClaimedControllers& claimed, const ATCAirportsByIcao& airports);

bool IsControllerValid(const vec_atc_struct* def, const std::string& name, const std::string& facility,
                       const std::string& icao, const std::vector<std::uint16_t>& frequencies,
                       const ATCAirspace& airspace);

// A resource name that stays inside its package: relative, no "..".
bool ATCIsPackageLocalName(const std::string& name);

// The built-in phrase tables come with the phrase parser; this only
// records that start-up asked for them.
bool ATCParserInitialize();
bool ATCParserShutdown();
