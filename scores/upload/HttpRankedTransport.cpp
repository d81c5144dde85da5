// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ranked play's HTTP client, in the upload module beside the upload's.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "scores/RankedTransport.h"

namespace pomavert {
namespace {

class HttpRankedTransport : public RankedTransport {
 public:
  // Requests still out are dropped without a word: their `done` may belong
  // to an owner that is going too.
  ~HttpRankedTransport() override {
    for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) {
      QObject::disconnect(reply, nullptr, nullptr, nullptr);
      reply->abort();
    }
  }

  void Post(const std::string& address, const std::string& body, std::chrono::milliseconds limit,
            std::function<void(PostReply)> done) override {
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limit.count()));
    // Replies are children of the manager: destroying the transport drops
    // them, and their signals with them.
    QNetworkReply* reply = manager_.post(request, QByteArray::fromStdString(body));
    reply->setReadBufferSize(kMaxRankedAnswerBytes + 1);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
      reply->deleteLater();
      done(ReplyOf(*reply));
    });
    timer->start(limit);
  }

 private:
  static PostReply ReplyOf(QNetworkReply& reply) {
    PostReply out;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (!status.isValid() || status.toInt() <= 0 || broken) {
      out.failure = reply.error() == QNetworkReply::OperationCanceledError
                        ? "no answer in time"
                        : reply.errorString().toStdString();
      return out;
    }
    const QByteArray body = reply.read(kMaxRankedAnswerBytes + 1);
    if (static_cast<std::size_t>(body.size()) > kMaxRankedAnswerBytes || reply.bytesAvailable() > 0) {
      out.failure = "answer too long";
      return out;
    }
    out.answered = true;
    out.status = status.toInt();
    out.body = body.toStdString();
    return out;
  }

  QNetworkAccessManager manager_;
};

}  // namespace
}  // namespace pomavert

extern "C" __attribute__((visibility("default"))) pomavert::RankedTransport* PomavertMakeRankedTransport() {
  return new pomavert::HttpRankedTransport;
}
