#include "fm/fm_dice.h"

void dice_class::ice_init() {}
void dice_class::ice_build() {}
