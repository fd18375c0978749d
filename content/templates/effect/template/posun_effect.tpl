# A damaged machine smokes and now and then sparks.
node posun_effect
    EffectObject
    node smoke pos=140,462
        ParticleSystem sprites=fx/smoke rate=4 loop=true lifetime=1.1,1.6 speed=90,150 direction=80 spread=35 \
            size=60,95 angle=0,360 spin=-50,50 colors=stone/0.8;steel/0.8 sizeOverLife=0:0.3;1:1.3:out-quad \
            colorOverLife=0:white/0;0.15:white;1:white/0
    node sparks pos=150,192
        ParticleSystem sprites=fx/spark burst=7 duration=1.4 loop=true lifetime=0.25,0.5 speed=220,480 direction=40 \
            spread=130 gravity=1100 size=9,15 align=true angle=90 colors=gold-light;amber sizeOverLife=0:1;1:0.3
