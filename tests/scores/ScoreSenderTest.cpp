// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <fstream>

#include "TempFolder.h"
#include "TestServer.h"
#include "platform/ProgramFolder.h"
#include "scores/ScoreSender.h"

namespace pomavert {
namespace {

using namespace std::chrono_literals;

// The build puts the upload module beside this test program, where the game
// looks for it first.
TEST(ScoreSender, TheModuleBesideTheProgramPostsToTheServer) {
  test::TestServer server;
  std::string problem;
  const auto sender = OpenScoreSender(&problem);
  ASSERT_NE(sender, nullptr) << problem;
  const SendAnswer answer = sender->Send(server.Address() + "/pomavert/upload.asp?level=1", "", 5s);
  EXPECT_TRUE(answer.answered) << answer.failure;
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].line, "POST /pomavert/upload.asp?level=1 HTTP/1.1");
  EXPECT_EQ(server.Requests()[0].headers.at("content-type"), "application/x-www-form-urlencoded");
}

std::filesystem::path LibraryOf(const void* symbol) {
  Dl_info info{};
  return dladdr(symbol, &info) && info.dli_fname ? std::filesystem::path(info.dli_fname) : std::filesystem::path();
}

// Whatever lies at the module's place, the upload refuses to start and
// says why, instead of crashing.
TEST(ScoreSender, ANonModuleIsRefusedWithTheReason) {
  test::TempFolder folder;
  const auto text = folder.Path() / "pomavert-upload.so";
  std::ofstream(text) << "not a library";
  const auto otherLibrary = LibraryOf(reinterpret_cast<const void*>(&qVersion));
  ASSERT_FALSE(otherLibrary.empty());

  const struct {
    std::filesystem::path module;
    std::string reason;
  } cases[] = {
      {folder.Path() / "missing.so", "missing.so"},
      {text, "pomavert-upload.so"},
      {folder.Path(), folder.Path().string()},
      {otherLibrary, "is not the game's upload module"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(OpenScoreSender(c.module, &problem), nullptr) << c.module;
    EXPECT_EQ(problem.rfind("The upload cannot start: ", 0), 0u) << problem;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
  }
}

// An installed game keeps its modules in lib/games/pomavert, beside its
// bin folder games/.
TEST(ScoreSender, ModulesAreLookedForBesideTheProgramThenInTheInstalledPlace) {
  const auto places = ModulePlaces("x.so");
  ASSERT_EQ(places.size(), 2u);
  const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(places[0], exe / "x.so");
  EXPECT_EQ(places[1], (exe / ".." / "lib" / "games" / "pomavert" / "x.so").lexically_normal());
}

}  // namespace
}  // namespace pomavert
