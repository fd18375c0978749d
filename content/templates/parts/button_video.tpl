# The amber button of what costs a video. The label centres itself when the ad mark is switched off.
param label ""

node ShowAdButton size=460,136
    Image sprite=ui/button_amber
    Button
    UIPlayAudio
    node Layout stretch=28,12,28,28
        LineLayout spacing=16 align=0.5,0.5
        node AdvImage size=76,76
            Image sprite=icons/video preserveAspect=true
        node Text size=230,90
            Text text=$label font=title size=54 wrap=false outline=4 outlineColor=amber-dark shadow=2
