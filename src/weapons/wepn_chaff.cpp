/*
 * Makes one chaff, flare or parachute-flare object for a count lower than at the previous call,
 * however far it fell; a rise only updates the remembered count.
 */
#include "fm/flt.h"
#include "weapons/flar.h"
#include "weapons/wepn.h"

void wepn_class::plot_chaff_flares()
{
  if (flt_ptr == nullptr) return;
  const int slot = flt_ptr->slot;
  struct dispenser {
    int* now;
    int* was;
    int kind;
  } const dispensers[] = {
      {&chaff_now, &chaff_was, flar_chaff}, {&flare_now, &flare_was, flar_flare}, {&flt_ptr->parachute_flares, &paraf_was, flar_parachute}};
  for (const dispenser& d : dispensers) {
    if (*d.now < *d.was) flar.make_chaff_flare(slot, d.kind);
    *d.was = *d.now;
  }
}
