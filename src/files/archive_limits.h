#pragma once
// The most one archive entry may unpack to, per kind of file the programs
// take out of archives. An entry's header can claim any size, so the claim
// is held to its kind's limit before anything is allocated, and the read
// stops there too. Scenery tiles keep theirs beside the tile reader
// (dsf_MaxUnpackedSize in dsf/dsf_lib.h).
#include <cstddef>

// An update installer package (zip): the installer program and the few
// files beside it. Installers of this kind run to tens of MiB; 256 MiB
// leaves room for growth while a forged header cannot ask for gigabytes.
inline constexpr std::size_t archive_installer_entry_max = std::size_t{256} << 20;
