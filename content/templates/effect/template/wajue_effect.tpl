# Drilling through soil, and through any ground without an effect of its own.
node wajue_effect from=effect/parts/digging
    EffectObject
