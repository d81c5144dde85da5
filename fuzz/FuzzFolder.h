// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pomavert::fuzzing {

// A private folder for the inputs that the game reads as files, kept for the
// whole run.
const std::filesystem::path& FuzzFolder();
// Writes the input as the file `name` of the folder, replacing the last one.
std::filesystem::path PutInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// A failed check: prints it and aborts, which libFuzzer reports as a crash
// with the input that caused it.
[[noreturn]] void Fail(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace pomavert::fuzzing
