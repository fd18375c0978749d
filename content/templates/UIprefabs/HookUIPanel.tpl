# The dispatch screen. It stands clear of the banner ad.
node HookUIPanel from=parts/popup viewName=HookView title=矿工派遣 frameSize=1020,1620 framePos=0,46
    HookUIPanel
    edit HookView/Bg
        node DepthSign anchor=top pos=0,-144 size=520,92
            Image sprite=ui/plank
        node Depth anchor=top pos=0,-141 size=430,60
            Text font=title size=44 color=cream-light outline=4 wrap=false
        node Areas anchor=top pivot=top pos=0,-202 size=900,1348
            LineLayout vertical=true spacing=12
            node Area1 from=dispatch/area type=goldsmelt picture=dispatch/area_1
            node Area2 from=dispatch/area type=diamondincise picture=dispatch/area_2
            node Area3 from=dispatch/area type=historyclear picture=dispatch/area_3
            node Area4 from=dispatch/area type=areaprobe picture=dispatch/area_4
