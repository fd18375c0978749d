# The player's card. It stands above the native ad.
node MainLevelUIPanel from=parts/popup viewName=LevelupView title="我的等级" frameSize=900,980 framePos=0,230
    MainLevelUIPanel
    edit LevelupView/Bg
        node Glow anchor=top pos=-230,-260 size=380,380
            Image sprite=ui/glow
        node PlayerIcon anchor=top pos=-230,-260 size=250,250
            Image sprite=icons/avatar
        node LevelText anchor=top pos=150,-220 size=420,130
            Text font=title size=112 align=left wrap=false color=gold outline=6 shadow=4
        node IdText anchor=top pos=150,-325 size=420,56
            Text size=40 align=left wrap=false color=ink-soft
        node NextLevel anchor=top pos=0,-575 size=760,310
            Image sprite=ui/inset
            node Heading anchor=top-left pivot=left pos=40,-70 size=330,64
                Text text="下一级奖励" font=title size=50 align=left wrap=false color=ink
            node TipsButton pos=-45,85 size=104,104
                Button
                UIPlayAudio
                node Icon size=76,76
                    Image sprite=icons/help
            node Slider pos=-50,-50 size=400,52
                node Slider from=parts/progress fill=ui/bar_fill_blue size=400,52
            node Badge pos=-285,-50 size=150,150
                Image sprite=icons/level_badge
            node LevelText2 pos=-285,-46 size=96,52
                Text font=title size=36 wrap=false outline=3 outlineColor=blue-dark
            node Slot pos=262,0 size=190,240
                Image sprite=ui/slot
            node RewardIcon pos=262,25 size=140,140
                Image sprite=icons/red_packet preserveAspect=true
            node RewardText pos=262,-72 size=160,56
                Text font=title size=46 wrap=false outline=4
        node ShareButton from=parts/button_blue label="分享" anchor=bottom pos=0,140
        node Tips size=0,0 active=false
            node clickmask size=4000,4000
                Button sinks=false greys=false
            node Bubble pos=0,225 size=700,280
                Image sprite=ui/bubble
                node Text stretch=40,30,40,36
                    Text text="每次过关都能获得<color=blue-dark>经验</color>。\n升级可领<color=red>红包</color>，等级越高，\n可提现的金额越大！" size=38 color=ink
                node Tail anchor=bottom pivot=top pos=-45,16
                    Image sprite=ui/bubble_tail
