# A buried item that lies still. `radius` is what the hook can hit; a precious one `glints`.
param sprite buried/gold_small
param radius 50
param glints false

node buried
    SpriteRenderer sprite=$sprite
    CircleCollider radius=$radius
    node glint active=$glints
        ParticleSystem sprites=fx/twinkle loop=true rate=0.7 prewarm=true max=2 lifetime=0.5,0.9 shape=disc \
            area=$radius size=40,64 spin=60 sizeOverLife=0:0;0.4:1:out-quad;1:0:in-quad
    node coll active=false
        SpriteRenderer sprite=machine/reticle
