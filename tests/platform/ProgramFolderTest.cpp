// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/ProgramFolder.h"

namespace pomavert {
namespace {

// Checks how the program's folder is found and how file names are resolved against it. A folder
// option is looked for in an argument list that this helper completes with a program name, as main
// would get it. The other tests change the process-wide folder, then ask InstallPath where a name
// leads, so their fixture puts the old folder back.
std::optional<std::filesystem::path> Option(std::vector<const char*> args) {
  args.insert(args.begin(), "pomavert");
  return FolderOption(static_cast<int>(args.size()), args.data());
}

TEST(FolderOption, FindsTheFolderInEitherSpelling) {
  EXPECT_EQ(Option({"--folder", "/tmp/game"}), std::filesystem::path("/tmp/game"));
  EXPECT_EQ(Option({"-x", "--folder=/srv/p o"}), std::filesystem::path("/srv/p o"));
  EXPECT_EQ(Option({"--folder", "rel/dir", "--other"}), std::filesystem::path("rel/dir"));
  EXPECT_EQ(Option({}), std::nullopt);
  // The option as the last argument has no value to take, which counts as no option.
  EXPECT_EQ(Option({"--folder"}), std::nullopt);
  // The name has to match in full: neither "--folders" nor "--folderx=" will do.
  EXPECT_EQ(Option({"--folders", "/x"}), std::nullopt);
  EXPECT_EQ(Option({"/x", "--folderx=/y"}), std::nullopt);
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ProgramFolder(); }
  void TearDown() override { SetProgramFolder(saved_); }
  std::filesystem::path saved_;
};

TEST_F(ProgramFolderTest, StartsAtTheExecutablesFolder) {
  // This holds only while tests that change the folder restore it, since the value is read when
  // the fixture starts.
  EXPECT_EQ(saved_, std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(ProgramFolderTest, InstallPathJoinsEitherSlash) {
  SetProgramFolder("/opt/pomavert");
  EXPECT_EQ(InstallPath("\\data\\set.ini"), std::filesystem::path("/opt/pomavert/data/set.ini"));
  EXPECT_EQ(InstallPath("data/set.ini"), std::filesystem::path("/opt/pomavert/data/set.ini"));
  EXPECT_EQ(InstallPath("\\Image\\mainball1.bmp"), std::filesystem::path("/opt/pomavert/Image/mainball1.bmp"));
  EXPECT_EQ(InstallPath("help.html"), std::filesystem::path("/opt/pomavert/help.html"));

  SetDataFolder("/home/ann/.local/share/pomavert/data");
  EXPECT_EQ(InstallPath("\\data\\s.sav"), std::filesystem::path("/home/ann/.local/share/pomavert/data/s.sav"));
  // Only a whole first component "data" is redirected, so neither "dataset" nor a "data" further
  // down the path is.
  EXPECT_EQ(InstallPath("\\dataset\\s.sav"), std::filesystem::path("/opt/pomavert/dataset/s.sav"));
  EXPECT_EQ(InstallPath("\\Image\\data"), std::filesystem::path("/opt/pomavert/Image/data"));
  // Setting the program folder drops the separate data folder, even when the path is the same as
  // before.
  SetProgramFolder("/opt/pomavert");
  EXPECT_EQ(InstallPath("data/s.sav"), std::filesystem::path("/opt/pomavert/data/s.sav")) << "a new folder brings its own data/";

  SetProgramFolder("relative/place");
  EXPECT_TRUE(ProgramFolder().is_absolute());
  EXPECT_EQ(InstallPath("\\Sounds\\1.wav"), std::filesystem::current_path() / "relative/place/Sounds/1.wav");
}

}  // namespace
}  // namespace pomavert
