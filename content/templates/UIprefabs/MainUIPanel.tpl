# The main HUD. It keeps to the top and to both sides of the machine, so that all of the ground stays in view. Only its
# buttons take taps; every other tap reaches the machine.
node MainUIPanel stretch=0
    MainUIPanel
    MainRedNotify Hookbadge=bg/HookBtn/hookRedpoint Taskbadge=bg/TaskBtn/taskRedpoint \
        Lotterybadge=bg/DrwaBtn/DrwaRedpoint SuperMinerbadge=bg/SuperMinerBtn/SuperMinerRedpoint \
        redpackNotify=bg/withdraw_Bg/withdrawBtn/notify goldNotify=bg/goldBG/recoveryBtn/notify
    node bg stretch=0
        node withdraw_Bg anchor=top-left pivot=left pos=200,-76 size=396,96
            Image sprite=ui/hud_plate
            node touxiang anchor=left pos=-108,-8 size=144,144
                Image sprite=icons/avatar
                Button
                UIPlayAudio
                node Rim size=160,160
                    Image sprite=ui/ring color=outline
                node Track size=152,152
                    Image sprite=ui/ring color=outline
                node Progress size=154,154
                    Image sprite=ui/ring color=green-light fill=clockwise fillAmount=0
                node Plate anchor=bottom size=150,68 scale=0.75
                    Image sprite=ui/pill
                node LevelText anchor=bottom pos=0,1 size=104,44
                    Text text=1级 font=title size=32 wrap=false outline=3
            node redicon anchor=left pos=34,2 size=100,100
                Image sprite=icons/red_packet
                node redfloat pos=130,-100
            node redvalue stretch=82,14,136,16
                Text text=0 font=title size=44 wrap=false color=gold-light outline=3
            node withdrawBtn from=hud/balance_button sprite=ui/button_red outline=red-dark
        node goldBG anchor=top-right pivot=right pos=-22,-76 size=424,96
            Image sprite=ui/hud_plate
            node icon anchor=left pos=34,2 size=100,100
                Image sprite=icons/coin
                node goldfloat pos=100,-100
            node goldtext stretch=88,14,136,16
                Text text=0 font=title size=44 wrap=false color=gold-light outline=3
            node recoveryBtn from=hud/balance_button label=回收

        node settingBtn anchor=top-left pos=92,-248 size=108,108
            Image sprite=ui/hud_button
            Button
            UIPlayAudio
            node Icon pos=0,3 size=76,76
                Image sprite=icons/settings
        node depthBg anchor=top pos=0,-186 size=300,96
            Image sprite=ui/plank
            node Icon anchor=left pos=58,2 size=68,68
                Image sprite=icons/depth
            node depthValue stretch=92,14,36,18
                Text font=title size=44 wrap=false color=cream-light outline=3
        node itemCD anchor=top-left pivot=top-left pos=154,-150 size=164,140
            GridLayout cell=164,68 spacing=0,2 columns=1
            node item active=false
                Image sprite=ui/pill
                node itemcd_icon anchor=left pos=32,2 size=56,56
                    Image preserveAspect=true
                node itemcd_txt stretch=60,8,14,8
                    Text font=title size=34 wrap=false outline=3

        # The columns are placed from the top, so that a taller screen adds its room below them. The two that the server
        # may switch off come last, so that they leave no gap.
        node TaskBtn from=hud/page_button label=每日任务 icon=icons/tasks dotName=taskRedpoint anchor=top-left pos=92,-405
        node HookBtn from=hud/page_button label=派遣 icon=icons/dispatch dotName=hookRedpoint anchor=top-left pos=92,-565
        node DrwaBtn from=hud/page_button label=抽奖 icon=icons/lottery dotName=DrwaRedpoint anchor=top-left pos=92,-725
        node SuperMinerBtn from=hud/page_button label=超级矿工 icon=icons/super_miner dotName=SuperMinerRedpoint \
            anchor=top-left pos=92,-885

        node targetView from=hud/level_target anchor=top-right pivot=top-right pos=-12,-150
        node ItemList anchor=top-right pos=-92,-725 size=144,464
            node huojiandan from=hud/prop_button label=火箭弹 icon=icons/missile pos=0,160 \
                adMarkName=img1 perVideoName=DaodanAddNumTxt countName=num1 useName=UseBtn1
            node yaoshui from=hud/prop_button label=大力药水 icon=icons/potion \
                adMarkName=img2 perVideoName=YaoshuiAddNumTxt countName=num2 useName=UseBtn2 \
                coverName=MedicineCD timeName=MedicineCDText
            node zhinadana from=hud/prop_button label=指哪打哪 icon=icons/aim pos=0,-160 \
                adMarkName=img3 perVideoName=ZhinaAddNumTxt countName=num3 useName=UseBtn3 \
                coverName=LockPosCD timeName=LockPosCDText
