# It shows the launcher scene's own scenery.
node LoadingUIPanel stretch=0
    LoadingUIPanel
    node wechatBtn from=parts/button_icon label="微信登录" icon=icons/login sprite=ui/button_green outline=green-dark \
            fontSize=62 pos=0,-600 size=560,160
        edit Icon pos=100,7 size=96,96
    node Slider from=parts/progress fill=ui/bar_fill_gold label=0% textName=progress pos=0,-620 size=800,52 active=false
    node ServerConfig pos=0,-535 size=800,70 active=false
        Text text="正在连接矿场…" font=title size=46 outline=4
    node TimeOutScreen from=parts/time_out tip="登录失败\n请检查网络后重试"
