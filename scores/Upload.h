// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "scores/TopList.h"

namespace pomavert {

// Each request to the score server must be answered within this time.
inline constexpr std::chrono::milliseconds kUploadTimeLimit{10'000};

struct UploadOptions {
  std::string ScoreServer;  // from pomavert.ini, for example "http://127.0.0.1:8080"
  std::string Address;      // the player's address text, as typed
  std::chrono::milliseconds TimeLimit = kUploadTimeLimit;
};

enum class UploadOutcome {
  Completed,       // every unsent entry was taken and the file rewritten
  Refused,         // nothing was sent and the file was not touched
  Interrupted,     // an entry was not taken; it and the later ones stay unsent
  FileUnreadable,  // the file could not be read: nothing was sent
  FileNotSaved     // entries were sent but the file could not be rewritten: it is unchanged
};

struct UploadResult {
  UploadOutcome Outcome = UploadOutcome::Completed;
  int Sent = 0;     // entries the server took (marked sent, unless the file could not be saved)
  int NotSent = 0;  // entries still marked unsent in the file afterwards
  std::string Reason;  // for the player when the outcome is not Completed
};

// Steps of the progress bar: 1 before the first request, 2 when the rewrite
// starts, then i + 2 after record i (1..48).
using UploadProgress = std::function<void(int step)>;

// Sends every unsent entry of the high score file to the score server, one
// POST at a time. An entry the server took (2xx) or refused for good (400,
// 403, 404, 413, 422) is marked sent. A redirect to the same host, or from
// http to https of it, is followed once with the same POST. Anything else
// (408, 429, 5xx, another redirect, no answer at all: refused, unknown host,
// time limit, broken connection) stops the sending there: that entry and
// the later ones stay unsent and the file is still rewritten whole.
// Needs a QCoreApplication. While a request runs, pending events other than
// user input are processed, so windows keep painting but take no clicks.
UploadResult UploadScores(const TopListFiles& files, const UploadOptions& options,
                          const UploadProgress& progress = {});

// What the player is told when the high score file could not be read
// (`read` false: nothing was sent) or, after `sent` entries went out, could
// not be written.
std::string UploadFileProblem(const std::filesystem::path& list, const std::error_code& error, bool read, int sent);

}  // namespace pomavert
