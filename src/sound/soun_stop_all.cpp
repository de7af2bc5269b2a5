/*
 * Clears the playing mark of every slot by zeroing slot_playing.
 */
#include "sound/soun.h"

void soun_class::SOUND_stop_all()
{
  for (int& p : slot_playing) p = 0;
}
