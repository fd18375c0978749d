# The daily tasks. The frame ends above the banner ad.
node TaskUIPanel from=parts/popup viewName=TaskView title="每日任务" frameSize=1000,1560 framePos=0,30
    TaskUIPanel
    edit TaskView/Bg
        node CompleteAll anchor=top pivot=top pos=0,-112 size=880,330
            Image sprite=ui/banner_red
            node Glow pos=-296,34 size=290,290
                Image sprite=ui/glow
            node Chest pos=-296,40 size=196,196
                Image sprite=icons/chest_open
            node Caption pivot=left pos=-170,100 size=570,60
                Text text="完成任务，开启今日宝箱" font=title size=46 color=gold-light align=left wrap=false outline=4 \
                    outlineColor=red-dark
            node Reward_1 from=parts/task_reward pos=-112,4
            node Reward_2 from=parts/task_reward iconName=Icon_2 textName=amount_2 isSecond=true orColor=gold-light \
                    pos=38,4
            node Progress pos=0,-96 size=780,52
                node Slider from=parts/progress fill=ui/bar_fill_gold stretch=0
                node Text stretch=20,2,20,2
                    Text font=title size=34 wrap=false outline=3
            node Button pos=272,2 size=240,116
                node CheckButton from=parts/button_amber label="查看" fontSize=48 stretch=0 active=false
                node ReceiveButton from=parts/button label="领取" fontSize=48 stretch=0 active=false
                node ReceivedButton from=parts/button_grey label="已领取" fontSize=46 stretch=0 active=false
        node "Scroll View" from=parts/scroll stretch=60,456,60,122
            edit Viewport/Content
                GridLayout cell=840,176 spacing=0,8 columns=1 padding=10
                ContentSizeFitter height=true
        node Note anchor=bottom pos=0,90 size=800,44
            Text text="任务每天刷新，记得及时领取奖励" size=32 color=ink-soft
