// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace pomavert::art {

constexpr int kSampleRate = 22050;

// Writes mono 16-bit PCM samples (-1..1) as a RIFF WAVE file.
bool WriteWave(const std::vector<double>& samples, const QString& path);

std::vector<double> NewGameChime();   // Sounds/1.wav
std::vector<double> ArrivalPops();    // Sounds/2.wav
std::vector<double> BlastBoom();      // Sounds/4.wav
std::vector<double> LineSparkle();    // Sounds/5.wav

}  // namespace pomavert::art
