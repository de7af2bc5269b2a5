/*
 * Writes small server list files to a temporary folder, points app_path at it and checks what is
 * made of them. UPD_read_server_list fills the state and the beta and final installers from the
 * file; UPD_evaluate then weighs these against the running version and settles what is offered.
 * Since app_path is global, each test saves it and puts it back right after the read.
 */
#include "shell/update_list.h"

#include <gtest/gtest.h>

#include "shell/app_version.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

// One list and what must come of it. A null header stands for good_header. The message is compared
// only when ins_state is 4, but it must be a string in every row, because the is_latest check
// searches it too.
struct list_case {
  const char* name;
  const char* body;  // after the header
  const char* header;
  int ins_state;
  int is_beta;
  const char* err_msg;
  const char* server;
};

// The number and the type word must both match, or the entries below them are ignored and the
// result is the same as with no list at all.
constexpr const char* good_header = "I\n820 Version\nSERVERS\n";

class ServerList : public ::testing::TestWithParam<list_case> {};

TEST_P(ServerList, OffersWhatTheListGives)
{
  const list_case c = GetParam();
  temp_dir dir;
  dir.write("server_list_10.txt", std::string(c.header ? c.header : good_header) + c.body);
  const std::string saved = app_path;
  app_path = dir.str();
  about_state st;
  update_installer beta, final_inst;
  UPD_read_server_list("server_list_10.txt", st, beta, final_inst);
  app_path = saved;
  UPD_evaluate(st, beta, final_inst, app_version_number, "site.example");

  EXPECT_EQ(st.ins_state, c.ins_state);
  EXPECT_EQ(st.is_beta, c.is_beta);
  // Not the latest if an installer is offered (state 1) or if the message sends the user to the
  // site. NewBetaWithoutInstaller ends in state 4, but its text holds "Visit", so 0 is expected.
  EXPECT_EQ(st.is_latest, c.ins_state == 1 || std::string(c.err_msg).find("Visit") != std::string::npos ? 0 : 1);
  if (c.ins_state == 4) {
    EXPECT_EQ(st.err_msg, c.err_msg);
  }
  EXPECT_EQ(st.installer_server, c.server);
}

const char* const offer_inst = "FINAL_INSTALLER_LIN f.example /f.zip\nBETA_INSTALLER_LIN b.example /b.zip\n";

// The results fit a running version of 100005: a final of that number counts as up to date even
// beside beta 100010, while final 100004 with beta 100006 leads to the beta being offered.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerList,
    ::testing::Values(
        list_case{"UpToDateEvenWithNewerBeta", "FINAL 10.00\nFINAL_VERSION 100005\nBETA_VERSION 100010\n", nullptr, 4,
                  0, "Your version of Zarvex is up to date.", ""},
        list_case{"NewerBetaOffered", "FINAL_VERSION 100004\nBETA_VERSION 100006\nBETA_INSTALLER_LIN b.example /b.zip\n",
                  nullptr, 1, 1, "", "b.example"},
        list_case{"NewerFinalOffered", "FINAL_VERSION 100007  trailing words\nFINAL_INSTALLER_LIN f.example /f.zip\n",
                  nullptr, 1, 0, "", "f.example"},
        list_case{"LatestBeta", "FINAL_VERSION 100004\nBETA_VERSION 100005\n", nullptr, 4, 0,
                  "You have the latest Zarvex beta.", ""},
        list_case{"NewFinalWithoutInstaller", "FINAL_VERSION 100007\nBETA_INSTALLER_LIN b.example /b.zip\n", nullptr,
                  4, 0, "There is a new version of Zarvex available! Visit site.example to download the update.", ""},
        list_case{"NewBetaWithoutInstaller", "FINAL_VERSION 1\nBETA_VERSION 100006\n", nullptr, 4, 1,
                  "There is a newer beta of Zarvex available! Visit site.example to download the update.", ""},
        list_case{"InstallerHostWithSlashIsNoInstaller", "FINAL_VERSION 100007\nFINAL_INSTALLER_LIN f.example/ /f.zip\n",
                  nullptr, 4, 0, "There is a new version of Zarvex available! Visit site.example to download the update.",
                  ""},
        list_case{"ThirdWordStartsTheNextEntry", "FINAL_INSTALLER_LIN f.example /f.zip FINAL_VERSION 100007\n", nullptr,
                  1, 0, "", "f.example"},
        list_case{"GluedWordIsSkipped", "FINAL_VERSIONX 100007\nFINALX 1\n", nullptr, 4, 0,
                  "Can't connect to the net to find latest version.", ""},
        list_case{"WrongHeaderIsNotRead", "FINAL_VERSION 100007\n", "I\n819 Version\nSERVERS\n", 4, 0,
                  "Can't connect to the net to find latest version.", ""},
        list_case{"WrongTypeWordIsNotRead", "FINAL_VERSION 100007\n", "I\n820 Version\nSERVER_LIST\n", 4, 0,
                  "Can't connect to the net to find latest version.", ""}),
    [](const ::testing::TestParamInfo<list_case>& i) { return std::string(i.param.name); });

TEST(ServerListText, FinalLineMarksTheVersionFoundAndKeepsItsText)
{
  temp_dir dir;
  // The blanks after the key are dropped and the rest of the line is kept, so the first entry
  // gives "10.01 Beta 2". FINALX must not be taken for FINAL, or its text would end up in the
  // version string.
  dir.write("l.txt", std::string(good_header) + "BETA   10.01 Beta 2\nFINALX nothing\nFINAL 10.00 final\n");
  const std::string saved = app_path;
  app_path = dir.str();
  about_state st;
  update_installer beta, final_inst;
  UPD_read_server_list("l.txt", st, beta, final_inst);
  app_path = saved;
  EXPECT_EQ(st.version_str_found, 1);
  EXPECT_EQ(st.version_str_net, "10.00 final");
  EXPECT_EQ(st.version_str_net_beta, "10.01 Beta 2");
}

}  // namespace
