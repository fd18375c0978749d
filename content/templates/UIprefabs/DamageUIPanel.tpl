# The repair of a machine that has no energy left. It stands above the native ad.
node DamageUIPanel from=parts/popup viewName=DamageView title="机体受损" frameSize=880,1040 framePos=0,250
    DamageUIPanel
    edit DamageView/Bg
        node Well anchor=top pos=0,-385 size=740,520
            Image sprite=ui/inset
            node Machine pos=0,-170 scale=0.8
                SkeletonGraphic skeleton=machine skin=broken animation=idle
            node Wrench pos=280,-170 size=140,140
                Image sprite=icons/wrench
        node Message anchor=bottom pos=0,300 size=740,140
            Text text="电量耗尽，挖不动啦！\n修复后<color=green-dark>电量全满</color>，继续挖矿" size=42 color=ink
        node ShowAdButton from=parts/button_video label="立即修复" anchor=bottom pos=0,145
