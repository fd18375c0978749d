# The face of a closed red packet. Its seal is a button of the screen, 140 below the centre.
param title ""
param line ""
param icon icons/coin_pile

node Packet size=760,1000
    Image sprite=packet/closed
    node Title anchor=top pos=0,-165 size=580,130
        Text text=$title font=title size=108 wrap=false color=gold-light outline=6 outlineColor=red-dark shadow=4
    node Glow anchor=top pos=0,-330 size=340,340
        Image sprite=ui/glow color=white/0.7
    node Icon anchor=top pos=0,-325 size=180,180
        Image sprite=$icon preserveAspect=true
        FloatingAction offsetValue=6
    node Line anchor=top pos=0,-455 size=580,60
        Text text=$line size=40 wrap=false color=cream-light outline=3 outlineColor=red-dark
