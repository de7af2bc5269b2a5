/*
 * Supplies the wording and alert level for reporting aircraft problems, as a warning.
 */
#include "shell/alerts.h"
#include "veh/veh_check_report.h"

const veh_check_report& APP_veh_check_report()
{
  static const veh_check_report report{
      "I CAN READ AND WRITE THE FILE, but you must fix this before you can fly this aircraft in Zarvex! ", t_warn};
  return report;
}
