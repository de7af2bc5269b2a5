/*
 * Defines the process-wide flag, already set before main starts.
 */
#include "files/case_sensitivity.h"

int g_case_sensitive = 1;
