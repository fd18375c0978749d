# It stands a little high, clear of the banner ad.
node WithDrawalUIPanel from=parts/popup viewName=WithdrawalView title="提现" frameSize=1000,1600 framePos=0,40
    WithDrawalUIPanel
    edit WithdrawalView/Bg
        node Buttons anchor=top pos=0,-176 size=880,116
            ToggleGroup
            node GoldButton from=parts/withdraw_tab label="金币提现" textName=goldtext icon=icons/coin pos=-223,0
            node RedButton from=parts/withdraw_tab label="红包提现" textName=redtext icon=icons/red_packet pos=223,0

        node Golden stretch=60,246,60,72
            node TitleImage from=parts/withdraw_balance label="我的金币" textName=Goldvalue icon=icons/coin_pile
            node "Scroll View" from=parts/scroll contentName=GoldenItems contentPath=Viewport/GoldenItems \
                    stretch=0,214,0,0
                edit Viewport/GoldenItems
                    GridLayout cell=840,186 spacing=0,8 padding=10 columns=1
                    ContentSizeFitter height=true
                    node WithdrawalGoldItem active=false
                        Image sprite=ui/card
                        WithdrawalGoldItemSubPanel
                        node Icon anchor=left pos=84,4 size=116,116
                            Image sprite=icons/cash
                        node CashValue anchor=left pivot=left pos=156,36 size=196,76
                            Text font=title size=60 align=left wrap=false color=red
                        node CostValue anchor=left pivot=left pos=408,32 size=160,52
                            Text font=title size=38 align=left wrap=false color=ink
                            node Coin anchor=left pos=-28,0 size=50,50
                                Image sprite=icons/coin
                        node Current anchor=left pivot=left pos=158,-32 size=400,50
                            node Needlevel stretch=0
                                Text size=34 align=left wrap=false color=ink
                            node WithdrawalTps stretch=0
                                Text text="完成上一档后解锁" size=34 align=left wrap=false color=ink-soft
                            node Gold stretch=0
                                node Label anchor=left pivot=left size=90,50
                                    Text text="金币:" size=34 align=left wrap=false color=ink
                                node AddPoint stretch=88,0,0,0
                                    Text size=34 align=left wrap=false color=ink
                        node Buttons anchor=right pos=-144,2 size=236,116
                            node ReceivedButton stretch=0
                                Button interactable=false greys=false
                                node Icon anchor=left pos=40,0 size=72,72
                                    Image sprite=icons/done
                                node Text stretch=84,0,0,0
                                    Text text="已提现" font=title size=44 align=left wrap=false color=green-dark
                            node ReceiveButton from=parts/button label="提现" fontSize=48 stretch=0
                            node GotoButton from=parts/button_blue label="去赚金币" fontSize=42 stretch=0
                            node LevelButton from=parts/button_blue label="去升级" fontSize=44 stretch=0
                            node ReceiveGreyButton from=parts/button_grey label="提现" fontSize=48 stretch=0

        node RedBag stretch=60,246,60,72 active=false
            node TitleImage from=parts/withdraw_balance label="红包余额" textName=Redvalue icon=icons/red_packet_pile
            node "Scroll View" from=parts/scroll contentName=RedItems contentPath=Viewport/RedItems \
                    stretch=0,214,0,360
                edit Viewport/RedItems
                    GridLayout cell=410,212 spacing=14,10 padding=14 columns=2
                    ContentSizeFitter height=true
                    ToggleGroup
                    node WithdrawalRedItem active=false
                        Image sprite=ui/card
                        Toggle on=Chosen
                        WithdrawalRedItemSubPanel
                        node Chosen stretch=0
                            Image sprite=ui/card_gold
                            node Tick anchor=top-left pos=40,-34 size=64,64
                                Image sprite=icons/done
                        node Icon anchor=left pos=104,20 size=96,96
                            Image sprite=icons/red_packet
                        node CashNumber anchor=left pivot=left pos=160,16 size=220,84
                            Text font=title size=68 align=left wrap=false color=red
                        node Limit anchor=bottom pos=0,50 size=340,48
                            node LimitText stretch=0
                                Text size=34 wrap=false color=ink
                        node Full anchor=top-right pos=-70,-20 size=140,56
                            Image sprite=ui/badge
                            node Text stretch=14,2,14,6
                                Text text="已达标" size=32 wrap=false bold=true
            node Condition anchor=bottom pivot=bottom size=880,348
                node ConditionText anchor=top pos=0,-46 size=840,64
                    Text text="暂无可提现的红包" size=42 wrap=false color=ink
                node ConditionProgress anchor=top pos=0,-126 size=760,52
                    node TypeCondProgress from=parts/progress fill=ui/bar_fill_gold stretch=0
                    node TypeCondProgressText stretch=12,0,12,0
                        Text font=title size=38 wrap=false outline=4 outlineColor=outline
                node Buttons anchor=bottom pos=0,84 size=520,148
                    node RedDone stretch=0 active=false
                        Image sprite=ui/button_grey
                        node Text stretch=28,12,28,28
                            Text text="今日次数已用完" font=title size=52 wrap=false outline=4 outlineColor=steel-dark
                    node RedWithdraw from=parts/button label="立即提现" fontSize=60 stretch=0 active=false
                    node RedGoto from=parts/button_blue label="去赚红包" fontSize=60 stretch=0

        node RecordButton from=parts/button_round label="记录" icon=icons/record anchor=top pos=330,-338 scale=0.84
            # Shrunk to sit in the balance, so its label is set larger to read at the size of the others.
            edit Text size=200,56
                Text size=38
