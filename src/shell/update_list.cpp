/*
 * Parses the version list and then turns its numbers into one verdict for the version window. The
 * reader fills about_state and two installer records owned by the caller; the evaluator compares
 * those with the running version and copies at most one installer into the state. Reading comes
 * first, because the evaluator takes an unset -1 in version_final as a failed fetch.
 */
#include "shell/update_list.h"

#include "utl/file_header.h"
#include "utl/translate.h"
#include "utl/xmap.h"

namespace {

constexpr int server_list_versions[] = {820, 0};
constexpr const char* server_list_type_word = "SERVERS";

// The HTTP client takes a host without a trailing "/" and a path from "/";
// an entry breaking that is treated as no installer at all.
bool fetchable(const update_installer& i)
{
  return !i.host.empty() && i.host.back() != '/' && !i.path.empty() && i.path.front() == '/';
}

}  // namespace

void UPD_read_server_list(const std::string& path, about_state& st, update_installer& beta,
                          update_installer& final_inst)
{
  xmap_class map(path);
  if (map.begin == nullptr || map.check_file(ouf_type_text, server_list_versions, server_list_type_word) == 0)
    return;
  // The longer words come before their prefixes; each must end at a blank
  // or the line's end, so "FINALX" matches nothing and is skipped.
  while (!map.at_end()) {
    if (map.TXT_str_scan_match("BETA_INSTALLER_LIN", 1)) {
      map.TXT_str_scan_space(&beta.host);
      map.TXT_str_scan_space(&beta.path);
    } else if (map.TXT_str_scan_match("FINAL_INSTALLER_LIN", 1)) {
      map.TXT_str_scan_space(&final_inst.host);
      map.TXT_str_scan_space(&final_inst.path);
    } else if (map.TXT_str_scan_match("BETA_VERSION", 1)) {
      st.version_beta = map.TXT_int_scan();
      map.TXT_str_scan_eoln();
    } else if (map.TXT_str_scan_match("FINAL_VERSION", 1)) {
      st.version_final = map.TXT_int_scan();
      map.TXT_str_scan_eoln();
    } else if (map.TXT_str_scan_match("BETA", 1)) {
      map.TXT_str_scan_eoln(&st.version_str_net_beta);
    } else if (map.TXT_str_scan_match("FINAL", 1)) {
      map.TXT_str_scan_eoln(&st.version_str_net);
      st.version_str_found = 1;
    } else {
      map.TXT_str_scan_eoln();
    }
  }
}

void UPD_evaluate(about_state& st, const update_installer& beta, const update_installer& final_inst, int running,
                  const std::string& site)
{
  // Defaults for the early returns below: nothing to offer and a message to show. Only an offer
  // with a usable installer changes ins_state to 1.
  st.is_latest = 1;
  st.is_beta = 0;
  st.ins_state = 4;
  if (st.version_final == -1) {
    st.err_msg = UTL_translate_string("Can't connect to the net to find latest version.");
    return;
  }
  // Equality ends the check before version_beta is looked at, so someone on the final version is
  // not offered a newer beta.
  if (st.version_final == running) {
    st.err_msg = UTL_translate_string("Your version of Zarvex is up to date.");
    return;
  }
  // A program newer than the final can only be offered a still newer beta. With final 1200 and
  // running 1210, beta 1215 is offered, while beta 1210 gives the "latest beta" message.
  if (st.version_final < running) {
    if (st.version_beta <= running) {
      st.err_msg = UTL_translate_string("You have the latest Zarvex beta.");
      return;
    }
    st.is_beta = 1;
  }
  st.is_latest = 0;

  const update_installer& offer = st.is_beta ? beta : final_inst;
  // Without a usable address the update is still reported through is_latest, but ins_state stays 4
  // and the message names the site instead.
  if (!fetchable(offer)) {
    st.installer_server.clear();
    st.installer_path.clear();
    st.err_msg = UTL_translate_string(st.is_beta ? "There is a newer beta of Zarvex available! Visit "
                                                 : "There is a new version of Zarvex available! Visit ") +
                 site + UTL_translate_string(" to download the update.");
    return;
  }
  st.installer_server = offer.host;
  st.installer_path = offer.path;
  st.ins_state = 1;
}
