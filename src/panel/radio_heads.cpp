#include "panel/radio_heads.h"

#include "fm/flt.h"

namespace {
constexpr float ident_reply_sec = 18.0f;
}

// The GPS, 430-class and flight-management heads wait for the panel; until
// then their keys change nothing.
void update_GPS(int, int) {}

void update_g430(int, int) {}

void update_FMS(int, int) {}

// The ident press, for the user's aircraft; the drawn heads come with the
// panel.
void update_XPNDR(int key)
{
  if (key == 0 || flt.empty()) return;
  flt[0].transponder_reply_sec = ident_reply_sec;
  flt[0].transponder_id = 1;
}
