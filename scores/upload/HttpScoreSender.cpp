// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The upload module: the score server's HTTP client, on Qt's network library.
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "game/ReplayFile.h"
#include "scores/ScoreSender.h"

namespace pomavert {
namespace {

// Posts one upload and waits for its outcome in a local event loop, so the caller gets a plain
// return value while events other than user input go on being handled. Either the reply finishing
// or a timer over the whole request ends the wait. The reply is then read into an answer that
// holds a status with its headers, or a failure text for the player. The network manager is shared
// by successive sends; reply, loop and timer live for one call.
std::string SecondsText(std::chrono::milliseconds limit) {
  // Rounds to the nearest tenth: 1250 ms give 1300 / 100 = 13, shown as "1.3", and 10000 ms give
  // 100, shown as "10" without a decimal.
  const auto tenths = (limit.count() + 50) / 100;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10) text.append(1, '.').append(std::to_string(tenths % 10));
  return text;
}

class HttpScoreSender : public ScoreSender {
 public:
  SendAnswer Send(const std::string& address, const std::string& replay, std::chrono::milliseconds limit) override {
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray(replay.empty() ? "application/x-www-form-urlencoded" : kReplayContentType));
    // A redirect comes back as an answer: the upload decides whether the
    // place it names may have the scores.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    std::unique_ptr<QNetworkReply> reply(manager_.post(request, QByteArray::fromStdString(replay)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      // Set before the abort, which itself makes the reply finish with an error. The flag is what
      // later tells a time limit from a failed connection.
      timedOut = true;
      reply->abort();
      loop.quit();
    });
    timer.start(limit);
    // A reply that has already finished will not signal again, so entering the loop then would
    // wait out the whole time limit.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    if (!reply->isFinished()) reply->abort();

    SendAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt reports an error for statuses such as 404 as well, so the presence of a status, not the
    // reply's error, decides whether the server answered.
    answer.answered = status.isValid() && status.toInt() > 0;
    if (answer.answered) {
      answer.status = status.toInt();
      answer.location = reply->rawHeader("Location").toStdString();
      answer.retryAfter = reply->rawHeader("Retry-After").toStdString();
    } else {
      const QString failure =
          timedOut ? QCoreApplication::translate("Upload", "The score server did not answer within %1 seconds.")
                         .arg(QString::fromStdString(SecondsText(limit)))
                   : QCoreApplication::translate("Upload", "The score server could not be reached: %1")
                         .arg(reply->errorString());
      answer.failure = failure.toStdString();
    }
    return answer;
  }

 private:
  QNetworkAccessManager manager_;
};

}  // namespace
}  // namespace pomavert

// C linkage keeps the name unmangled, so the function can be looked up by it. The object comes
// from new and is not kept here: the caller owns it.
extern "C" __attribute__((visibility("default"))) pomavert::ScoreSender* PomavertMakeScoreSender() {
  return new pomavert::HttpScoreSender;
}
