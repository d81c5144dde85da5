#include "scores/Upload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/Files.h"
#include "scores/InstallationSettings.h"

namespace pomavert {
namespace {

struct Answer {
  bool answered = false;  // the server replied with an HTTP status, any status
  std::string failure;    // why not, for the player
};

std::string SecondsText(std::chrono::milliseconds limit) {
  const auto tenths = (limit.count() + 50) / 100;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10) text.append(1, '.').append(std::to_string(tenths % 10));
  return text;
}

// One POST with no body, waited for up to `limit`. While it runs, events
// other than user input are processed.
Answer Send(QNetworkAccessManager& manager, const std::string& address, std::chrono::milliseconds limit) {
  QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
  // One request per entry: a redirect is an answer, not a second request.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

  std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  bool timedOut = false;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
    loop.quit();
  });
  timer.start(limit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();
  if (!reply->isFinished()) reply->abort();

  Answer answer;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  answer.answered = status.isValid() && status.toInt() > 0;
  if (!answer.answered)
    answer.failure = timedOut ? "The score server did not answer within " + SecondsText(limit) + " seconds."
                              : "The score server could not be reached: " +
                                    reply->errorString().toStdString();
  return answer;
}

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

  report(1);
  QNetworkAccessManager manager;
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
        const Answer answer = Send(manager, UploadAddress(options.ScoreServer, level, record, options.Address),
                                   options.TimeLimit);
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
