/*
 * Gives the shared menu identifier one definition for the dispatchers.
 */
#include "sim/app_handlemenu.h"

int g_last_menu_id = 0;
