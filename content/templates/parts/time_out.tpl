# What the launch screens show when a server cannot be reached.
param tip ""

node TimeOutScreen stretch=0 active=false
    node Backdrop from=parts/backdrop
    node bg from=parts/panel size=880,900
        node Title from=parts/title title="连接超时"
        node Icon pos=0,200 size=220,220
            Image sprite=icons/no_network
        node TimeOutTip pos=0,10 size=720,140
            Text text=$tip size=42 color=ink
    node Start from=parts/button label="重试" pos=0,-160 size=440,136
    node SendEmail from=parts/button_icon label="联系客服" icon=icons/mail sprite=ui/button_blue outline=blue-dark \
            fontSize=44 pos=0,-305 size=440,120
    node closeBtn from=parts/close anchor=center pos=405,415
