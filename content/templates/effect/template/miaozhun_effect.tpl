# Marks the point that the player aimed at.
node miaozhun_effect
    EffectObject
    node wave
        ParticleSystem sprites=fx/ring burst=1 delay=0.15 lifetime=0.45 size=320 colors=red-light \
            sizeOverLife=0:0.15;1:1:out-cubic colorOverLife=0:white;1:white/0:in-quad
    node reticle
        ParticleSystem sprites=machine/reticle burst=1 lifetime=0.9 size=168 sizeOverLife=0:2;0.25:1:out-back;1:1 \
            colorOverLife=0:white/0;0.12:white;0.7:white;1:white/0
