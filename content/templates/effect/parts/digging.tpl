# The ground thrown up by the drills. Its origin is the machine's.
param chips fx/debris
param colors soil-light;wood-light;cream-dark
param dust cream-dark/0.6
param sparks gold-light

node digging
    node dust pos=0,-200
        ParticleSystem sprites=fx/smoke;fx/dust rate=40 loop=true lifetime=0.5,0.8 shape=box area=150,110 \
            speed=240,460 spread=190 drag=2 gravity=-420 size=90,160 angle=0,360 spin=-90,90 colors=$dust \
            sizeOverLife=0:0.3;1:1.3:out-quad colorOverLife=0:white/0;0.15:white;1:white/0
    node chips_left pos=-70,-150
        ParticleSystem sprites=$chips rate=22 loop=true lifetime=0.5,0.85 shape=box area=50,130 speed=450,900 \
            direction=138 spread=55 gravity=1500 size=26,58 angle=0,360 spin=-500,500 colors=$colors \
            colorOverLife=0:white;0.7:white;1:white/0
    node chips_right pos=70,-150
        ParticleSystem sprites=$chips rate=22 loop=true lifetime=0.5,0.85 shape=box area=50,130 speed=450,900 \
            direction=42 spread=55 gravity=1500 size=26,58 angle=0,360 spin=-500,500 colors=$colors \
            colorOverLife=0:white;0.7:white;1:white/0
    node sparks pos=0,-232
        ParticleSystem sprites=fx/spark rate=36 loop=true lifetime=0.2,0.4 speed=500,1000 spread=220 size=10,18 \
            align=true angle=90 colors=$sparks additive=true sizeOverLife=0:1;1:0.2
