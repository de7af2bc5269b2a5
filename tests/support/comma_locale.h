#pragma once
// Switches the process to a locale whose decimal mark is ",": an installed
// one when there is one, else one compiled into dir. False when neither can
// be had. Each test runs in its own process, so the locale does not leak;
// tests still put "C" back when done.
#include "support/temp_dir.h"

bool use_comma_locale(const temp_dir& dir);
