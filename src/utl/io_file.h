#pragma once
// One routine reads and writes a format: each field transfer reads from the
// scanner or writes to the stream, by the direction chosen at opening, so
// a read and a later write of the same routine always agree on the layout.
#include <fstream>
#include <string>

#include "utl/xmap.h"

class io_file {
 public:
  // mode 1 writes (the first accepted version goes into the header), mode 0
  // reads (1 when the header is accepted); any other mode opens nothing and
  // gives 0. Missing or rejected files give 0 without a message.
  int xmap_io_open(int mode, const std::string& path, int type, const int* versions);
  void xmap_io_close();

  // Text fields: a number and one space when writing.
  void TXT_int_io(int* value);
  void TXT_flt_io(float* value);
  // A 4-byte field, low byte first in the file. Reading with nothing left
  // gives 0; a field cut short by the end of the data also gives 0 and
  // the cursor goes to the end.
  void BIN_int_io(int* value);

  xmap_class xmap;
  std::ofstream stream;
  int mode = -1;  // none until the first open
};
