# One area of the level-up notice: as it was on the left, as it is now on the right.
node Row size=780,168
    Image sprite=ui/card_gold
    HooklevelupItem
    node Arrow pos=105,4 size=88,88
        Image sprite=ui/arrow_right
    node Area pos=0,36 size=780,60
        node Oldlevel anchor=left pivot=left pos=36,0 size=400,60
            Text font=title size=48 color=ink align=left wrap=false
        node Newlevel anchor=right pos=-124,0 size=180,64
            Text font=title size=54 wrap=false outline=5 outlineColor=green-dark
    node Reward pos=0,-27 size=780,60
        node Oldreward anchor=left pivot=left pos=36,0 size=220,44
            Text size=32 color=ink-soft align=left wrap=false
        node OldRewardImage anchor=left pos=288,0 size=48,48
            Image sprite=icons/coin preserveAspect=true
        node OldRewardText anchor=left pivot=left pos=318,0 size=110,48
            Text font=title size=38 color=ink-soft align=left wrap=false
        node NewRewardImage anchor=right pos=-182,0 size=58,58
            Image sprite=icons/coin preserveAspect=true
        node NewRewardText anchor=right pivot=left pos=-148,0 size=124,56
            Text font=title size=46 color=gold-light outline=4 align=left wrap=false
