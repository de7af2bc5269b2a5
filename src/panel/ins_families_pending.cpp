#include "panel/ins_families.h"

// Families whose drawing is not built yet draw nothing; each definition
// moves to its family's own file when that family is built.

