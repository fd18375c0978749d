# A round button of the HUD: an icon, with its label over the lower edge.
param label ""
param textName Text
param icon icons/settings
param sprite ui/hud_button

node Button size=168,168
    Image sprite=$sprite
    Button
    UIPlayAudio
    node Icon pos=0,6 size=128,128
        Image sprite=$icon preserveAspect=true
    node $textName anchor=bottom pos=0,12 size=190,48
        Text text=$label font=title size=36 wrap=false outline=4
