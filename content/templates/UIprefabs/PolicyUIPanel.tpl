node PolicyUIPanel stretch=0
    PolicyUIPanel
    node Backdrop from=parts/backdrop
        UIAnimFadeAction
    node BG from=parts/panel size=920,1160
        CanvasGroup
        UIAnimShakeAction
        node Title from=parts/title title="温馨提示"
        node Icon anchor=top pos=0,-210 size=180,180
            Image sprite=icons/privacy
        node Well anchor=top pivot=top pos=0,-320 size=780,420
            Image sprite=ui/inset
            node Text stretch=36,26,36,26
                Text size=38 color=ink align=left \
                    text="欢迎来到 Quorvane！\n为了保存进度、发放奖励和办理提现，我们会使用你的设备标识和微信登录信息。\n开始之前，请阅读并同意隐私政策。"
        node policyBtn anchor=bottom pos=0,345 size=520,100
            Button
            UIPlayAudio
            Text text="查看《隐私政策》" size=40 bold=true color=blue-dark
        node exitBtn from=parts/button_grey label="不同意" anchor=bottom pos=-205,170 size=350,136
        node agreeBtn from=parts/button label="同意" anchor=bottom pos=195,170 size=370,136
