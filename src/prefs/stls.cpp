/*
 * Defines the shared text-settings record, its start airport preset from apt_path_def.
 */
#include "prefs/stls.h"

#include "shell/shared_constants.h"

stls_class stls;

stls_class::stls_class() : start_apt(apt_path_def) {}
