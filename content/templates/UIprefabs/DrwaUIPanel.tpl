# The lottery: a board ringed with bulbs, its buttons under it, and the chances at the bottom.
node DrwaUIPanel stretch=0
    DrwaUIPanel
    node Backdrop from=parts/popup_backdrop color=shade/0.88
    node DrwaView from=parts/popup_view
        node Rays from=parts/rays pos=0,270 size=2300,2300
        node Bg pos=0,270 size=980,1170
            Image sprite=lottery/board raycastTarget=true
            node TopBulbs anchor=top pos=0,-35 angle=180
                SkeletonGraphic skeleton=bulbs animation=chase loop=true
            node RightBulbs anchor=right pos=-35,0 angle=90
                SkeletonGraphic skeleton=bulbs animation=chase loop=true
            node BottomBulbs anchor=bottom pos=0,37
                SkeletonGraphic skeleton=bulbs animation=chase loop=true
            node LeftBulbs anchor=left pos=35,0 angle=270
                SkeletonGraphic skeleton=bulbs animation=chase loop=true
            node Bg2 stretch=76
                node Bg3 stretch=0
                    node Plate pos=0,396 size=790,180
                        Image sprite=ui/banner_red
                        node Caption pos=0,44 size=400,46
                            Text text=今日奖池 font=title size=36 color=cream-light wrap=false outline=3 outlineColor=red-dark
                        node Trophy pos=-300,4 size=140,140 angle=8
                            Image sprite=icons/trophy
                        node Packets pos=300,4 size=140,140 angle=-8
                            Image sprite=icons/red_packet_pile
                    node JackpotValve pos=0,376 size=450,100
                        Text font=title size=84 color=gold-light wrap=false outline=6 outlineColor=red-dark shadow=4
                    node Glints from=parts/glints pos=0,396 area=760,150 rate=5
                    node Grid pos=0,-124 size=796,724
                        GridLayout cell=256,232 spacing=14,14 columns=3 align=0.5,0.5
                node CurrentValve pos=0,274 size=760,52
                    Text size=34 color=gold-light wrap=false
            node Title from=parts/title title=金币区 textName=titletext pos=0,-6 size=560,156
            node CloseButton from=parts/close
            node NextButton_1 anchor=left pos=16,0 size=112,112
                Image sprite=ui/arrow_left
                Button
                UIPlayAudio
            node NextButton_2 anchor=right pos=-16,0 size=112,112
                Image sprite=ui/arrow_right
                Button
                UIPlayAudio
            node LeftButton from=parts/button label=金币提现 fontSize=46 sprite=ui/button_amber outline=outline \
                    anchor=bottom pos=-362,-96 size=256,124
                node Redpoint1 from=parts/red_dot
            node RightButton from=parts/button label=现金区 textName=Text1 fontSize=46 sprite=ui/button_blue outline=outline \
                    anchor=bottom pos=362,-96 size=256,124
                node Redpoint2 from=parts/red_dot
            node RedDrwaButton anchor=bottom pos=0,-96 size=420,160
                Image sprite=ui/button_green
                Button
                UIPlayAudio
                node Layout stretch=28,12,28,28
                    LineLayout spacing=12 align=0.5,0.5
                    node AdvImage size=80,80
                        Image sprite=icons/video preserveAspect=true
                    node Label size=160,110
                        Text text=抽奖 font=title size=80 wrap=false outline=5 outlineColor=outline shadow=3
                node RedIcon anchor=top-right pos=-34,-22 size=104,104 angle=-14
                    Image sprite=icons/red_packet
                    BubbleAction minScale=0.9 maxScale=1.1 duration=0.5
                node AdvLimitText anchor=bottom pos=0,-30 size=420,52
                    Text size=36 color=cream-light wrap=false outline=3 outlineColor=outline
                node CashLimit anchor=bottom pos=0,-30 size=420,52
                    node Ticket anchor=left pos=66,0 size=64,64
                        Image sprite=icons/raffle_ticket
                    node CashLimitText stretch=106,0,0,0
                        Text size=36 color=cream-light align=left wrap=false outline=3 outlineColor=outline
        node Probability pos=0,-760 size=980,290
            node Bg stretch=0
                Image sprite=ui/hud_board raycastTarget=true
                node Grid1 stretch=36,62,36,36
                    GridLayout cell=294,58 spacing=10,6 columns=3 align=0.5,0.5
                node Heading anchor=top pos=0,0 size=320,88
                    Image sprite=ui/plank
                    node Text stretch=44,10,44,18
                        Text text=中奖概率 font=title size=42 color=cream-light wrap=false outline=3 outlineColor=outline
