#include "tiles/ren_degree.h"

#include "world/yter.h"

REN_degree::~REN_degree() { yter.clear_all_checkers(); }
