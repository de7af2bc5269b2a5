#pragma once
// Each data reference row's field read directly, in the accessor's units;
// generated beside the record table and linked into the tests only, so a
// test can check that a write through the manager lands in the field the
// simulation reads. Ends with a row whose name is null.
struct zvdatarefs_probe {
  const char* name;
  double (*read)(int element);  // null for a value that is computed
  double sample;                // a value its setter takes as it is
};

extern const zvdatarefs_probe zvdatarefs_probes[];
