# A burst of light around a prize that has been pulled in.
param tint gold-light
param prizes fx/coin
param colors white
param count 9

node collect
    node rays
        ParticleSystem sprites=fx/rays burst=1 lifetime=0.7 size=480 spin=70 colors=$tint additive=true \
            sizeOverLife=0:0.15;1:1:out-cubic colorOverLife=0:white;1:white/0:in-quad
    node wave
        ParticleSystem sprites=fx/ring burst=1 lifetime=0.4 size=320 colors=$tint sizeOverLife=0:0.15;1:1:out-cubic \
            colorOverLife=0:white;1:white/0:in-quad
    node prizes
        ParticleSystem sprites=$prizes burst=$count lifetime=0.6,0.9 speed=450,820 spread=140 gravity=2000 \
            size=34,52 angle=-30,30 spin=-300,300 colors=$colors colorOverLife=0:white;0.7:white;1:white/0
    node twinkles
        ParticleSystem sprites=fx/twinkle burst=12 lifetime=0.5,0.9 speed=250,700 drag=4 size=36,72 \
            sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad
