# A broken machine burns, smokes and shorts.
node sunhuai_effect
    EffectObject
    node smoke pos=130,462
        ParticleSystem sprites=fx/smoke rate=8 loop=true lifetime=1.1,1.6 speed=90,150 direction=80 spread=35 \
            size=80,130 angle=0,360 spin=-50,50 colors=iron;iron-light sizeOverLife=0:0.3;1:1.3:out-quad \
            colorOverLife=0:white/0;0.15:white;1:white/0
    node side_smoke pos=-100,400
        ParticleSystem sprites=fx/smoke rate=3 loop=true lifetime=1.1,1.6 speed=90,150 direction=80 spread=35 \
            size=55,85 angle=0,360 spin=-50,50 colors=iron-light/0.8 sizeOverLife=0:0.3;1:1.3:out-quad \
            colorOverLife=0:white/0;0.15:white;1:white/0
    node fire pos=84,410
        ParticleSystem sprites=fx/flame rate=12 loop=true lifetime=0.4,0.65 shape=box area=44,8 speed=60,130 \
            spread=25 size=42,72 sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad
    node sparks pos=114,124
        ParticleSystem sprites=fx/spark burst=10 duration=0.7 loop=true lifetime=0.25,0.5 speed=220,480 direction=40 \
            spread=130 gravity=1100 size=9,15 align=true angle=90 colors=gold-light;amber sizeOverLife=0:1;1:0.3
    node nuts pos=114,124
        ParticleSystem sprites=fx/nut burst=1 duration=1.7 loop=true lifetime=0.9 speed=380,520 direction=60 \
            spread=40 gravity=1700 size=30,40 spin=-500,500 colorOverLife=0:white;0.7:white;1:white/0
    node arcs pos=0,210
        ParticleSystem sprites=fx/bolt rate=4 loop=true lifetime=0.12,0.2 shape=ring area=340,290 size=36,56 \
            angle=-50,50
