// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four sound effects: valid 16-bit PCM wave files, short, audible and
// different from each other.

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

// Reads the installed wave files and checks their format, length, loudness and mutual difference.
// ReadWave walks the chunks using the little-endian readers and collects format and samples in a
// Wave; the test then derives duration, peak and mean energy from it. Structural faults are
// reported during reading, the rest by the test itself.
std::uint32_t Read32(const QByteArray& b, int at) {
  return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
         (static_cast<std::uint8_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}
// The result is unsigned, 0 to 65535; the sample loop narrows it to get the sign back, so FF FF
// becomes 65535 and then -1.
int Read16(const QByteArray& b, int at) {
  return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}

struct Wave {
  int format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads a RIFF WAVE file chunk by chunk; fails the test on a malformed one.
Wave ReadWave(const QString& relative) {
  Wave wave;
  QFile file(InstallPath(relative));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
  const QByteArray bytes = file.readAll();
  EXPECT_GE(bytes.size(), 44);
  // The expectation above does not stop the function, so this return keeps the fixed header
  // offsets inside the data.
  if (bytes.size() < 44) return wave;
  EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
  // The RIFF size leaves out its own eight bytes of tag and length.
  EXPECT_EQ(Read32(bytes, 4), static_cast<std::uint32_t>(bytes.size() - 8));
  EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));
  int at = 12;
  // Goes on only while a whole chunk header, four bytes of name and four of size, still fits.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const std::uint32_t size = Read32(bytes, at + 4);
    EXPECT_LE(at + 8 + static_cast<qsizetype>(size), bytes.size()) << qPrintable(relative);
    if (id == "fmt ") {
      wave.format = Read16(bytes, at + 8);
      wave.channels = Read16(bytes, at + 10);
      wave.rate = Read32(bytes, at + 12);
      EXPECT_EQ(Read32(bytes, at + 16), wave.rate * wave.channels * 2);  // byte rate
      EXPECT_EQ(Read16(bytes, at + 20), wave.channels * 2);              // block align
      wave.bits = Read16(bytes, at + 22);
    } else if (id == "data") {
      for (std::uint32_t i = 0; i + 1 < size; i += 2)
        wave.samples.push_back(static_cast<std::int16_t>(Read16(bytes, at + 8 + static_cast<int>(i))));
    }
    // Chunks start on even offsets, so an odd size is followed by a padding byte: a chunk at 36
    // with size 5 puts the next at 36 + 8 + 5 + 1 = 50.
    at += 8 + static_cast<int>(size) + (size & 1);
  }
  return wave;
}

TEST(SoundEffects, AreShortAudible16BitPcmAndDistinct) {
  std::vector<Wave> waves;
  for (const char* name : {"Sounds/1.wav", "Sounds/2.wav", "Sounds/4.wav", "Sounds/5.wav"}) {
    SCOPED_TRACE(name);
    Wave wave = ReadWave(name);
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.bits, 16);
    EXPECT_GE(wave.channels, 1);
    ASSERT_GT(wave.rate, 8000u);
    // Samples of all channels lie interleaved in one list, hence the division by channels: 44100
    // samples in stereo at 22050 Hz last one second.
    const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.rate;
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 2.0) << "an effect, not a tune";
    int peak = 0;
    double energy = 0;
    for (std::int16_t s : wave.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(peak, 8000) << "loud enough to hear";
    EXPECT_LT(peak, 32767) << "not clipped";
    // Mean square, not a sum, so length does not matter; 1.0e5 corresponds to an RMS level of
    // about 316.
    EXPECT_GT(energy / static_cast<double>(wave.samples.size()), 1.0e5) << "not a click in silence";
    waves.push_back(std::move(wave));
  }
  // Compares each pair once, samples only, so a differing header does not make two effects
  // distinct.
  for (std::size_t i = 0; i < waves.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(waves[i].samples, waves[j].samples) << j << " vs " << i;
}

}  // namespace
}  // namespace pomavert::test
