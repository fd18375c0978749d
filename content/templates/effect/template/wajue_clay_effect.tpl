# Drilling through clay.
node wajue_clay_effect from=effect/parts/digging colors=clay-light;clay;amber-light dust=#e8b08a/0.6
    EffectObject
