#pragma once
// Reading one scenery package's "library.txt" into the library.

// Reads the library file of package number `package` (an index into
// scenery_packages). A missing file is no library; every problem of the
// file is a non-fatal scenery error and reading goes on.
void DSF_ReadLibraryFile(int package);
