# A row of SuperminerUIPanel. The code shows one child of "Button".
node SuperminerItem size=840,176
    Image sprite=ui/card
    SuperminerItem
    node Info stretch=0
        node Title pivot=left pos=-388,34 size=370,56
            Text size=36 color=ink bold=true align=left wrap=false
        node Progress from=parts/progress textName=Progressnumber pos=-222,-28 size=336,52
    node Reward pos=76,2 size=230,140
        node Glow pos=0,22 size=140,140
            Image sprite=ui/glow
        node Icon pos=0,22 size=92,92
            Image sprite=icons/training_points preserveAspect=true
        node RewardText pos=0,-42 size=230,44
            Text size=32 color=ink bold=true wrap=false
    node Button pos=300,2 size=196,112
        node Goto from=parts/button_blue label="前往" fontSize=44 stretch=0
        node Receive from=parts/button label="领取" fontSize=44 stretch=0 active=false
        node Gotoadv from=parts/button_amber label="观看" fontSize=42 stretch=0 active=false
            edit Text stretch=78,12,20,28
            node Image anchor=left pos=52,7 size=56,56
                Image sprite=icons/video preserveAspect=true
        node Received from=parts/received_mark active=false
