#pragma once
// Resolving the names that scenery data uses for its art assets to real
// files, relative to the install folder: files beside the naming file, and
// virtual paths exported by the packages' libraries, limited to the
// one-degree cell (lon, lat) unless the form is "Anywhere". Safe from any
// thread once the scan has run.
#include <string>
#include <vector>

// Resource kind whose names are tried with the image extensions.
inline constexpr int resource_kind_image = 1;

// The first existing file among parent + name (for an image: the name with
// ".dds", ".png", ".bmp" in place of its last four characters); empty out
// when none. An empty parent finds nothing. With report, each miss is logged.
void DSF_LocateResourceSecondary(int kind, const std::string& parent, const std::string& name, bool report,
                                 std::string& out);
// The same with folder + name, also when the folder is empty.
void DSF_LocateResourceNoLib(int kind, const std::string& name, const std::string& folder, bool report,
                             std::string& out);

// Every library candidate of the virtual path, each repeated as often as
// its ratio; whether any was found.
bool DSF_LookupLibraryResourceMultiple(int lon, int lat, const std::string& virtual_path,
                                       std::vector<std::string>& out);
bool DSF_LookupLibraryResourceAnywhereMultiple(const std::string& virtual_path, std::vector<std::string>& out);

// One candidate chosen by weight with the seed; on success path becomes the
// chosen file, otherwise it is left as it was.
bool DSF_LookupLibraryResource(int lon, int lat, std::string& path, int seed);
bool DSF_LookupLibraryResourceAnywhere(std::string& path, int seed);

// The library's choice, else the file in the folder.
void DSF_LocateResourcePrimary(int lon, int lat, int kind, const std::string& name, const std::string& folder,
                               bool report, std::string& out, int seed);
// Every library candidate, then the file in the folder (or beside the
// parent) when it exists; misses are logged only when the library gave
// nothing either.
void DSF_LocateResourcePrimaryMultiple(int lon, int lat, int kind, const std::string& name,
                                       const std::string& folder, bool report, std::vector<std::string>& out);
void DSF_LocateResourceSecondaryMultipleWithLibrary(int lon, int lat, int kind, const std::string& parent,
                                                    const std::string& name, bool report,
                                                    std::vector<std::string>& out);
