#include "platform/audio/SoundEffect.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"

namespace pomavert {

namespace {

constexpr int kEffectChannel = 0;
Mix_Chunk* playingChunk = nullptr;
int filesOpened = 0;

void HaltEffect() {
  Mix_HaltChannel(kEffectChannel);
  if (playingChunk) Mix_FreeChunk(playingChunk);
  playingChunk = nullptr;
}

// A chunk's length in milliseconds at the device's format.
Uint32 ChunkMilliseconds(const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const Uint32 bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * static_cast<Uint32>(channels);
  return static_cast<Uint32>(1000ull * (chunk->alen / bytesPerFrame) / static_cast<Uint32>(frequency));
}

void WaitForEnd(const Mix_Chunk* chunk) {
  const Uint32 deadline = SDL_GetTicks() + ChunkMilliseconds(chunk) + 500;
  while (Mix_Playing(kEffectChannel) && SDL_GetTicks() < deadline) SDL_Delay(5);
}

}  // namespace

void PlaySoundEffect(const std::string& path, int wait) {
  if (!EnsureAudioOpen()) return;
  // The mixer is told to stop the last effect before its chunk is freed.
  HaltEffect();
  ++filesOpened;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return;
  playingChunk = chunk;
  if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) return;
  if (wait != 0) WaitForEnd(chunk);
}

int SoundFilesOpened() { return filesOpened; }

}  // namespace pomavert
