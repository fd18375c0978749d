# Endless glints over a prize about 300 units across.
node sparkle_effect
    EffectObject
    node twinkles
        ParticleSystem sprites=fx/twinkle rate=7 loop=true prewarm=true lifetime=0.6,1 shape=disc area=320 \
            size=30,70 colors=white;gold-light sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad
