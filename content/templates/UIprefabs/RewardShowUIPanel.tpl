# What the chest of TaskUIPanel may hold. All of it stands above the native ad.
node RewardShowUIPanel from=parts/popup viewName=RewardView title="今日宝箱" frameSize=880,860 framePos=0,200
    RewardShowUIPanel
    edit RewardView/Bg
        node Left pos=-205,115 size=310,370
            Image sprite=ui/card_gold
            node Glow pos=0,46 size=290,290
                Image sprite=ui/glow
            node leftimg pos=0,46 size=200,200
                Image sprite=icons/coin preserveAspect=true
            node lefttext pos=0,-112 size=260,60
                Text text="大量金币" font=title size=48 color=ink wrap=false
        node Or pos=0,115 size=90,80
            Text text="或" font=title size=60 color=amber-dark wrap=false
        node Right pos=205,115 size=310,370
            Image sprite=ui/card_gold
            node Glow pos=0,46 size=290,290
                Image sprite=ui/glow
            node rightimg pos=0,46 size=200,200
                Image sprite=icons/raffle_ticket preserveAspect=true
            node righttext pos=0,-112 size=260,60
                Text font=title size=48 color=ink wrap=false
        node explain pos=0,-142 size=740,110
            Text text="完成每日任务，随机获得其中一项。\n奖券可以用来参加幸运抽奖。" size=36 color=ink-soft
        node BtnGroup anchor=bottom pos=0,140 size=760,136
            LineLayout spacing=28 align=0.5,0.5
            node ReceiveButton from=parts/button label="知道了" size=340,136
            node GoButton from=parts/button_amber label="去抽奖" size=340,136
