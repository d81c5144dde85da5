// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MessageTexts.h"

#include <QCoreApplication>

#include "platform/Files.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

// Turns error codes and upload results into finished, translated sentences for the message box.
// File errors go through FileAndReason, whose text fills the %1 of a sentence; upload results are
// chosen by their outcome.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// One score has a sentence of its own. Otherwise translate() puts the number in place of %n, so 3
// gives "3 scores were not sent; ...".
QString UnsentText(int notSent) {
  return notSent == 1
             ? QCoreApplication::translate("Messages", "1 score was not sent; it will go with the next upload.")
             : QCoreApplication::translate("Messages", "%n scores were not sent; they will go with the next upload.",
                                           nullptr, notSent);
}

// Adds a full stop only where none is: "timed out" becomes "timed out.", and "Timed out." stays as
// it is.
QString Sentence(const std::string& text) {
  QString sentence = Text(text);
  if (!sentence.endsWith('.')) sentence += '.';
  return sentence;
}

}  // namespace

QString ScoreNotWrittenText(const std::filesystem::path& file, const std::error_code& error) {
  return QCoreApplication::translate(
             "Messages", "Your score could not be written to the high score file %1. It is not in the table.")
      .arg(Text(FileAndReason(file, error)));
}

QString NothingClearedText(const std::filesystem::path& file, const std::error_code& error) {
  return QCoreApplication::translate("Messages", "The high score file %1. Nothing was cleared.")
      .arg(Text(FileAndReason(file, error)));
}

QString SavedGameFailureText(const std::filesystem::path& file, bool keeping, const std::error_code& error) {
  const QString problem = Text(FileAndReason(file, error));
  // Both sentences hold exactly one %1, so the single arg() below serves either choice.
  return (keeping ? QCoreApplication::translate("Messages", "Your game could not be saved in %1.")
                  : QCoreApplication::translate("Messages", "The old saved game could not be removed: %1."))
      .arg(problem);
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
      // The count comes first, then the reason, closed as a sentence because it ends the message.
      return UnsentText(result.NotSent) + " " + Sentence(result.Reason);
  }
  return {};
}

}  // namespace pomavert
