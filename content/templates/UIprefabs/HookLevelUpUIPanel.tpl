# The notice of dispatch areas that have risen in level, with a row for every area. It stands clear of the native ad,
# and its top, title and close button lie over those of the dispatch screen beneath it.
node HookLevelUpUIPanel from=parts/popup viewName=LevelupView title=矿区升级 frameSize=1020,1110 framePos=0,301
    HookLevelUpUIPanel
    edit LevelupView/Bg
        node "Scroll View" anchor=top pivot=top pos=0,-120 size=880,750
            Image sprite=ui/inset
            node Viewport stretch=10
                Mask
                node Rays from=parts/rays size=1100,1100
                node Content stretch=0
                    GridLayout cell=780,168 spacing=0,10 columns=1 align=0.5,0.5
                    node Row1 from=dispatch/level_up_row
                    node Row2 from=dispatch/level_up_row
                    node Row3 from=dispatch/level_up_row
                    node Row4 from=dispatch/level_up_row
        node OkButton from=parts/button label=太好了 anchor=bottom pos=0,146
