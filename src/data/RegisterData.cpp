/*
 * Names the data layer's component types in one place, for configuration, audio, effects and
 * skeletons, and then registers the tables. Last, it hands `FileUility` the unpacking function as
 * a pointer, so that the core can call it without naming the data layer.
 */
#include "data/RegisterData.h"

#include "core/files/FileUility.h"
#include "data/audio/AudioManager.h"
#include "data/effects/EffectObject.h"
#include "data/effects/UIEffect.h"
#include "data/pack/ResPacker.h"
#include "data/skeletons/SkeletonComponent.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/RegisterTables.h"

namespace qv {

void RegisterData() {
    RegisterComponents<ConfigManager>();
    RegisterComponents<AudioManager, UIPlayAudio>();
    RegisterComponents<EffectObject, UIEffect>();
    RegisterComponents<SkeletonComponent, SkeletonUIComponent>();
    RegisterTables();
    FileUility::SetUnpacker(&ResPacker::Unpack);
}

} // namespace qv
