// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scores/UploadReply.h"

namespace pomavert {
namespace {

// Checks the decisions taken on a reply from the score server: which redirect target may be
// followed, how a requested wait is put into words, and what a status code means for the entry
// just sent. The functions work on their arguments alone, so no server or clock is needed. An
// empty string stands for a refused redirect or for no usable wait.
TEST(UploadReply, RedirectsAreFollowedOnlyToTheSameHost) {
  const std::string from = "http://scores.example:8080/pomavert/upload.asp?level=1&playername=Ann";
  // A relative location is resolved against the address it came from. A plain http target must
  // keep the port, while an https one on the same host may use another, as 8443 does here.
  const struct {
    const char* location;
    std::string allowed;
  } cases[] = {
      {"/v2/upload.asp?level=1", "http://scores.example:8080/v2/upload.asp?level=1"},
      {"http://SCORES.example:8080/x", "http://scores.example:8080/x"},
      {"https://scores.example/pomavert/upload.asp?level=1", "https://scores.example/pomavert/upload.asp?level=1"},
      {"https://scores.example:8443/x", "https://scores.example:8443/x"},
      {"http://scores.example:9090/x", ""},  // another server on the host
      {"http://elsewhere.example:8080/x", ""},
      {"https://elsewhere.example/x", ""},
      {"ftp://scores.example/x", ""},
      {"http://user:pw@scores.example:8080/x", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AllowedRedirect(from, c.location), c.allowed) << c.location;
  EXPECT_EQ(AllowedRedirect("https://scores.example/a", "http://scores.example/a"), "") << "never down to http";
}

TEST(UploadReply, RetryAfterInWords) {
  const QDateTime now(QDate(2026, 12, 17), QTime(18, 0, 0), Qt::UTC);
  // Times are rounded up so that nobody is told to return too early: 61 seconds become 2 minutes.
  // A date is measured from the given now, so 18:10 against 18:00 gives 10 minutes.
  const struct {
    const char* header;
    const char* words;
  } cases[] = {
      {"1", "1 second"},         {"45", "45 seconds"},
      {"60", "1 minute"},        {"61", "2 minutes"},
      {" 120 ", "2 minutes"},    {"3600", "1 hour"},
      {"5400", "1 hour 30 minutes"}, {"259200", "3 days"},
      {"Thu, 17 Dec 2026 18:10:00 GMT", "10 minutes"},
      {"Thu, 17 Dec 2026 17:00:00 GMT", ""},  // already past: nothing to wait for
      {"-5", ""},                {"soon", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RetryAfterInWords(c.header, now), c.words) << c.header;
}

TEST(UploadReply, WhatEachStatusMeans) {
  for (int status : {200, 201, 204}) EXPECT_EQ(MeaningOfStatus(status), ReplyMeaning::Taken) << status;
  for (int status : {400, 403, 404, 413, 422}) EXPECT_EQ(MeaningOfStatus(status), ReplyMeaning::Refused) << status;
  for (int status : {301, 302, 307, 308}) EXPECT_EQ(MeaningOfStatus(status), ReplyMeaning::Redirect) << status;
  // These stop the upload but keep the entry for later. 303 belongs here and not with the
  // redirects, because it asks for a GET instead of repeating the POST.
  for (int status : {100, 300, 303, 304, 401, 405, 408, 429, 500, 502, 503, 504})
    EXPECT_EQ(MeaningOfStatus(status), ReplyMeaning::NotNow) << status;
}

}  // namespace
}  // namespace pomavert
