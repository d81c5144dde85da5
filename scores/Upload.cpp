// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Upload.h"
#include "scores/UploadAddress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>

#include "platform/Files.h"
#include "game/ReplayFile.h"
#include "scores/InstallationSettings.h"
#include "scores/ScoreSender.h"
#include "scores/TopListReplays.h"
#include "scores/UploadReply.h"

namespace pomavert {
namespace {

// Sends the unsent high scores to the score server one by one and marks them in the table.
// UploadScores first checks the options and opens a sender, and refuses before touching the file
// if that fails. The sending then runs inside the change given to RewriteTopList, so the marks are
// set on the very list that is written back. SendEntry settles the fate of one record, and the
// first failure ends the sending. The outcome is decided last, when it is known whether the file
// was saved.
UploadResult Refuse(std::string reason) {
  UploadResult result;
  result.Outcome = UploadOutcome::Refused;
  result.Reason = std::move(reason);
  return result;
}

// The record's replay file as it is kept, for the server to play; nothing
// for a record without one (an old table, a game from an old saved game)
// or whose replay cannot be read: that record is sent as it always was.
std::string ReplayToSend(const TopListFiles& files, int level, const TopRecord& record) {
  const auto replay = ReadRecordReplay(files, level, record);
  if (!replay) return {};
  // The replay is serialized again from its parsed form, so a file that does not parse is not
  // sent.
  const Bytes bytes = SerializeReplay(*replay);
  return std::string(bytes.begin(), bytes.end());
}

int CountUnsent(const TopList& list) {
  int count = 0;
  for (const auto& record : list.Records) count += record.Sent == kNotSent;
  return count;
}

// One entry to the server: whether it may be marked sent, else why not.
struct EntryFate {
  bool marked = false;
  std::string failure;
};

EntryFate SendEntry(ScoreSender& sender, const std::string& address, const std::string& replay,
                    std::chrono::milliseconds limit) {
  SendAnswer answer = sender.Send(address, replay, limit);
  // Follows one redirect at most. When AllowedRedirect gives no target, or the second answer is a
  // redirect too, the status is reported below as not taken.
  if (answer.answered && MeaningOfStatus(answer.status) == ReplyMeaning::Redirect) {
    const std::string target = AllowedRedirect(address, answer.location);
    if (!target.empty()) answer = sender.Send(target, replay, limit);
  }
  if (!answer.answered) return {false, answer.failure};
  switch (MeaningOfStatus(answer.status)) {
    case ReplyMeaning::Taken:
    // A refused score is marked as well, so that later uploads do not offer it again.
    case ReplyMeaning::Refused:
      return {true, {}};
    case ReplyMeaning::Redirect:
    case ReplyMeaning::NotNow:
      break;
  }
  return {false, NotTakenText(answer.status, answer.retryAfter, QDateTime::currentDateTimeUtc())};
}

}  // namespace

// `read` tells a file that could not be read from one that could not be written. One score has its
// own text because Qt takes plural forms from a loaded translation only; the source text would
// read "1 scores".
std::string UploadFileProblem(const std::filesystem::path& list, const std::error_code& error, bool read, int sent) {
  const QString file = QString::fromStdString(FileAndReason(list, error));
  QString text;
  if (!read)
    text = QCoreApplication::translate("Upload", "The high score file %1. Nothing was sent.");
  else if (sent == 0)
    text = QCoreApplication::translate("Upload", "The high score file could not be written (%1). Nothing was sent.");
  else if (sent == 1)
    text = QCoreApplication::translate("Upload",
                                       "1 score was sent, but the high score file could not be written (%1), so they "
                                       "are still marked unsent and will be sent again with the next upload.");
  else
    text = QCoreApplication::translate("Upload",
                                       "%n scores were sent, but the high score file could not be written (%1), so "
                                       "they are still marked unsent and will be sent again with the next upload.",
                                       nullptr, sent);
  // %n was already replaced by translate, so a file name containing those characters stays as it
  // is.
  return text.arg(file).toStdString();
}

UploadResult UploadScores(const TopListFiles& files, const UploadOptions& options,
                          const UploadProgress& progress) {
  // Calling an empty std::function throws, so the progress callback is tested each time.
  const auto report = [&](int step) {
    if (progress) progress(step);
  };
  if (options.Address.empty())
    return Refuse(QCoreApplication::translate("Messages", "Please enter your address.").toStdString());
  if (const std::string problem = ScoreServerProblem(options.ScoreServer); !problem.empty()) return Refuse(problem);
  if (!QCoreApplication::instance()) return Refuse("The upload needs a running application.");

  std::string problem;
  const std::unique_ptr<ScoreSender> sender = OpenScoreSender(&problem);
  if (!sender) return Refuse(problem);

  report(1);
  UploadResult result;
  bool read = false;
  int unsentBefore = 0;
  std::string failure;
  std::error_code fileError;
  // Marks live only in memory until the rewrite succeeds. If the program is killed while sending,
  // the file still lists the scores as unsent and the next upload sends them again.
  const bool saved = RewriteTopList(files, [&](TopList& list) {
    read = true;
    report(2);
    unsentBefore = CountUnsent(list);
    for (int i = 0; i < kTopRecordCount; ++i) {
      TopRecord& record = list.Records[i];
      // After a failure the remaining records are skipped, but the loop goes on so that the
      // progress still reaches its last step.
      if (record.Sent == kNotSent && failure.empty()) {
        // The reverse of TopList::Index: i = 17 gives 17 / 8 + 1 = level 3.
        const int level = i / kEntriesPerLevel + 1;
        const EntryFate fate = SendEntry(*sender, UploadAddress(options.ScoreServer, level, record, options.Address),
                                         ReplayToSend(files, level, record), options.TimeLimit);
        if (fate.marked) {
          record.Sent = kSent;
          ++result.Sent;
        } else {
          failure = fate.failure;
        }
      }
      // Steps 1 and 2 were the start and the finished read, so the 48 records report 3 to 50.
      report(i + 3);
    }
    result.NotSent = CountUnsent(list);
  }, TopListRandom(), &fileError);

  // A failed save outranks a failed send. The marks are lost with it, so NotSent goes back to the
  // count before sending, while Sent still tells how many scores went out. If the file was never
  // read, that count is 0.
  if (!saved) {
    result.Outcome = read ? UploadOutcome::FileNotSaved : UploadOutcome::FileUnreadable;
    result.NotSent = unsentBefore;
    result.Reason = UploadFileProblem(files.List, fileError, read, result.Sent);
  } else if (!failure.empty()) {
    result.Outcome = UploadOutcome::Interrupted;
    result.Reason = failure;
  }
  return result;
}

}  // namespace pomavert
