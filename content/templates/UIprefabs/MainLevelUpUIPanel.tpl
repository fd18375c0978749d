# A new player level and its reward. It stands above the native ad.
node MainLevelUpUIPanel stretch=0
    MainLevelUpUIPanel
    node Backdrop from=parts/popup_backdrop
    node LevelupView from=parts/popup_view
        node Rays from=parts/rays pos=0,330 size=1750,1750
        node Bg from=parts/panel pos=0,250 size=900,1040
            node Title from=parts/title title="恭喜升级"
            node OldBadge anchor=top pos=-230,-250 size=210,210
                Image sprite=icons/level_badge grey=true
            node OldLevel anchor=top pos=-230,-245 size=130,70
                Text font=title size=48 wrap=false outline=4 outlineColor=steel-dark
            node Arrow anchor=top pos=-15,-250 size=120,120
                Image sprite=ui/arrow_right
                BubbleAction minScale=0.9 maxScale=1.1 duration=0.5
            node NewGlow anchor=top pos=215,-250 size=380,380
                Image sprite=ui/glow
            node NewBadge anchor=top pos=215,-250 size=280,280
                Image sprite=icons/level_badge
            node NewLevel anchor=top pos=215,-243 size=175,90
                Text font=title size=68 wrap=false color=gold-light outline=5 outlineColor=blue-dark
            node Well from=parts/prize_well pos=0,-610 size=760,360
            node Heading anchor=top pos=0,-440 size=320,88
                Image sprite=ui/plank
                node Text stretch=30,8,30,14
                    Text text="升级奖励" font=title size=44 wrap=false color=cream-light outline=4
            node Reward anchor=top pos=0,-630 size=240,240
                Image sprite=icons/red_packet preserveAspect=true
                FloatingAction offsetValue=8
            node Glints from=parts/glints anchor=top pos=0,-450 area=700,620
            node ReceiveButton from=parts/button label="领取" anchor=bottom pos=-235,145 size=290,136
            node ShowAdButton from=parts/button_video label="双倍领取" anchor=bottom pos=155,145 size=450,136
