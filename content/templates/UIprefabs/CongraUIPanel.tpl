# The common reward screen. All of it stands above the native ad. It has no close button: every way out grants.
node CongraUIPanel stretch=0
    CongraUIPanel
    node Backdrop from=parts/popup_backdrop
    node CongratulationView from=parts/popup_view
        node Rays from=parts/rays pos=0,400
        node Confetti pos=0,740
            ParticleSystem sprites=fx/confetti burst=70 lifetime=1.4,2.2 speed=500,1900 direction=90 spread=170 \
                gravity=1100 drag=2.2 size=20,34 angle=0,360 spin=-540,540 colors=red;gold;green;blue;purple;pink \
                colorOverLife=0:white;0.7:white;1:white/0
        node Bg from=parts/panel size=880,760 pos=0,355
            node Title from=parts/title title="恭喜获得"
            node Well from=parts/prize_well pos=0,-320
            node Rewards anchor=top pos=0,-320 size=740,400
                GridLayout cell=236,320 spacing=4,0 rows=1 align=0.5,0.5
            node Glints from=parts/glints anchor=top pos=0,-300
            node Button anchor=bottom pos=0,140 size=760,136
                LineLayout spacing=28 align=0.5,0.5
                node ConfirmButton from=parts/button label="领取" size=350,136
                node UseButton from=parts/button_amber label="立即使用" size=350,136 active=false
        node WithDrawal pos=0,-182 size=860,296
            LineLayout vertical=true spacing=8 align=0.5,1
            node Gold from=parts/withdraw_shortcut titleName=GoldTitle numName=Goldnum buttonName=GoldButton \
                    textName=GoldBtnText dotName=Goldpoint
            node Red from=parts/withdraw_shortcut icon=icons/red_packet titleName=RedTitle numName=Rednum \
                    buttonName=RedButton textName=RedBtnText dotName=Redpoint
