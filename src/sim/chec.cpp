#include "sim/chec.h"

chec_class chec;

void chec_class::grab_list(int id)
{
  if (id == chec_text_file || id == chec_checklist) last_request = id;
}
