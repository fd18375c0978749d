# A gem is pulled in.
node gem_effect from=effect/parts/collect tint=blue-light prizes=fx/shard \
    colors=blue-light;purple-light;pink;green-light count=12
    EffectObject
