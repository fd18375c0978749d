# A spiked mine goes off.
node bomb_effect
    EffectObject
    node explosion from=effect/parts/explosion scale=0.7
