# The offer to double a level's gold.
node GoldDoubleUIPanel stretch=0
    GoldDoubleUIPanel
    node Backdrop from=parts/popup_backdrop
    node View from=parts/popup_view
        node Rays from=parts/rays pos=0,260
        node Bg from=parts/panel size=880,1020 pos=0,120
            node Title from=parts/title title="金币翻倍"
            node Well from=parts/prize_well pos=0,-340 size=740,440
                node Single pos=-235,-30 size=170,170
                    Image sprite=icons/coin_pile
                node Arrow pos=-85,-30 size=100,100
                    Image sprite=ui/arrow_right
                node Double pos=150,-20 size=300,300
                    BubbleAction minScale=0.96 maxScale=1.04 duration=0.8
                    node Sack pos=50,30 size=250,250
                        Image sprite=icons/coin_sack
                    node Pile pos=-50,-40 size=230,230
                        Image sprite=icons/coin_pile
                node Factor pos=265,-135 size=180,130 angle=10
                    Text text="×2" font=title size=120 color=gold-light wrap=false outline=8 outlineColor=red-dark shadow=5
                node Glints from=parts/glints area=380,340 pos=150,0
            node MainText anchor=bottom pos=0,400 size=750,90
                Text size=42 color=ink wrap=false
            node Buttons anchor=bottom pos=0,200 size=740,290
                node DoubleButton from=parts/button_icon label="双倍领取" fontSize=60 size=500,150 pos=0,70
                node CancelButton from=parts/button_grey label="直接领取" fontSize=44 size=360,112 pos=0,-78
                node OkButton from=parts/button label="确定" active=false
