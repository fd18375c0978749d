node SettingsUIPanel from=parts/popup viewName=SettingsView title="设置" frameSize=920,1040 framePos=0,200
    SettingsUIPanel
    edit SettingsView/Bg
        node MusicRow from=settings/switch_label icon=icons/music label="音乐" pos=0,-190
        node yinyue anchor=top pos=270,-186 size=180,100
            Image sprite=ui/toggle_on
            Button
            UIPlayAudio
        node SoundRow from=settings/switch_label icon=icons/sound label="音效" pos=0,-338
        node shengyin anchor=top pos=270,-334 size=180,100
            Image sprite=ui/toggle_on
            Button
            UIPlayAudio
        node VibrationRow from=settings/switch_label icon=icons/vibration label="震动" pos=0,-486
        node zhendong anchor=top pos=270,-482 size=180,100
            Image sprite=ui/toggle_on
            Button
            UIPlayAudio
        node yonghuxieyi from=parts/button_blue label="用户协议" fontSize=46 anchor=bottom pos=-200,350
        node yinsizhengce from=parts/button_blue label="隐私政策" fontSize=46 anchor=bottom pos=200,350
        node fankui from=parts/button label="意见反馈" fontSize=46 anchor=bottom pos=-200,180
        node deleteBtn from=parts/button_red label="删除用户" fontSize=46 anchor=bottom pos=200,180
    edit SettingsView from=settings/tester
