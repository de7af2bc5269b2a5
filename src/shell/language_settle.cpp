/*
 * Checks mnw.language against the offered list; with no match and none or several offered, -1
 * leads to language 0 and the alert.
 */
#include "shell/language_settle.h"

#include <algorithm>
#include <vector>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/translate_lang.h"

void MACIBM_settle_language()
{
  std::vector<int> offered;
  UTL_lang_get_languages(offered);
  if (std::find(offered.begin(), offered.end(), mnw.language) == offered.end())
    mnw.language = offered.size() == 1 ? offered.front() : -1;
  if (mnw.language < 0) {
    mnw.language = 0;
    MACIBM_alert(-1, "-", "-", "-", "-", t_lang);
  }
}
