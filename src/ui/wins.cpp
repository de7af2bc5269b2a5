#include "ui/wins.h"

wins_class wins;
