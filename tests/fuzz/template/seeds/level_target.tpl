# The level's gold against its target, and the way to the next depth. The board keeps its taps from the machine.
node targetView size=256,290
    Image sprite=ui/hud_board
    Button sinks=false greys=false
    LevelTargetView
    node title anchor=top pos=0,-52 size=210,52
        Text text="本层目标" font=title size=40 color=ink wrap=false
        node redpoint from=parts/red_dot pos=4,8 size=44,44 active=false
    node grid anchor=top pos=0,-118 size=212,72
        Image sprite=ui/round color=white/0.85
        node gold stretch=0
            node icon anchor=left pos=30,0 size=58,58
                Image sprite=icons/coin
            node Text stretch=62,8,6,8
                Text text="0/0" font=title size=38 color=ink-soft wrap=false bold=true
    node duigou anchor=top-left pos=70,-140 size=42,42 active=false
        Image sprite=icons/done
    node GoBtn anchor=bottom pos=0,76 size=216,110
        node no from=parts/button_grey label="下一层" fontSize=44 size=216,110
        node yes from=parts/button label="下一层" fontSize=44 size=216,110 active=false
            node Glints from=parts/glints area=210,100 rate=3
        node hand pos=0,-20 active=false
            SkeletonGraphic skeleton=hand
