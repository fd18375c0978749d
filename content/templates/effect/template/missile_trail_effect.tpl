# A missile's exhaust; it belongs at the nozzle.
node missile_trail_effect
    EffectObject
    node smoke
        ParticleSystem sprites=fx/smoke rate=60 loop=true space=world lifetime=0.35,0.55 speed=10,60 size=40,64 \
            angle=0,360 sizeOverLife=0:0.6;1:1.3 colorOverLife=0:gold;0.25:white/0.8;1:white/0
    node flame pos=0,-24
        ParticleSystem sprites=fx/flame rate=30 loop=true lifetime=0.12 speed=220 direction=270 spread=10 size=40,54 \
            angle=180 sizeOverLife=0:1;1:0.5
