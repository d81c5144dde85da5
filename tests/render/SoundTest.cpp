// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through the disk audio driver, which writes the mixed samples to a
// file: a played effect or piece must leave sound there, and sound off must
// open nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MidiLength.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundEffect.h"
#include "render/SoundEffects.h"

namespace pomavert {
namespace {

// Low byte first, as wave files need. Masking after the shift also suits negative samples: -2 is
// written as FE FF.
void Put16(std::ofstream& out, int v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>((v >> 8) & 0xFF));
}
// The low half goes first, so the four bytes come out in little-endian order on any machine.
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<int>(v & 0xFFFF));
  Put16(out, static_cast<int>(v >> 16));
}

// A mono 16-bit wave file of a sine tone.
void WriteTone(const std::string& path, double seconds, int amplitude) {
  const int rate = 22050;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // This size counts what follows the field itself: 36 bytes of headers plus two per frame. Three
  // seconds give 66150 frames, 132300 bytes of samples and a size of 132336.
  Put32(out, 36 + 2 * frames);
  out.write("WAVEfmt ", 8);
  // The 16 bytes of the format chunk, in fixed order: PCM, one channel, frames per second, bytes
  // per second, bytes per frame, bits per sample. Changing the channel count or sample width means
  // changing the sizes and rates that follow from them too.
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, 2 * frames);
  for (std::uint32_t i = 0; i < frames; ++i)
    Put16(out, static_cast<int>(amplitude * std::sin(2 * M_PI * 440.0 * i / rate)));
}

// A one-track MIDI file: a piano playing four quarter notes, at the
// default tempo (two seconds) or at a tempo given in microseconds per quarter.
void WriteMelody(const std::string& path, std::uint32_t tempo = 0) {
  std::vector<unsigned char> track;
  // The tempo goes in front of the notes so that it holds for the whole piece. Its three bytes are
  // high byte first: 250000 becomes 03 D0 90. Without this event MIDI takes 500000 microseconds
  // per quarter.
  if (tempo != 0)
    track = {0x00, 0xFF, 0x51, 0x03, static_cast<unsigned char>(tempo >> 16),
             static_cast<unsigned char>(tempo >> 8), static_cast<unsigned char>(tempo)};
  track.insert(track.end(), {0x00, 0xC0, 0x00});  // program: piano
  for (unsigned char note : {60, 64, 67, 72}) {
    track.insert(track.end(), {0x00, 0x90, note, 0x70});           // note on
    // The delay is a variable-length number, seven bits per byte with the top bit meaning that
    // more follows: 0x83 0x60 is 3 * 128 + 96 = 480.
    track.insert(track.end(), {0x83, 0x60, 0x80, note, 0x40});     // 480 ticks later: off
  }
  // The end-of-track event comes with no delay, so the piece lasts exactly as long as its four
  // notes.
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::ofstream out(path, std::ios::binary);
  // A six-byte header for format 0 with one track. The last two bytes, 0x01E0, set 480 ticks to a
  // quarter note and must agree with the note delays above.
  const unsigned char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write("MTrk", 4);
  // Measured after the last event is added. MIDI lengths are high byte first, unlike those in the
  // wave file.
  const std::uint32_t n = static_cast<std::uint32_t>(track.size());
  const unsigned char length[] = {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                                  static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)};
  out.write(reinterpret_cast<const char*>(length), 4);
  out.write(reinterpret_cast<const char*>(track.data()), static_cast<std::streamsize>(track.size()));
}

// The driver's output is bare samples without a header, read in the machine's byte order. A
// missing file gives an empty list, which LoudStretches counts as 0.
std::vector<std::int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), 2)) samples.push_back(s);
  return samples;
}

// How many 10 ms stretches of the output (44.1 kHz stereo) reach the level.
int LoudStretches(const std::vector<std::int16_t>& samples, int level) {
  // 44100 frames * 2 channels / 100 = 882 samples. A shorter remainder at the end is not counted.
  // One period of the 440 Hz tone takes about 2.3 ms, so a stretch full of tone includes its
  // peaks.
  const size_t stretch = 882;
  int loud = 0;
  for (size_t start = 0; start + stretch <= samples.size(); start += stretch) {
    int peak = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (size_t i = start; i < start + stretch; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    loud += peak >= level;
  }
  return loud;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Member order matters: output is built from folder, so folder must be declared before it.
struct DiskAudio : ::testing::Test {
  QTemporaryDir folder;
  std::string output = folder.path().toStdString() + "/out.raw";
  std::filesystem::path savedFolder = ProgramFolder();

  DiskAudio() {
    // An open device would keep its old driver, so it is closed before the variables change. The
    // next sound then opens the disk driver on this test's own file.
    CloseAudio();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  // This body runs before the members are destroyed, so the output file is closed before its
  // folder is deleted. The dummy driver and the saved program folder are put back for the tests
  // that follow.
  ~DiskAudio() override {
    CloseAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetProgramFolder(savedFolder);
  }
  std::string File(const char* name) const { return folder.path().toStdString() + "/" + name; }
};

TEST_F(DiskAudio, WaveEffectSounds) {
  WriteTone(File("tone.wav"), 0.3, 12000);
  PlaySoundEffect(File("tone.wav"), 1);
  Pause(100);
  CloseAudio();
  // 15 stretches are 150 ms, half the tone's length, and 6000 is half its amplitude. That leaves
  // room for a late start or an early close.
  EXPECT_GE(LoudStretches(ReadSamples(output), 6000), 15);
}

TEST_F(DiskAudio, NewEffectCutsOffTheOneStillPlaying) {
  // The amplitudes, 20000 and 2000, are far enough apart to tell the two tones by level: 15000 is
  // reached by the long one alone, 1000 by both.
  WriteTone(File("long.wav"), 3.0, 20000);
  WriteTone(File("short.wav"), 0.2, 2000);
  PlaySoundEffect(File("long.wav"), 0);
  Pause(300);
  PlaySoundEffect(File("short.wav"), 1);
  Pause(300);
  CloseAudio();
  const auto samples = ReadSamples(output);
  const int loud = LoudStretches(samples, 15000);
  EXPECT_GE(loud, 10);   // the long tone did start
  EXPECT_LE(loud, 150);  // and stopped long before its 3 seconds
  EXPECT_GE(LoudStretches(samples, 1000) - loud, 10);  // the short one followed
}

TEST_F(DiskAudio, MidiPieceSoundsAndStops) {
  WriteMelody(File("tune.mid"));
  MusicPlayer player;
  ASSERT_TRUE(player.Play(File("tune.mid"))) << "MIDI did not start";
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(player.PieceEnded());
  Pause(800);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  // Stopping by hand is not the same as the piece ending by itself, so PieceEnded stays false. The
  // file name survives Stop as well.
  EXPECT_FALSE(player.PieceEnded());
  EXPECT_EQ(player.FileName(), File("tune.mid"));
  CloseAudio();
  EXPECT_GE(LoudStretches(ReadSamples(output), 500), 10);
}

TEST(MidiDuration, FollowsTheTempo) {
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/tune.mid";
  WriteMelody(path);
  // Four quarters of half a second each. At 250000 microseconds per quarter the same notes take
  // one second.
  EXPECT_DOUBLE_EQ(MidiDuration(path), 2.0);
  WriteMelody(path, 250000);
  EXPECT_DOUBLE_EQ(MidiDuration(path), 1.0);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next line reads it. It starts like a MIDI file but is none, and must give 0 just as a missing
  // file does.
  std::ofstream(path, std::ios::binary) << "MThd not really";
  EXPECT_EQ(MidiDuration(path), 0.0);
  EXPECT_EQ(MidiDuration(folder.path().toStdString() + "/missing.mid"), 0.0);
}

TEST_F(DiskAudio, PieceEndsByItself) {
  WriteMelody(File("tune.mid"), 250000);  // one second
  MusicPlayer player;
  ASSERT_TRUE(player.Play(File("tune.mid")));
  EXPECT_DOUBLE_EQ(player.Duration(), 1.0);
  Pause(500);
  EXPECT_FALSE(player.PieceEnded());
  // Polls for up to 100 * 50 ms = 5 seconds, so a slow machine passes and a piece that does not
  // end fails instead of hanging.
  for (int i = 0; i < 100 && !player.PieceEnded(); ++i) Pause(50);
  EXPECT_TRUE(player.PieceEnded());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_LT(player.Position(), 3.0);
}

TEST_F(DiskAudio, SoundOffOpensNoFileAndNoDevice) {
  SetProgramFolder(folder.path().toStdString());
  std::filesystem::create_directories(File("Sounds"));
  WriteTone(File("Sounds/5.wav"), 0.2, 12000);
  GameState state;
  state.SoundOn = false;
  state.SoundFile = "before";
  // The count runs on across the tests of this process, so the checks compare with its value here
  // rather than with 0.
  const int opened = SoundFilesOpened();
  PlayGameSound(state, state, kSoundLine);
  EXPECT_EQ(SoundFilesOpened(), opened);
  EXPECT_EQ(state.SoundFile, "before");
  EXPECT_FALSE(AudioIsOpen());
  EXPECT_FALSE(std::filesystem::exists(output));

  // The same call with sound on, as a counter-check: the file is in place and playable, so the
  // silence before came from the switch and not from a missing file.
  state.SoundOn = true;
  PlayGameSound(state, state, kSoundLine);
  EXPECT_EQ(SoundFilesOpened(), opened + 1);
  EXPECT_EQ(std::filesystem::path(state.SoundFile), std::filesystem::path(File("Sounds/5.wav")));
  Pause(400);
  CloseAudio();
  EXPECT_GE(LoudStretches(ReadSamples(output), 6000), 10);
}

// The sound library is looked up by name when the game first makes a
// sound: a misspelt function would leave the game silent without a word.
TEST(SoundLibrary, OpensOnlyALibraryWithEveryFunctionTheGameUses) {
  const struct {
    const char* name;
    bool opens;
  } cases[] = {
      {kMixerLibraryName, true},
      {"libz.so.1", false},  // a library, but not the sound library
      {"libpomavert-no-such-library.so.0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenMixerLibrary(c.name) != nullptr, c.opens) << c.name;
  // The second check compares the pointers of two calls, which must be the same.
  ASSERT_NE(Mixer(), nullptr);
  EXPECT_EQ(Mixer(), Mixer()) << "opened once";
}

TEST(NoAudioDevice, EverySoundCallIsSilentAndHarmless) {
  CloseAudio();
  // With a driver name that SDL does not know, opening the device fails. The calls below must then
  // return normally, including Stop on a player that did not start and CloseAudio with nothing
  // open.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  PlaySoundEffect("/nonexistent/1.wav", 1);
  MusicPlayer player;
  EXPECT_FALSE(player.Play("/nonexistent/0.mid"));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.PieceEnded());
  player.Stop();
  EXPECT_FALSE(AudioIsOpen());
  CloseAudio();
  // This test has no fixture to clean up after it, so it puts the dummy driver back itself.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace pomavert
