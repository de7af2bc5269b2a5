/*
 * Offers the held words again each run: -1 finishes, 0 retries.
 */
#include "atc/atc_held_txon_task.h"

#include "atc/atc_controller.h"

float ATCTaskSayHeldTxon::RunTask() { return controller->SendTxon(aircraft, txon, nag) ? -1.0f : 0.0f; }
