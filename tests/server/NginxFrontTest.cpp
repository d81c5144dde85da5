// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Backends.h"
#include "Http.h"
#include "RankedClient.h"
#include "RecordedGames.h"
#include "ServerProcess.h"
#include "game/ReplayFile.h"

extern char** environ;

namespace pomavert::test {
namespace {

// A port nothing listens on now: the system picks it, we let it go.
int FreePort() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(sock);
  return ntohs(address.sin_port);
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// Runs a command line through the shell; its exit status.
int Shell(const std::string& command) { return WEXITSTATUS(std::system(command.c_str())); }

// nginx, as Debian ships it, in the foreground on the packaged site file
// with its ports and certificate replaced by the test's.
class Nginx {
 public:
  Nginx(const std::filesystem::path& folder, int port, int upstreamA, int upstreamB) {
    std::string site = ReadText(std::filesystem::path(POMAVERT_SOURCE_DIR) / "packaging/pomavert-scores.nginx");
    Replace(site, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(port) + " ssl;");
    Replace(site, "server 127.0.0.1:8080;", "server 127.0.0.1:" + std::to_string(upstreamA) + ";");
    Replace(site, "server 127.0.0.1:8081;", "server 127.0.0.1:" + std::to_string(upstreamB) + ";");
    Replace(site, "/etc/ssl/certs/pomavert-scores.pem", (folder / "cert.pem").string());
    Replace(site, "/etc/ssl/private/pomavert-scores.key", (folder / "key.pem").string());
    WriteText(folder / "site.conf", site);
    const std::string f = folder.string();
    WriteText(folder / "nginx.conf", std::string(::getuid() == 0 ? "user root root;\n" : "") + "pid " + f +
                                         "/nginx.pid;\nerror_log " + f + "/error.log;\nevents {}\nhttp {\n access_log " +
                                         f + "/nginx-access.log;\n client_body_temp_path " + f +
                                         ";\n proxy_temp_path " + f + ";\n fastcgi_temp_path " + f +
                                         ";\n uwsgi_temp_path " + f + ";\n scgi_temp_path " + f + ";\n include " + f +
                                         "/site.conf;\n}\n");
    std::vector<std::string> arguments = {"/usr/sbin/nginx", "-p", f, "-c", f + "/nginx.conf", "-g", "daemon off;"};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    for (int i = 0; i < 200 && pid_ > 0; ++i) {  // until it answers
      const int socket = OpenConnection(port);
      if (socket >= 0) {
        ::close(socket);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  ~Nginx() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGQUIT);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  bool Running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// A request with curl from the address `from` (its other arguments as the
// shell reads them); the status it came back with.
int CurlStatus(const std::string& from, const std::string& arguments) {
  const std::string command =
      "curl -sk -o /dev/null -w '%{http_code}' --max-time 10 --interface " + from + " " + arguments;
  FILE* curl = ::popen(command.c_str(), "r");
  if (!curl) return 0;
  char status[8] = {};
  std::fgets(status, sizeof status, curl);
  ::pclose(curl);
  return std::atoi(status);
}

// A player's upload over TLS through nginx from `from`, with curl; the
// status nginx passed on.
int UploadThrough(int port, const std::string& from, int score, const std::string& forgedFor = "") {
  return CurlStatus(from, (forgedFor.empty() ? "" : "-H 'X-Forwarded-For: " + forgedFor + "' ") +
                              "-X POST 'https://127.0.0.1:" + std::to_string(port) +
                              UploadTarget(GameFields("Ann", score)) + "'");
}

// An upload as the game sends one with its replay, the body read from
// `replayFile`.
int ReplayUploadThrough(int port, const std::string& from, const std::string& target,
                        const std::filesystem::path& replayFile) {
  return CurlStatus(from, "-H 'Content-Type: " + std::string(kReplayContentType) + "' --data-binary @" +
                              replayFile.string() + " 'https://127.0.0.1:" + std::to_string(port) + target + "'");
}

// A self-signed certificate for localhost, key.pem and cert.pem in `folder`,
// for nginx's HTTPS; the shell's status.
int MakeCertificate(const TempFolder& folder) {
  return Shell("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
               "/CN=localhost -keyout " + (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() +
               " >/dev/null 2>&1");
}

TEST(NginxFrontPostgreSQL, TwoServersBehindNginxSeeTheRealClient) {
  TempFolder folder;
  ASSERT_EQ(MakeCertificate(folder), 0);
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  const std::vector<std::string> behindProxy = {"--trusted-proxy", "127.0.0.1/32", "--uploads-per-minute", "1",
                                                "--upload-burst", "2"};
  ServerProcess a(database, folder / "a.log", behindProxy);
  ServerProcess b(database, folder / "b.log", behindProxy);
  const int port = FreePort();
  Nginx nginx(folder.Path(), port, a.Port(), b.Port());
  ASSERT_TRUE(nginx.Running()) << ReadText(folder / "error.log");

  // The client's allowance is one for both servers; a header the client
  // forged itself changes nothing.
  EXPECT_EQ(UploadThrough(port, "127.0.0.3", 1, "203.0.113.9"), 200);
  EXPECT_EQ(UploadThrough(port, "127.0.0.3", 2, "203.0.113.9"), 200);
  EXPECT_EQ(UploadThrough(port, "127.0.0.3", 3, "203.0.113.9"), 429);
  EXPECT_EQ(UploadThrough(port, "127.0.0.3", 4), 429);
  // Another player through the same nginx is not held back by it.
  EXPECT_EQ(UploadThrough(port, "127.0.0.4", 7), 200);

  // Each server writes its log a moment after its answer: the last upload's
  // line comes last.
  std::string logs;
  for (int wait = 0; wait < 500 && logs.find(" 127.0.0.4 \"POST") == std::string::npos; ++wait) {
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    logs = ReadText(folder / "a.log") + ReadText(folder / "b.log");
  }
  EXPECT_NE(logs.find(" 127.0.0.3 \"POST /pomavert/upload.asp"), std::string::npos) << logs;
  EXPECT_NE(logs.find(" 127.0.0.4 \"POST /pomavert/upload.asp"), std::string::npos) << logs;
  EXPECT_EQ(logs.find(" 127.0.0.1 \"POST"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("203.0.113.9"), std::string::npos) << logs;
  EXPECT_NE(ReadText(folder / "a.log").find("\"POST"), std::string::npos) << "nginx used one server only";
  EXPECT_NE(ReadText(folder / "b.log").find("\"POST"), std::string::npos) << "nginx used one server only";

  // The game's replay comes through to be checked; so does a body as large
  // as the server takes (a long game's replay), which the server itself
  // judges, here as no replay at all.
  const RecordedGame game = RecordGame(1, 24);
  WriteText(folder / "game.pomavert-replay", game.bytes);
  EXPECT_EQ(ReplayUploadThrough(port, "127.0.0.5", UploadTarget(FieldsOf(game, "Proven")), folder / "game.pomavert-replay"),
            200);
  WriteText(folder / "large.pomavert-replay", std::string(kMaxReplayBytes - 100, 'x'));
  EXPECT_EQ(ReplayUploadThrough(port, "127.0.0.6", UploadTarget(GameFields("Large", 5)), folder / "large.pomavert-replay"),
            400)
      << "a 413 is nginx's: it keeps long games' replays from the server";
  EXPECT_NE(Get(a.Port(), "/api/v1/scores?level=1&show=verified").body.find("\"Proven\""), std::string::npos)
      << "listed as verified";
}

// A ranked request over TLS through nginx from `from`, with curl: the body
// from a file, the status on the last line of what curl prints.
RankedReply RankedThrough(int port, const std::string& from, const std::filesystem::path& scratch,
                          const std::string& what, const std::string& body) {
  WriteText(scratch, body);
  const std::string command = "curl -sk --max-time 10 --interface " + from +
                              " -H 'Content-Type: application/json' --data-binary @" + scratch.string() +
                              " -w '\\n%{http_code}' https://127.0.0.1:" + std::to_string(port) + "/api/v1/ranked/" +
                              what;
  std::string output;
  if (FILE* curl = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, curl)) > 0;) output.append(buffer, n);
    ::pclose(curl);
  }
  RankedReply reply;
  const auto last = output.rfind('\n');
  if (last == std::string::npos) return reply;
  reply.http.status = std::atoi(output.c_str() + last + 1);
  reply.http.body = output.substr(0, last);
  ReadRankedFields(reply);
  return reply;
}

// nginx hands a game's requests to both servers in turn; the game is the
// one client's, whichever server answers, and its upload is ranked.
TEST(NginxFrontPostgreSQL, ARankedGameDealtByBothServersBehindNginx) {
  TempFolder folder;
  ASSERT_EQ(MakeCertificate(folder), 0);
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  const std::vector<std::string> behindProxy = {"--trusted-proxy", "127.0.0.1/32"};
  ServerProcess a(database, folder / "a.log", behindProxy);
  ServerProcess b(database, folder / "b.log", behindProxy);
  const int port = FreePort();
  Nginx nginx(folder.Path(), port, a.Port(), b.Port());
  ASSERT_TRUE(nginx.Running()) << ReadText(folder / "error.log");

  RankedPlayer player({}, 1, 88);
  player.SendThrough([&](const std::string& what, const std::string& body) {
    return RankedThrough(port, "127.0.0.5", folder / "body.json", what, body);
  });
  ASSERT_TRUE(player.Start()) << player.failure;
  for (int move = 0; move < 4; ++move) ASSERT_TRUE(player.PlayMove()) << player.failure;
  // Another client through the same nginx may not play it.
  const RankedReply other = RankedThrough(port, "127.0.0.6", folder / "other.json", "move",
                                          MoveBody(player.Game(), player.Moves() + 1, 11, 12, 1u << 30));
  EXPECT_EQ(other.http.status, 403) << other.http.body;
  ASSERT_TRUE(player.PlayToTheEnd()) << player.failure;

  WriteText(folder / "game.pomavert-replay", player.ReplayFile());
  ASSERT_EQ(ReplayUploadThrough(port, "127.0.0.5", UploadTarget(player.UploadFields("Behind")),
                                folder / "game.pomavert-replay"),
            200);
  const std::string listed = Get(b.Port(), "/api/v1/scores?level=1").body;
  EXPECT_NE(listed.find("\"name\":\"Behind\""), std::string::npos) << listed;
  EXPECT_NE(ReadText(folder / "a.log").find("/api/v1/ranked/move"), std::string::npos) << "dealt by one server only";
  EXPECT_NE(ReadText(folder / "b.log").find("/api/v1/ranked/move"), std::string::npos) << "dealt by one server only";
}

}  // namespace
}  // namespace pomavert::test
