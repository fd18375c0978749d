/*
 * Decodes a WAV from memory through SDL and copies its samples unconverted into the clip. A
 * missing file gives null, while one that SDL cannot read or that has another format raises
 * ContentError.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <cstring>
#include <fmt/format.h>

namespace qv {

Asset<AudioClip> AudioClip::Load(const ContentSource& source, std::string_view path) {
    const std::string file = fmt::format("sounds/{}.wav", path);
    const std::optional<std::string> bytes = source.Read(file);
    if (!bytes)
        return nullptr;

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &format, &data, &size))
        throw ContentError(file, 1, SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);
    if (format.freq != kSampleRate || format.channels != 1 || format.format != AUDIO_S16SYS || size < sizeof(int16_t))
        throw ContentError(file, 1, fmt::format("expected mono 16-bit samples at {} Hz", kSampleRate));

    // The division drops an odd last byte: 5 bytes hold 2 samples. The check above has ruled out a
    // clip without any.
    auto clip = std::make_shared<AudioClip>(AudioClip{std::string(path), std::vector<int16_t>(size / sizeof(int16_t))});
    std::memcpy(clip->samples.data(), data, clip->samples.size() * sizeof(int16_t));
    return clip;
}

} // namespace qv
