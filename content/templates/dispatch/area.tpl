# One area of the dispatch screen. The code shows one of its three buttons; "Full" covers the next level's strip.
param type goldsmelt
param picture dispatch/area_1

node Area size=900,328
    Image sprite=ui/card
    HookView hookType=$type
    node Picture anchor=top-left pos=122,-118 size=204,204
        Image sprite=$picture
    node Title anchor=top-left pivot=left pos=240,-56 size=350,64
        Text font=title size=52 color=ink align=left wrap=false
    node Reward anchor=top-left pivot=top-left pos=240,-90 size=350,126
        node Icon anchor=top-left pos=34,-36 size=72,72
            Image sprite=icons/coin preserveAspect=true
        node Rewardnumber anchor=top-left pivot=left pos=80,-36 size=260,68
            Text font=title size=56 color=gold-light outline=5 align=left wrap=false
        node Clock anchor=top-left pos=34,-98 size=48,48
            Image sprite=icons/clock
        node Time anchor=top-left pivot=left pos=80,-98 size=270,44
            Text size=32 color=ink-soft align=left wrap=false
    node Dailylimit anchor=top-right pos=-160,-46 size=260,48
        node Label pivot=right pos=40,0 size=160,44
            Text text=今日剩余 size=32 color=ink-soft align=right wrap=false
        node Times pos=62,0 size=44,52
            Text font=title size=44 color=red wrap=false
        node Unit pos=102,0 size=40,44
            Text text=次 size=32 color=ink-soft wrap=false
    node Button anchor=top-right pos=-160,-146 size=272,140
        node HookButton from=parts/button label=派遣 size=272,140
        node RewardButton from=parts/button_amber label=领取 size=272,140 active=false
            node Dot anchor=top-left pos=14,-12
                Image sprite=ui/red_dot
        node SpeedButton size=272,140 active=false
            Image sprite=ui/button_blue
            Button
            UIPlayAudio
            node Layout pos=0,27 size=220,56
                LineLayout spacing=8 align=0.5,0.5
                node advImage size=54,54
                    Image sprite=icons/video
                node Text size=100,56
                    Text text=加速 font=title size=46 wrap=false outline=4 outlineColor=blue-dark shadow=2
            node lefttime pos=0,-22 size=236,44
                Text size=34 wrap=false outline=3 outlineColor=blue-dark
    node Nextlevel anchor=bottom pos=0,64 size=860,80
        Image sprite=ui/inset
        node Reward anchor=left pivot=left size=520,80
            node Text anchor=left pivot=left pos=16,0 size=318,48
                Text size=34 color=ink align=left wrap=false
            node Image1 anchor=left pos=372,0 size=48,48
                Image sprite=icons/coin preserveAspect=true
            node Number anchor=left pivot=left pos=400,0 size=96,48
                Text font=title size=38 color=ink align=left wrap=false
        node UpButton anchor=right pos=-342,0 size=48,48
            node Image2 stretch=0
                Image sprite=ui/arrow_up
            node Cost active=false
                Text size=34 color=ink
        node UpLevel anchor=right pivot=left pos=-310,0 size=300,48
            Text size=34 color=green-dark align=left wrap=false
    node Full anchor=bottom pos=0,64 size=860,80 active=false
        Image sprite=ui/inset
        node Star pos=-118,0 size=56,56
            Image sprite=icons/star
        node Text pos=28,0 size=300,52
            Text text=已达最高等级 font=title size=42 color=amber-dark wrap=false
