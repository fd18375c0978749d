node UpdateUIPanel stretch=0
    UpdateUIPanel
    node Image from=parts/backdrop
        node BG
            CanvasGroup
            UIAnimShakeAction
            node BG from=parts/panel size=900,1000
                node Ribbon anchor=top pos=0,-18 size=620,156
                    Image sprite=ui/title
                node Text anchor=top pos=0,-5 size=400,82
                    Text font=title size=64 wrap=false outline=5 outlineColor=red-dark shadow=3
                node Icon anchor=top pos=0,-225 size=200,200
                    Image sprite=icons/update
                node Well anchor=top pivot=top pos=0,-350 size=760,360
                    Image sprite=ui/inset
                node explain anchor=top pivot=top pos=0,-378 size=690,304
                    Text size=40 color=ink
                node cancel from=parts/button_grey label="以后再说" anchor=bottom pos=-195,160 size=360,136
                node sure from=parts/button label="立即更新" anchor=bottom pos=195,160 size=360,136
                node force from=parts/button label="立即更新" anchor=bottom pos=0,160 size=460,136 active=false
    node TimeOutScreen from=parts/time_out tip="无法连接到服务器\n请检查网络后重试"
        # This screen's mail button has no action.
        edit SendEmail active=false
        edit Start pos=0,-64 size=420,136
