# Drilling through crystal.
node wajue_crystal_effect from=effect/parts/digging chips=fx/shard colors=purple-light;purple;pink \
    dust=purple-light/0.5 sparks=pink-light
    EffectObject
