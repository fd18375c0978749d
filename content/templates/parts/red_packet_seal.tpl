# The pulsing seal that opens a red packet, with a word under it on what that takes.
param label ""

node Seal size=280,280
    Button
    UIPlayAudio
    node Face size=260,260
        Image sprite=packet/seal
        BubbleAction minScale=0.95 maxScale=1.07 duration=0.6
        node Text pos=0,4 size=170,170
            Text text="开" font=title size=132 wrap=false color=red-dark
    node Caption pos=0,-200 size=520,76
        LineLayout spacing=14 align=0.5,0.5
        node Mark size=64,64
            Image sprite=icons/video preserveAspect=true
        node Text size=260,70
            Text text=$label font=title size=50 wrap=false color=gold-light outline=4 outlineColor=red-dark
