# What the launch screens show when a server cannot be reached. It looks like the common dialog: the same frame at the
# same place, the message in the well, the buttons where the dialog has its own. Without the mail button, put the
# retry button in the middle (pos=0,-64, size=420,136).
param tip ""

node TimeOutScreen stretch=0 active=false
    node Backdrop from=parts/backdrop
    node bg from=parts/notice title="连接超时" text=$tip textName=TimeOutTip pos=0,130
        node Icon anchor=top pos=0,-204 size=120,120
            Image sprite=icons/no_network
        edit TimeOutTip stretch=104,266,104,256
    # Outside the frame, but on the dialog's places: the frame's centre is 0,130 and its half size 450,330.
    node Start from=parts/button label="重试" pos=196,-64 size=350,136
    node SendEmail from=parts/button_icon label="联系客服" icon=icons/mail sprite=ui/button_blue outline=blue-dark \
            fontSize=44 pos=-196,-64 size=350,136
    node closeBtn from=parts/close anchor=center pos=415,425
