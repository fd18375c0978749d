# A prop on the HUD. It shows either the offer of a video or the player's count; with a count, the use button lies over
# the whole. The cover dims it, and has room for its time left.
param label ""
param icon icons/missile
param adMarkName img
param perVideoName AddNumTxt
param countName num
param useName UseBtn
param coverName Cover
param timeName Time

node Prop size=144,144
    Image sprite=ui/hud_button_blue
    Button
    UIPlayAudio
    node Icon pos=0,6 size=104,104
        Image sprite=$icon preserveAspect=true
    node $coverName size=132,132 active=false
        Image sprite=ui/circle color=shade/0.55
        node $timeName stretch=8
            Text font=title size=36 wrap=false outline=3
    node Label anchor=bottom pos=0,12 size=170,44
        Text text=$label font=title size=32 wrap=false outline=4
    node adv anchor=top-left pos=0,-32 size=56,56
        node $adMarkName size=56,56
            Image sprite=icons/video
        node $perVideoName pos=-10,-40 size=70,46
            Text font=title size=36 wrap=false color=gold-light outline=4
    node Number anchor=top-right pos=-18,-24 size=62,56
        Image sprite=ui/badge
        node $countName stretch=8,4,8,6
            Text text=0 font=title size=34 wrap=false outline=2 outlineColor=red-dark
    node $useName stretch=0
        Button greys=false
        UIPlayAudio
