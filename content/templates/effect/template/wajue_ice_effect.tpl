# Drilling through ice.
node wajue_ice_effect from=effect/parts/digging chips=fx/shard colors=white;blue-light;ice-light dust=white/0.7 \
    sparks=blue-light
    EffectObject
