# An explosion that reaches about 300 units.

node explosion
    node smoke
        ParticleSystem sprites=fx/smoke burst=14 delay=0.06 lifetime=0.7,1.2 speed=350,850 drag=4 gravity=-160 \
            size=130,210 angle=0,360 spin=-60,60 colors=iron-light;iron;stone-dark \
            sizeOverLife=0:0.4;1:1.2:out-cubic colorOverLife=0:white;0.4:white;1:white/0
    node wave
        ParticleSystem sprites=fx/ring burst=1 lifetime=0.45 size=660 colors=cream-light \
            sizeOverLife=0:0.15;1:1:out-cubic colorOverLife=0:white;1:white/0:in-quad
    node fire
        ParticleSystem sprites=fx/smoke burst=14 lifetime=0.35,0.6 speed=250,850 drag=5 size=120,190 angle=0,360 \
            sizeOverLife=0:0.5;0.3:1;1:0:in-quad colorOverLife=0:cream-light;0.25:gold;0.6:amber;1:red
    node flash
        ParticleSystem sprites=fx/blast burst=1 lifetime=0.28 size=500 angle=0,360 \
            sizeOverLife=0:0.3;0.4:1:out-cubic;1:0.9 colorOverLife=0:white;0.5:white;1:white/0
    node debris
        ParticleSystem sprites=fx/debris burst=14 lifetime=0.6,1 speed=550,1150 gravity=2000 size=22,50 angle=0,360 \
            spin=-600,600 colors=stone;wood;stone-dark colorOverLife=0:white;0.7:white;1:white/0
    node sparks
        ParticleSystem sprites=fx/spark burst=20 lifetime=0.3,0.6 speed=900,1700 drag=3 size=14,26 align=true \
            angle=90 colors=gold-light;amber sizeOverLife=0:1;1:0
