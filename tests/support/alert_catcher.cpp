/*
 * Records each alert before throwing on fatal kinds; the destructor clears the handler, which
 * holds this.
 */
#include "support/alert_catcher.h"

alert_catcher::alert_catcher()
{
  MACIBM_set_alert_handler([this](const alert_message& m) {
    alerts_.push_back(m);
    if (m.kind == t_exit || m.kind == t_crash) throw fatal(m);
  });
}

alert_catcher::~alert_catcher() { MACIBM_set_alert_handler({}); }
