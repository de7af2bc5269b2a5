#pragma once
// The operations and warnings window (window 14): damage, start-up,
// warning and diagnostic switches, flight models per frame and the
// interface language.

void warn_wind();
