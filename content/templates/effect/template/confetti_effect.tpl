# A celebration that fills the screen from its centre.
node confetti_effect
    EffectObject
    node left pos=-520,-300
        ParticleSystem sprites=fx/confetti burst=50 lifetime=1.8,2.7 speed=700,3800 direction=70 spread=60 \
            gravity=1000 drag=2.2 size=20,34 angle=0,360 spin=-540,540 colors=red;gold;green;blue;purple;pink \
            colorOverLife=0:white;0.7:white;1:white/0
    node right pos=520,-300
        ParticleSystem sprites=fx/confetti burst=50 lifetime=1.8,2.7 speed=700,3800 direction=110 spread=60 \
            gravity=1000 drag=2.2 size=20,34 angle=0,360 spin=-540,540 colors=red;gold;green;blue;purple;pink \
            colorOverLife=0:white;0.7:white;1:white/0
