# A missile blasts the item on the hook.
node rocket_baozha_effect
    EffectObject
    node explosion from=effect/parts/explosion scale=0.8
