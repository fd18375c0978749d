# A powder keg goes off.
node explosion_effect
    EffectObject
    node explosion from=effect/parts/explosion
