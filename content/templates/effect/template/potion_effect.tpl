# The strength potion takes hold. Its origin is the machine's.
node potion_effect
    EffectObject
    node wave pos=0,220
        ParticleSystem sprites=fx/ring burst=1 delay=0.35 lifetime=0.55 size=900 colors=amber-light \
            sizeOverLife=0:0.15;1:1:out-cubic colorOverLife=0:white;1:white/0:in-quad
    node arrows pos=0,170
        ParticleSystem sprites=fx/arrow rate=18 duration=0.8 lifetime=0.7,1 shape=box area=380,260 speed=160,300 \
            spread=0 size=40,70 sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad delay=0.3
    node twinkles pos=0,170
        ParticleSystem sprites=fx/twinkle rate=14 duration=0.8 lifetime=0.7,1 shape=box area=380,260 speed=160,300 \
            spread=0 size=40,70 sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad delay=0.3 colors=gold-light
