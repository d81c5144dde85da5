// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ReplayTexts.h"

#include <QCoreApplication>

#include "game/Playback.h"
#include "game/ReplayFile.h"

namespace pomavert {
namespace {

// The context of the texts for the translators.
class ReplayTexts {
  // Gives the class a static tr() that looks texts up under "ReplayTexts", so the free functions
  // below can translate without a QObject.
  Q_DECLARE_TR_FUNCTIONS(ReplayTexts)
};

}  // namespace

// Comparing with std::errc matches by meaning: a system's own code counts when its category maps
// it to that condition. A code that matches none of the tests falls through to the system's
// message.
QString FileFaultText(const std::error_code& error) {
  if (error == std::errc::no_such_file_or_directory) return ReplayTexts::tr("the file does not exist");
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
    return ReplayTexts::tr("the game may not open the file");
  if (error == std::errc::is_a_directory) return ReplayTexts::tr("it is a folder, not a file");
  if (error == std::errc::no_space_on_device) return ReplayTexts::tr("the disk is full");
  if (error == std::errc::read_only_file_system) return ReplayTexts::tr("the disk cannot be written to");
  // Rarer failures keep the system's own words.
  return ReplayTexts::tr("the system reports: %1").arg(QString::fromStdString(error.message()));
}

// Only Unreadable uses fault.error and only OtherVersion uses fault.version; the other kinds give
// a fixed clause.
QString ReplayFaultText(const ReplayReadFault& fault) {
  using Kind = ReplayReadFault::Kind;
  switch (fault.kind) {
    case Kind::Unreadable: return FileFaultText(fault.error);
    case Kind::TooLarge: return ReplayTexts::tr("the file is far larger than any replay");
    case Kind::NotAReplay: return ReplayTexts::tr("the file is not a Pomavert replay");
    case Kind::OtherVersion:
      return ReplayTexts::tr("it was recorded by another version of the game (replay version %1)").arg(fault.version);
    // These kinds share one clause, so the text does not tell them apart. A new kind has to be
    // added to the switch, or the player gets an empty reason.
    case Kind::HeaderCutShort:
    case Kind::Damaged:
    case Kind::UnknownLevel:
    case Kind::ImpossibleStart:
    case Kind::UnknownStart:
    case Kind::GameIdCutShort:
    case Kind::StartBoardCutShort:
    case Kind::StartBoardNotAGame:
    case Kind::TooManyEvents:
    case Kind::EventCutShort:
    case Kind::NumberTooLong:
    case Kind::ClockOverrun:
    case Kind::SeedOutOfRange:
    case Kind::MoveCutShort:
    case Kind::MoveOffTheBoard:
    case Kind::UnknownEvent: return ReplayTexts::tr("the file is damaged or cut short");
  }
  // Reached only by a value that none of the cases name.
  return {};
}

QString ReplayFaultText(const PlaybackFault& fault) {
  using Kind = PlaybackFault::Kind;
  switch (fault.kind) {
    case Kind::IllegalMove: {
      // Moves are counted from 0 in the fault and from 1 for the player: fault.move 0 reads as
      // "move 1".
      const int move = fault.move + 1;
      switch (fault.illegal) {
        case IllegalMove::OntoItself: return ReplayTexts::tr("move %1: the ball is moved onto itself").arg(move);
        case IllegalMove::NoBall: return ReplayTexts::tr("move %1: there is no ball on the starting cell").arg(move);
        case IllegalMove::BlockedCell: return ReplayTexts::tr("move %1: the blocked cell cannot move").arg(move);
        case IllegalMove::FixedBall: return ReplayTexts::tr("move %1: a fixed ball cannot move").arg(move);
        case IllegalMove::TargetBlocked: return ReplayTexts::tr("move %1: the target is the blocked cell").arg(move);
        case IllegalMove::TargetTaken: return ReplayTexts::tr("move %1: the target cell is not empty").arg(move);
        case IllegalMove::NoPath: return ReplayTexts::tr("move %1: no path reaches the target").arg(move);
      }
      // Leaves the inner switch's unmatched values to the empty text at the end, instead of
      // running on into the next case.
      break;
    }
    case Kind::SeedMissing:
    case Kind::SeedNeverDrawn:
    case Kind::ArrivalWhileBallCanMove:
    case Kind::MoveWhereBallsWereToArrive: return ReplayTexts::tr("the balls it holds are not the ones its game brought");
    case Kind::EndTooEarly: return ReplayTexts::tr("it ends a game that is not over");
    case Kind::PastTheEnd:
    case Kind::MoveAfterGameOver: return ReplayTexts::tr("it goes on after its game is over");
  }
  return {};
}

// The reason goes in the middle of a sentence that brings its own full stop, so it must be a
// clause without one.
QString UnwatchableReplayText(const QString& reason, const std::filesystem::path& file) {
  QString text = ReplayTexts::tr("This replay cannot be watched: %1.").arg(reason);
  // The path is appended after arg() has run, so a "%1" in a file name stays as it is. With an
  // empty path the message ends after the sentence.
  if (!file.empty()) text += "\n\n" + QString::fromStdString(file.string());
  return text;
}

// The reason comes from the same clauses as for reading. Here the path is added without a test for
// empty, so callers should pass the file they tried to write.
QString ReplayNotSavedText(const std::filesystem::path& file, const std::error_code& error) {
  return ReplayTexts::tr("The replay could not be saved: %1.").arg(FileFaultText(error)) + "\n\n" +
         QString::fromStdString(file.string());
}

}  // namespace pomavert
