# Energy comes back. It rises over the machine from the machine's origin or from the hook.
node repair_effect
    EffectObject
    node wave
        ParticleSystem sprites=fx/ring burst=1 lifetime=0.5 size=420 colors=green-light \
            sizeOverLife=0:0.15;1:1:out-cubic colorOverLife=0:white;1:white/0:in-quad
    node signs pos=0,150
        ParticleSystem sprites=fx/plus rate=20 duration=0.8 lifetime=0.7,1 shape=box area=380,260 speed=160,300 \
            spread=0 size=40,70 sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad
    node twinkles pos=0,150
        ParticleSystem sprites=fx/twinkle rate=14 duration=0.8 lifetime=0.7,1 shape=box area=380,260 speed=160,300 \
            spread=0 size=40,70 sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad colors=green-light;white
