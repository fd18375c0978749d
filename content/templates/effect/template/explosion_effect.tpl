# A powder keg goes off.
node explosion_effect
    node explosion from=effect/parts/explosion
