// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostgresServer.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace pomavert::test {
namespace {

// Builds a throwaway PostgreSQL cluster in a temporary folder, starts it and makes databases on it
// for the tests. Construction runs initdb and then pg_ctl through a helper that forks, appends the
// tool's output to a log and throws unless the tool exits with 0; destruction stops the server the
// same way. Callers share one instance and get a connection string for each database they ask for.
const std::string kBin = "/usr/lib/postgresql/15/bin/";

// Runs a PostgreSQL tool, as the postgres user when the tests run as root.
void RunTool(std::vector<std::string> arguments, const std::filesystem::path& output) {
  if (::geteuid() == 0) arguments.insert(arguments.begin(), {"runuser", "-u", "postgres", "--"});
  const pid_t child = ::fork();
  if (child == 0) {
    // Both streams are appended, so the log keeps the output of earlier tools. The child leaves
    // with _exit, so it never runs the exit handlers and static destructors it inherited from the
    // test process.
    if (!std::freopen(output.c_str(), "a", stdout) || !std::freopen(output.c_str(), "a", stderr)) ::_exit(126);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    // execvp needs a null pointer at the end. The other pointers lead into `arguments`, which
    // stays alive until the tool replaces the child.
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A tool ended by a signal counts as failed too, since it has no exit code to read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments[arguments.size() > 4 ? 4 : 0] + " failed; see " + output.string());
}

}  // namespace

PostgresServer& PostgresServer::Shared() {
  // Built on the first call and destroyed at process exit. If the constructor throws, the next
  // call tries again.
  static PostgresServer server;
  return server;
}

PostgresServer::PostgresServer() {
  if (::geteuid() == 0) {
    const passwd* postgres = ::getpwnam("postgres");
    // Must come before initdb, which runs as postgres and has to write into a folder that root
    // created.
    if (!postgres || ::chown(folder_.Path().c_str(), postgres->pw_uid, postgres->pw_gid) != 0)
      throw std::runtime_error("the postgres user is needed to run PostgreSQL");
  }
  std::random_device seed;
  // With no TCP listener the port only tells socket files apart, but Location() must name the same
  // one.
  port_ = std::uniform_int_distribution<int>(20'000, 60'000)(seed);
  const auto data = (folder_ / "data").string();
  const auto log = folder_ / "tools.log";
  RunTool({kBin + "initdb", "-D", data, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--no-sync"}, log);
  // Unix socket only, in the temporary folder; no TCP port is opened.
  RunTool({kBin + "pg_ctl", "-D", data, "-l", (folder_ / "server.log").string(), "-w", "-o",
           "-c listen_addresses='' -k " + folder_.Path().string() + " -p " + std::to_string(port_) +
               " -c fsync=off -c max_connections=200",
           "start"},
          log);
}

PostgresServer::~PostgresServer() {
  // An exception leaving a destructor would end the whole test process.
  try {
    RunTool({kBin + "pg_ctl", "-D", (folder_ / "data").string(), "-m", "fast", "-w", "stop"}, folder_ / "tools.log");
  } catch (const std::exception&) {
  }
}

std::string PostgresServer::Location(const std::string& database) const {
  return "postgresql:///" + database + "?host=" + folder_.Path().string() + "&port=" + std::to_string(port_) +
         "&user=postgres";
}

std::string PostgresServer::NewDatabase() {
  const std::string name = "scores" + std::to_string(++databases_);
  PGconn* admin = PQconnectdb(Location("postgres").c_str());
  PGresult* result = PQexec(admin, ("CREATE DATABASE " + name).c_str());
  const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied into a string here because PQfinish frees the connection that owns the message.
  const std::string why = PQerrorMessage(admin);
  PQclear(result);
  PQfinish(admin);
  if (!made) throw std::runtime_error("cannot make a database: " + why);
  return Location(name);
}

}  // namespace pomavert::test
