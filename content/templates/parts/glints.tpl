# Endless twinkles over a box of that size.
param area 600,300
param rate 9

node Glints
    ParticleSystem sprites=fx/twinkle rate=$rate loop=true prewarm=true lifetime=0.6,1 shape=box area=$area size=30,70 \
        colors=white;gold-light sizeOverLife=0:0;0.2:1:out-back;1:0:in-quad
