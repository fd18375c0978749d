# The tutorial's overlay. It opens straight over the HUD, at the sorting order 1010; what a step lights stands at 1015.
node GuideUIPanel stretch=0
    GuideUIPanel
    Button sinks=false greys=false
    node mask stretch=0 active=false
        Image color=shade/0.62
    node dialogue_fixed anchor=bottom pos=0,220 size=980,300 active=false
        Image sprite=ui/bubble
        node miner anchor=top-left pivot=bottom pos=210,-24
            Image sprite=ui/guide
        node name anchor=top-left pos=530,6 size=250,88
            Image sprite=ui/plank
            node Text stretch=30,0,30,6
                Text text="老矿工" font=title size=44 color=cream-light outline=4
        node txt1 stretch=64,62,64,62
            Text size=48 color=ink align=left
        node skip_fixed from=parts/guide_skip anchor=bottom-right pos=-76,56
    node dialogue_left size=960,220 active=false
        node txtBG stretch=220,0,0,0
            Image sprite=ui/bubble
            node tail anchor=left pos=-11,-10 angle=-90
                Image sprite=ui/bubble_tail
            node txtleft stretch=48,30,48,36
                Text size=44 color=ink align=left
        node icon anchor=left pos=96,0
            Image sprite=icons/avatar
        node skip_left from=parts/guide_skip anchor=bottom-right pos=-64,44
    node dialogue_right size=960,220 active=false
        node txtBG stretch=0,0,220,0
            Image sprite=ui/bubble
            node tail anchor=right pos=11,-10 angle=90
                Image sprite=ui/bubble_tail
            node txtright stretch=48,30,48,36
                Text size=44 color=ink align=left
        node icon1 anchor=right pos=-96,0 angles=0,180,0
            Image sprite=icons/avatar
        node skip_right from=parts/guide_skip anchor=bottom-right pos=-284,44
    node hand size=100 active=false
        Canvas sortingOrder=1018
        node ripple size=150
            Image sprite=ui/ring color=gold-light/0.85
            BubbleAction minScale=0.6 maxScale=1.1 duration=0.45
        node glove pivot=0.31,0.94 angle=-45
            Image sprite=ui/hand
            BubbleAction minScale=0.88 maxScale=1.05 duration=0.45
