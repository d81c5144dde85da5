// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Sounds.h"

#include "assets/generator/ByteOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <random>

namespace pomavert::art {

namespace {

// Synthesises sound effects as buffers of doubles and writes such buffers out as WAVE files. The
// tonal effects start from a silent buffer into which AddBell or AddPop mix their voices;
// BlastBoom fills its buffer sample by sample instead. Normalise comes last in each effect, since
// overlapping voices can add up past 1 and the tail needs its fade. Times are in seconds and
// become indexes through kSampleRate, the rate WriteWave puts in the header.
constexpr double kPi = 3.14159265358979323846;

std::vector<double> Silence(double seconds) {
  return std::vector<double>(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
}

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz and 72 about 523 Hz.
double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A struck bell: a few inharmonic partials with their own decays.
void AddBell(std::vector<double>& out, double start, double frequency, double loudness, double decay) {
  // Each row holds the frequency ratio, loudness and decay multiplier of one partial. Higher ones
  // die away faster: with a decay of 3.5 the last row falls at 11.2 per second.
  static const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 1.6}, {3.01, 0.22, 2.4}, {4.17, 0.12, 3.2}};
  const std::size_t from = static_cast<std::size_t>(start * kSampleRate);
  for (std::size_t i = from; i < out.size(); ++i) {
    const double t = static_cast<double>(i - from) / kSampleRate;
    // Rising from zero over 4 ms, about 88 samples, keeps the strike from clicking.
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (const auto& part : partials)
      v += part[1] * std::exp(-t * decay * part[2]) * std::sin(2 * kPi * frequency * part[0] * t);
    out[i] += loudness * attack * v;
  }
}

// A bubble pop: a sine whose pitch sweeps up quickly, with a fast decay.
void AddPop(std::vector<double>& out, double start, double frequency, double loudness) {
  const std::size_t from = static_cast<std::size_t>(start * kSampleRate);
  double phase = 0;
  // The pop ends after 3675 samples, a sixth of a second, when its decay has brought it below one
  // percent.
  for (std::size_t i = from; i < out.size() && i < from + kSampleRate / 6; ++i) {
    const double t = static_cast<double>(i - from) / kSampleRate;
    const double f = frequency * (1.0 + 1.6 * (1.0 - std::exp(-t * 40)));
    // The phase is summed step by step because the frequency changes from sample to sample; the
    // sine of 2 * pi * f * t would bend the pitch wrongly.
    phase += 2 * kPi * f / kSampleRate;
    const double envelope = std::min(1.0, t / 0.002) * std::exp(-t * 28);
    out[i] += loudness * envelope * std::sin(phase);
  }
}

void Normalise(std::vector<double>& samples, double peak) {
  double top = 0;
  for (double s : samples) top = std::max(top, std::abs(s));
  // A silent or empty buffer stays as it is, which avoids dividing by zero.
  if (top <= 0) return;
  for (double& s : samples) s *= peak / top;
  // A short fade at the end so nothing clicks.
  const std::size_t fade = std::min<std::size_t>(samples.size(), kSampleRate / 100);
  // The ramp runs backwards from the end: the last sample is multiplied by 0, the one before it by
  // 1/220, and so on.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

}  // namespace

bool WriteWave(const std::vector<double>& samples, const QString& path) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray out;
  out.append("RIFF");
  // The RIFF size leaves out the first 8 bytes, so it is the other 36 bytes of the header plus the
  // data: 11025 samples give 36 + 22050 = 22086.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.append("WAVE");
  out.append("fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.append("data");
  PutLittleEndian(out, dataBytes, 4);
  // Clamping keeps a sample beyond full scale from wrapping round in 16 bits. The cast keeps the
  // two's complement bits, so -1.0 becomes -32767 and then 0x8001.
  for (double s : samples) PutLittleEndian(out, static_cast<std::uint16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)), 2);

  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

std::vector<double> NewGameChime() {
  // A bright rising arpeggio that lands on a chord: a fresh start.
  std::vector<double> out = Silence(1.1);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddBell(out, 0.07 * i, Frequency(notes[i]), 0.5, 3.5);
  AddBell(out, 0.30, Frequency(88), 0.25, 4.0);
  Normalise(out, 0.8);
  return out;
}

std::vector<double> ArrivalPops() {
  // Three soft pops, one for each ball that lands.
  std::vector<double> out = Silence(0.5);
  AddPop(out, 0.00, 330, 0.9);
  AddPop(out, 0.12, 392, 0.8);
  AddPop(out, 0.24, 494, 0.75);
  Normalise(out, 0.7);
  return out;
}

std::vector<double> BlastBoom() {
  // A low thump under a burst of filtered noise with crackle.
  std::vector<double> out = Silence(1.0);
  // The fixed seed gives the same noise on each run of the same build.
  std::mt19937 random(4u);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  double low = 0, phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    low += 0.08 * (noise(random) - low);  // darker noise
    const double rumble = low * 3.2 * std::exp(-t * 5.0);
    // The thump's pitch drops from 122 Hz towards 42 Hz, so its phase is summed as in AddPop.
    phase += 2 * kPi * (42 + 80 * std::exp(-t * 18)) / kSampleRate;
    const double thump = std::sin(phase) * std::exp(-t * 7.0);
    // The first draw passes for about 0.75 percent of the samples, and a second draw then sets the
    // click's height. That extra draw shifts the noise after it, so changing the threshold changes
    // the whole sound.
    const double crackle = (noise(random) > 0.985 ? noise(random) : 0.0) * std::exp(-t * 6.0);
    out[i] = std::min(1.0, t / 0.003) * (0.9 * thump + rumble + 0.5 * crackle);
  }
  Normalise(out, 0.9);
  return out;
}

std::vector<double> LineSparkle() {
  // A quick shimmer of high bells running upward: a line melts away.
  std::vector<double> out = Silence(1.0);
  const int notes[] = {84, 88, 91, 96, 100, 103};
  for (int i = 0; i < 6; ++i) AddBell(out, 0.045 * i, Frequency(notes[i]), 0.35, 6.0);
  AddBell(out, 0.0, Frequency(72), 0.3, 4.5);
  Normalise(out, 0.75);
  return out;
}

}  // namespace pomavert::art
