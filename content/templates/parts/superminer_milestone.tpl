# A milestone of SuperminerUIPanel. It has nowhere to go, so its "Goto" only says that it is not reached.
node Milestone size=272,380
    Image sprite=ui/card_gold
    SuperminerItem
    node Reward pos=0,66 size=240,130
        node Glow size=200,200
            Image sprite=ui/glow
        node Icon size=124,124
            Image sprite=icons/red_packet preserveAspect=true
        node RewardText pos=0,-42 size=220,48
            Text font=title size=42 color=gold-light wrap=false outline=4 outlineColor=red-dark
    node Info stretch=0
        node Title pos=0,150 size=256,46
            Text size=32 color=ink bold=true wrap=false
        node Progress from=parts/progress fill=ui/bar_fill_gold textName=Progressnumber pos=0,-32 size=224,52
    node Button pos=0,-116 size=212,104
        node Goto from=parts/button_grey label="未达成" fontSize=38 stretch=0
        node Receive from=parts/button label="领取" fontSize=42 stretch=0 active=false
        node Gotoadv from=parts/button_amber label="观看" fontSize=42 stretch=0 active=false
        node Received from=parts/received_mark active=false
