/*
 * Renders every sound file to WAV bytes, in parallel and by way of the cache, and then hands the
 * results to the build's outputs.
 */
#include "content/sound/SoundStep.h"

#include "content/build/BuildStep.h"
#include "content/build/Parallel.h"
#include "content/sound/Score.h"
#include "content/sound/Synthesizer.h"

namespace qv {

void BuildSounds(StepContext& context) {
    const std::string folder = "content/sounds";
    const std::vector<std::string> files = context.List(folder, ".sound");
    // A change to the synthesiser must not find the old samples in the cache.
    const std::string synthesizer = context.Fingerprint({"tools/content/sound"});

    std::vector<std::string> waves(files.size());
    // The vector has its full size beforehand and each task writes only its own element, so the
    // tasks need no lock for it. The shared outputs are filled afterwards, in a plain loop.
    InParallel(files.size(), [&](size_t index) {
        const std::string text = context.Read(files[index]);
        waves[index] = context.cache.Fetch(synthesizer + text, [&] {
            return Outline{.file = files[index], .line = 1}.Blame(
                [&] { return EncodeWav(Synthesize(Score::Read(text, files[index]))); });
        });
    });
    for (size_t index = 0; index < files.size(); ++index)
        context.outputs["sounds/" + AssetPath(files[index], folder) + ".wav"] = std::move(waves[index]);
}

} // namespace qv
