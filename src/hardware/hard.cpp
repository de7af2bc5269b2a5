#include "hardware/hard.h"

hard_class hard;
