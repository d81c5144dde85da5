// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MessageTexts.h"

#include "platform/Files.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString UnsentText(int notSent) {
  return notSent == 1 ? QStringLiteral("1 score was not sent; it will go with the next upload.")
                      : QString::number(notSent) + " scores were not sent; they will go with the next upload.";
}

QString Sentence(const std::string& text) {
  QString sentence = Text(text);
  if (!sentence.endsWith('.')) sentence += '.';
  return sentence;
}

}  // namespace

QString ScoreNotWrittenText(const std::filesystem::path& file, const std::error_code& error) {
  return Text("Your score could not be written to the high score file " + FileAndReason(file, error) +
              ". It is not in the table.");
}

QString NothingClearedText(const std::filesystem::path& file, const std::error_code& error) {
  return Text("The high score file " + FileAndReason(file, error) + ". Nothing was cleared.");
}

QString SavedGameFailureText(const std::filesystem::path& file, bool keeping, const std::error_code& error) {
  const std::string problem = FileAndReason(file, error);
  return Text(keeping ? "Your game could not be saved in " + problem + "."
                      : "The old saved game could not be removed: " + problem + ".");
}

QString UploadOutcomeText(const UploadResult& result) {
  switch (result.Outcome) {
    case UploadOutcome::Completed:
      return {};
    case UploadOutcome::Refused:
    case UploadOutcome::FileUnreadable:
    case UploadOutcome::FileNotSaved:
      return Text(result.Reason);
    case UploadOutcome::Interrupted:
      return UnsentText(result.NotSent) + " " + Sentence(result.Reason);
  }
  return {};
}

}  // namespace pomavert
