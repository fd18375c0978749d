# Drilling through rock.
node wajue_rock_effect from=effect/parts/digging colors=rock-light;stone;steel dust=steel/0.6
    EffectObject
