# A great prize is pulled in.
node treasure_effect from=effect/parts/collect prizes=fx/coin;fx/coin;fx/star count=26
    EffectObject
