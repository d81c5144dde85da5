// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundEffect.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace pomavert {

namespace {

constexpr int kEffectChannel = 0;
Mix_Chunk* playingChunk = nullptr;
int filesOpened = 0;

void HaltEffect() {
  Mixer()->HaltChannel(kEffectChannel);
  if (playingChunk) Mixer()->FreeChunk(playingChunk);
  playingChunk = nullptr;
}

// A chunk's length in milliseconds at the device's format.
Uint32 ChunkMilliseconds(const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mixer()->QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const Uint32 bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * static_cast<Uint32>(channels);
  return static_cast<Uint32>(1000ull * (chunk->alen / bytesPerFrame) / static_cast<Uint32>(frequency));
}

void WaitForEnd(const Mix_Chunk* chunk) {
  const MixerLibrary* mix = Mixer();
  const Uint32 deadline = mix->GetTicks() + ChunkMilliseconds(chunk) + 500;
  while (mix->Playing(kEffectChannel) && mix->GetTicks() < deadline) mix->Delay(5);
}

}  // namespace

void PlaySoundEffect(const std::string& path, int wait) {
  if (!EnsureAudioOpen()) return;
  // The mixer is told to stop the last effect before its chunk is freed.
  HaltEffect();
  ++filesOpened;
  const MixerLibrary* mix = Mixer();
  Mix_Chunk* chunk = mix->LoadWAV_RW(mix->RWFromFile(path.c_str(), "rb"), 1);
  if (!chunk) return;
  playingChunk = chunk;
  if (mix->PlayChannelTimed(kEffectChannel, chunk, 0, -1) < 0) return;
  if (wait != 0) WaitForEnd(chunk);
}

int SoundFilesOpened() { return filesOpened; }

}  // namespace pomavert
