#pragma once
// Reads text files whose IF / ELSE / ENDIF sections are kept or skipped by
// named integer variables: it moves a file scanner's cursor over every
// keyword line and every line of an inactive section.
#include <vector>

#include "utl/xmap.h"

// One named variable; a list of them ends with a null name.
struct conditional_t {
  const char* name;
  int value;  // 0 false, anything else true
};

class conditional_scanner {
 public:
  // Neither the scanner nor the list is owned; both must outlive this. The
  // cursor is moved at once to the first line the caller must read.
  conditional_scanner(xmap_class* scanner, const conditional_t* variables);

  // On to the first non-blank byte of the next line the caller must read,
  // or to the end of the data.
  void scan_more();

  // The value of the variable named at the cursor (1 - value with negate);
  // an unknown name is logged, counts as 1 and leaves the cursor on it.
  int get_conditional(bool negate);

  xmap_class* scanner;
  const conditional_t* variables;
  // One state per open IF over the bottom entry (the file itself, 1).
  // Above 0 the caller reads; see the .cpp for the values.
  std::vector<int> sections;
};
