/*
 * Lets null and up to 499 characters through, leaving room for the terminator.
 */
#include "utl/check_len.h"

#include <cstring>

#include "shell/alerts.h"

void check_len(const char* text)
{
  if (text != nullptr && std::strlen(text) > static_cast<size_t>(check_len_limit))
    MACIBM_alert(0, "String too long!", text, "", "", t_crash);
}
