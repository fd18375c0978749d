# Drilling through magma.
node wajue_magma_effect from=effect/parts/digging colors=magma-light;amber;red dust=iron/0.7 sparks=amber
    EffectObject
