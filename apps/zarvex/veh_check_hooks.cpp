/*
 * Supplies the text and alert type for aircraft check reports, built once.
 */
#include "shell/alerts.h"
#include "veh/veh_check_report.h"

const veh_check_report& APP_veh_check_report()
{
  static const veh_check_report report{"Fix this problem in Hullwright. The plane in question is: ", t_exit};
  return report;
}
