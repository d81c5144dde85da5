// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two music pieces: Standard MIDI Files that a player can parse, with
// notes that all end, lasting at least 45 seconds each.

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

// Loads the two installed music files and judges them by totals gathered while parsing. Reader
// walks the bytes with a single cursor and throws when data runs out; ReadPiece drives it through
// the header and then track by track, filling a Piece. The first test turns an exception into a
// failure and holds the totals to limits, while the second compares the raw bytes without parsing.
struct Piece {
  // Starts at -1, a value the unsigned two-byte header field can never give, so an unfilled Piece
  // cannot pass for format 0.
  int format = -1;
  int division = 0;
  int tracks = 0;
  int notes = 0;
  int unbalanced = 0;  // notes started and never ended
  std::vector<int> programs;
  double seconds = 0;
};

class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_.size(); }
  int Position() const { return static_cast<int>(at_); }
  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) throw std::runtime_error("truncated");
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  // Most significant byte first, as MIDI stores its numbers: 01 E0 gives 1 * 256 + 224 = 480. A
  // count above four would push the first bytes out of the result.
  std::uint32_t Big(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Seven bits per byte, highest group first; a set top bit means another byte follows. 81 48
  // gives 1 * 128 + 72 = 200.
  std::uint32_t VarLength() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    throw std::runtime_error("variable length over four bytes");
  }
  QByteArray Take(std::uint32_t count) {
    if (at_ + static_cast<qsizetype>(count) > bytes_.size()) throw std::runtime_error("truncated");
    const QByteArray part = bytes_.mid(at_, count);
    at_ += count;
    return part;
  }

 private:
  // Only a reference, so the byte array must outlive the reader.
  const QByteArray& bytes_;
  qsizetype at_ = 0;
};

// Parses every event (running status included) and times the piece with
// its tempo map.
Piece ReadPiece(const QString& relative) {
  QFile file(InstallPath(relative));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open");
  const QByteArray bytes = file.readAll();
  Reader r(bytes);
  Piece piece;
  if (r.Take(4) != "MThd" || r.Big(4) != 6) throw std::runtime_error("no header");
  piece.format = static_cast<int>(r.Big(2));
  const int declaredTracks = static_cast<int>(r.Big(2));
  piece.division = static_cast<int>(r.Big(2));
  // Zero would divide by zero in the timing below, and a set top bit means SMPTE time, which does
  // not count ticks per beat.
  if (piece.division <= 0 || piece.division >= 0x8000) throw std::runtime_error("bad division");

  // 500000 is the MIDI default of 120 beats a minute; a tempo event at tick 0 overwrites it.
  std::map<std::uint32_t, std::uint32_t> tempo{{0, 500000}};  // tick -> microseconds per beat
  std::uint32_t lastTick = 0;
  std::map<int, int> sounding;  // channel * 128 + key -> open notes
  while (!r.AtEnd()) {
    if (r.Take(4) != "MTrk") throw std::runtime_error("no track");
    const std::uint32_t length = r.Big(4);
    const int end = r.Position() + static_cast<int>(length);
    ++piece.tracks;
    // Times between events are relative within a track, so each track counts from zero and the
    // longest one sets the length of the piece.
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    bool ended = false;
    while (r.Position() < end) {
      tick += r.VarLength();
      std::uint8_t first = r.Byte();
      if (first == 0xFF) {
        const std::uint8_t type = r.Byte();
        const QByteArray data = r.Take(r.VarLength());
        if (type == 0x51 && data.size() == 3)
          tempo[tick] = (static_cast<std::uint8_t>(data[0]) << 16) | (static_cast<std::uint8_t>(data[1]) << 8) |
                        static_cast<std::uint8_t>(data[2]);
        if (type == 0x2F) ended = true;
        continue;
      }
      if (first == 0xF0 || first == 0xF7) {
        r.Take(r.VarLength());
        continue;
      }
      std::uint8_t data1;
      // A set top bit starts a new status byte. Otherwise the byte already read is the first data
      // byte of another event with the previous status.
      if (first & 0x80) {
        status = first;
        data1 = r.Byte();
      } else {
        if (!status) throw std::runtime_error("running status without status");
        data1 = first;
      }
      const int kind = status & 0xF0, channel = status & 0x0F;
      // Program change and channel pressure carry one data byte; reading a second would swallow
      // the next event's time.
      const bool twoBytes = kind != 0xC0 && kind != 0xD0;
      const std::uint8_t data2 = twoBytes ? r.Byte() : 0;
      // A note-on with velocity 0 is a note end by MIDI convention, so it falls through to the
      // next branch.
      if (kind == 0x90 && data2 > 0) {
        ++piece.notes;
        ++sounding[channel * 128 + data1];
      } else if (kind == 0x80 || (kind == 0x90 && data2 == 0)) {
        --sounding[channel * 128 + data1];
      } else if (kind == 0xC0) {
        piece.programs.push_back(data1);
      }
    }
    // The events must fill the declared length exactly and include an end-of-track event.
    if (r.Position() != end || !ended) throw std::runtime_error("track does not end cleanly");
    lastTick = std::max(lastTick, tick);
  }
  if (piece.tracks != declaredTracks) throw std::runtime_error("track count");
  // Absolute values keep a surplus end on one key from cancelling a surplus start on another.
  for (const auto& [note, open] : sounding) piece.unbalanced += std::abs(open);

  // Seconds up to the last event, through each tempo in turn.
  std::uint32_t from = 0, micros = 500000;
  // Each pass adds the stretch before a tempo change at the speed in force until then. With 480
  // ticks per beat, a change at tick 960 adds 960 * 500000 / 480 / 1e6 = 1 second; the stretch
  // after the last change is added below the loop.
  for (const auto& [at, value] : tempo) {
    if (at > lastTick) break;
    piece.seconds += static_cast<double>(at - from) * micros / piece.division / 1e6;
    from = at;
    micros = value;
  }
  piece.seconds += static_cast<double>(lastTick - from) * micros / piece.division / 1e6;
  return piece;
}

TEST(MusicPieces, AreWellFormedMidiFilesOfAtLeast45Seconds) {
  for (const char* name : {"Sounds/0.mid", "Sounds/1.mid"}) {
    SCOPED_TRACE(name);
    Piece piece;
    ASSERT_NO_THROW(piece = ReadPiece(name));
    EXPECT_EQ(piece.format, 1);
    EXPECT_GE(piece.tracks, 2);
    EXPECT_GE(piece.seconds, 45.0);
    EXPECT_LT(piece.seconds, 300.0);
    EXPECT_GT(piece.notes, 200);
    EXPECT_EQ(piece.unbalanced, 0) << "every note ends";
    EXPECT_FALSE(piece.programs.empty()) << "General MIDI instruments are chosen";
  }
}

TEST(MusicPieces, AreTwoDifferentPieces) {
  QFile a(InstallPath("Sounds/0.mid")), b(InstallPath("Sounds/1.mid"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_NE(a.readAll(), b.readAll());
}

}  // namespace
}  // namespace pomavert::test
