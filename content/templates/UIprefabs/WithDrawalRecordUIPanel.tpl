node WithDrawalRecordUIPanel from=parts/popup viewName=WithDrawalRecordView title="提现记录" frameSize=920,1240 \
        framePos=0,40
    WithDrawalRecordUIPanel
    edit WithDrawalRecordView/Bg
        node "Scroll View" from=parts/scroll stretch=60,124,60,72
            edit Viewport/Content
                GridLayout cell=760,172 spacing=0,8 padding=10 columns=1
                ContentSizeFitter height=true
                node WithdrawalRecordItem active=false
                    Image sprite=ui/card
                    WithdrawalRecordItemSubPanel
                    node Icon anchor=left pos=80,4 size=104,104
                        Image sprite=icons/withdraw
                    node Label anchor=left pivot=left pos=148,28 size=170,56
                        Text text="提现(元)" size=36 align=left wrap=false color=ink
                    node Number anchor=left pivot=left pos=300,30 size=200,72
                        Text font=title size=60 align=left wrap=false color=red
                    node Time anchor=left pivot=left pos=148,-32 size=400,44
                        Text size=32 align=left wrap=false color=ink-soft
                    node Buttons anchor=right pos=-120,4 size=200,72
                        node Examine stretch=0
                            node Icon anchor=left pos=32,0 size=64,64
                                Image sprite=icons/clock
                            node Text stretch=70,0,0,0
                                Text text="审核中" font=title size=42 align=left wrap=false color=amber-dark
                        node Received stretch=0
                            node Icon anchor=left pos=32,0 size=64,64
                                Image sprite=icons/done
                            node Text stretch=70,0,0,0
                                Text text="已到账" font=title size=42 align=left wrap=false color=green-dark
        node Empty size=600,320
            node Icon pos=0,60 size=200,200
                Image sprite=icons/record
            node Text pos=0,-100 size=600,64
                Text text="还没有提现记录" size=44 wrap=false color=ink
