# A buried item that walks, at `speed` units a second. Its `sprite` is never drawn: it gives the size to keep free.
param skeleton mole
param sprite buried/mole
param radius 54
param speed 100

node walker from=parts/buried sprite="" radius=$radius size=170,130
    SkeletonGraphic skeleton=$skeleton animation=run
    MoveableComponent speed=$speed
    node size active=false
        SpriteRenderer sprite=$sprite
