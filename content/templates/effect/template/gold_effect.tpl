# Gold is pulled in.
node gold_effect from=effect/parts/collect
    EffectObject
