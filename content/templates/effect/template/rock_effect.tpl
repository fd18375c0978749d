# Something worthless crumbles.
node rock_effect
    EffectObject
    node dust
        ParticleSystem sprites=fx/smoke burst=7 lifetime=0.5,0.8 speed=140,340 drag=4 size=70,120 angle=0,360 \
            colors=stone-light/0.85 sizeOverLife=0:0.5;1:1.2:out-quad colorOverLife=0:white;1:white/0:in-quad
    node chips
        ParticleSystem sprites=fx/debris burst=10 lifetime=0.5,0.8 speed=260,560 spread=190 gravity=2000 size=22,44 \
            angle=0,360 spin=-400,400 colors=stone;stone-light colorOverLife=0:white;0.7:white;1:white/0
