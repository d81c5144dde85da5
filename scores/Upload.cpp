#include "scores/Upload.h"
#include "scores/UploadAddress.h"

#include <QCoreApplication>
#include <memory>

#include "platform/Files.h"
#include "scores/InstallationSettings.h"
#include "scores/ScoreSender.h"

namespace pomavert {
namespace {

UploadResult Refuse(std::string reason) {
  UploadResult result;
  result.Outcome = UploadOutcome::Refused;
  result.Reason = std::move(reason);
  return result;
}

int CountUnsent(const TopList& list) {
  int count = 0;
  for (const auto& record : list.Records) count += record.Sent == kNotSent;
  return count;
}

}  // namespace

UploadResult UploadScores(const TopListFiles& files, const UploadOptions& options,
                          const UploadProgress& progress) {
  const auto report = [&](int step) {
    if (progress) progress(step);
  };
  if (options.Address.empty()) return Refuse("Please enter your address.");
  if (options.ScoreServer.find_first_not_of(" \t") == std::string::npos)
    return Refuse(kNoScoreServerMessage);
  if (CheckedScoreServer(options.ScoreServer).empty())
    return Refuse("The score server \"" + options.ScoreServer + "\" is not an http or https address.");
  if (!QCoreApplication::instance()) return Refuse("The upload needs a running application.");

  std::string problem;
  const std::unique_ptr<ScoreSender> sender = OpenScoreSender(&problem);
  if (!sender) return Refuse(problem);

  report(1);
  UploadResult result;
  int unsentBefore = 0;
  std::string failure;
  std::error_code fileError;
  const bool saved = RewriteTopList(files, [&](TopList& list) {
    report(2);
    unsentBefore = CountUnsent(list);
    for (int i = 0; i < kTopRecordCount; ++i) {
      TopRecord& record = list.Records[i];
      if (record.Sent == kNotSent && failure.empty()) {
        const int level = i / kEntriesPerLevel + 1;
        const SendAnswer answer =
            sender->Send(UploadAddress(options.ScoreServer, level, record, options.Address), options.TimeLimit);
        if (answer.answered) {
          record.Sent = kSent;
          ++result.Sent;
        } else {
          failure = answer.failure;
        }
      }
      report(i + 3);
    }
    result.NotSent = CountUnsent(list);
  }, TopListRandom(), &fileError);

  if (!saved) {
    result.Outcome = UploadOutcome::FileNotSaved;
    result.NotSent = unsentBefore;
    const std::string problem = "The high score file " + FileAndReason(files.List, fileError) + ".";
    result.Reason = result.Sent > 0 ? problem + " The scores sent stay marked unsent and will be sent again next time."
                                    : problem + " Nothing was sent.";
  } else if (!failure.empty()) {
    result.Outcome = UploadOutcome::Interrupted;
    result.Reason = failure;
  }
  return result;
}

}  // namespace pomavert
