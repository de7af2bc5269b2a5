#pragma once
// The release assertion: stays in every build, and a false condition is a
// crash alert naming the condition and the function.
#include "shell/alerts.h"

#define rel_assert(cond)                                                                                       \
  do {                                                                                                         \
    if (!(cond))                                                                                               \
      MACIBM_alert(0, "rel_assert Error! Possibly an out of range vector! Attach the debugger and see who called this!", \
                   #cond, __func__, "Please report this to Tessaly Research.", t_crash);                        \
  } while (0)
