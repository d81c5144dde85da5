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
  Completed,    // every unsent entry was sent and the file rewritten
  Refused,      // nothing was sent and the file was not touched
  Interrupted,  // a request could not be completed; later entries stay unsent
  FileNotSaved  // the file could not be read or rewritten; it is unchanged
};

struct UploadResult {
  UploadOutcome Outcome = UploadOutcome::Completed;
  int Sent = 0;     // entries sent and marked sent by this upload
  int NotSent = 0;  // entries still marked unsent in the file afterwards
  std::string Reason;  // for the player when the outcome is not Completed
};

// Steps of the progress bar: 1 before the first request, 2 when the rewrite
// starts, then i + 2 after record i (1..48).
using UploadProgress = std::function<void(int step)>;

// Sends every unsent entry of the high score file to the score server, one
// POST at a time, and marks each answered one as sent (whatever the HTTP
// status). A request that cannot be completed (refused, unknown host, time
// limit, broken connection) stops the sending there: that entry and the
// later ones stay unsent and the file is still rewritten whole.
// Needs a QCoreApplication. While a request runs, pending events other than
// user input are processed, so windows keep painting but take no clicks.
UploadResult UploadScores(const TopListFiles& files, const UploadOptions& options,
                          const UploadProgress& progress = {});

}  // namespace pomavert
