// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pomavert {
namespace {

// Reads files with a size limit, replaces them in one step and clears away what interrupted writes
// left behind. A write creates a locked scratch file beside its target, fills and flushes it, and
// renames it into place. The lock ties the writer to the clean-up: a scratch file whose lock can
// be taken has no writer any more and may go. The suffix, tag length and letters here are shared
// by the code that makes scratch names and the code that recognises them, so both change together.
constexpr std::string_view kScratchSuffix = ".tmp";
constexpr std::size_t kScratchTagLength = 6;
constexpr std::string_view kTagLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// write() may take fewer bytes than asked, so this goes on from where it stopped; a call
// interrupted by a signal is simply repeated.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable by flushing the folder that holds it.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure is ignored here: the new file is already in place by the time this runs.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string RandomTag() {
  std::uint8_t noise[kScratchTagLength];
  if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise))
    for (std::size_t i = 0; i < sizeof noise; ++i) noise[i] = static_cast<std::uint8_t>(std::rand());
  std::string tag;
  // The remainder maps a byte onto the 62 letters: 200 % 62 is 14, which is 'O'.
  for (std::uint8_t n : noise) tag += kTagLetters[n % kTagLetters.size()];
  return tag;
}

// A scratch file of a fresh name beside `path`, created here and locked, so
// that the start-up clean-up of another copy of the game leaves it alone.
struct Scratch {
  std::filesystem::path name;
  int fd = -1;
};

// Being in the same folder keeps the later rename within one file system, where it can replace the
// target in one step.
Scratch CreateScratch(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Scratch scratch{path.string() + "." + RandomTag() + std::string(kScratchSuffix)};
    // O_EXCL makes the open fail when the name is taken, so another writer's scratch file is never
    // reused.
    scratch.fd = ::open(scratch.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (scratch.fd >= 0) {
      ::flock(scratch.fd, LOCK_EX | LOCK_NB);
      return scratch;
    }
    // Only a taken name is worth another try. For other errors errno is left for the caller to
    // report.
    if (errno != EEXIST) break;
  }
  return {};
}

bool IsTagLetter(char c) { return kTagLetters.find(c) != std::string_view::npos; }

// "<name>.XXXXXX.tmp" for the file name `name`.
bool IsScratchNameOf(std::string_view candidate, std::string_view name) {
  // For "a.dat" this is 5 + 1 + 6 + 4 = 16, as in "a.dat.Xy12Zz.tmp". Checking the length first
  // keeps the indexing below within the name.
  const std::size_t length = name.size() + 1 + kScratchTagLength + kScratchSuffix.size();
  if (candidate.size() != length || !candidate.starts_with(name) || !candidate.ends_with(kScratchSuffix))
    return false;
  const std::string_view tag = candidate.substr(name.size() + 1, kScratchTagLength);
  return candidate[name.size()] == '.' && std::all_of(tag.begin(), tag.end(), IsTagLetter);
}

// Removes a regular file unless a write in progress holds its lock.
void RemoveIfUnheld(const std::filesystem::path& file) {
  // O_NONBLOCK keeps a named pipe from stalling the clean-up, and O_NOFOLLOW makes a symbolic link
  // fail to open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlink(file.c_str());
  ::close(fd);
}

}  // namespace

std::optional<Bytes> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit,
                                  std::error_code* error) {
  const auto fail = [error](int why) -> std::optional<Bytes> {
    if (error) *error = std::error_code(why, std::generic_category());
    return std::nullopt;
  };
  // O_NONBLOCK: opening a named pipe with no writer must not wait for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int why = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return fail(why);
  }
  Bytes bytes;
  // The reported size only saves reallocations; the loop below reads until the end or the limit,
  // whatever size was reported.
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), limit));
  std::uint8_t chunk[4096];
  // A result of exactly `limit` bytes does not tell whether the file went on.
  while (bytes.size() < limit) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int why = errno;
      ::close(fd);  // a read error: not a file we can use
      return fail(why);
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::error_code* error) {
  const auto fail = [error] {
    if (error) *error = std::error_code(errno, std::generic_category());
    return false;
  };
  const Scratch scratch = CreateScratch(path);
  if (scratch.fd < 0) return fail();
  // The flush comes before the rename; otherwise a crash could leave the target's name on data
  // that never reached the disk.
  const bool written = WriteAll(scratch.fd, bytes.data(), bytes.size()) && ::fsync(scratch.fd) == 0;
  // The rename happens while the lock is held; closing releases it.
  const bool renamed = written && std::rename(scratch.name.c_str(), path.c_str()) == 0;
  if (!renamed) {
    // The clean-up calls may change errno, so the reason for the failure is kept across them.
    const int why = errno;
    ::unlink(scratch.name.c_str());
    ::close(scratch.fd);
    errno = why;
    return fail();
  }
  ::close(scratch.fd);
  SyncFolder(path.parent_path());
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::error_code* error) {
  return WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                             error);
}

// When the folder cannot be opened the loop has nothing to visit, and the `older` names are still
// tried.
void ClearStaleScratchFiles(const std::filesystem::path& path, std::span<const std::filesystem::path> older) {
  const std::string name = path.filename().string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string candidate = entry.path().filename().string();
    if (IsScratchNameOf(candidate, name) || candidate == name + std::string(kScratchSuffix))
      RemoveIfUnheld(entry.path());
  }
  for (const auto& old : older) RemoveIfUnheld(old);
}

bool RemoveFileIfExists(const std::filesystem::path& path, std::error_code* error) {
  std::error_code removed, checked;
  std::filesystem::remove(path, removed);
  // Success is judged by the path being gone, so a file that was never there counts as removed.
  if (!std::filesystem::exists(path, checked) && !checked) return true;
  // The substitute code keeps `error` from being empty when remove() reported no failure of its
  // own.
  if (error) *error = removed ? removed : std::make_error_code(std::errc::directory_not_empty);
  return false;
}

std::string FileAndReason(const std::filesystem::path& file, const std::error_code& error) {
  return file.string() + ": " + (error ? error.message() : std::string("unknown error"));
}

}  // namespace pomavert
