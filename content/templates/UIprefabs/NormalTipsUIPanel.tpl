# One text on a plate like a tip's. Taps pass through it.
node NormalTipsUIPanel size=900,170
    Image sprite=ui/hud_board
    NormalTipsUIPanel
    node Text stretch=52,30,52,34
        Text size=44 color=ink bold=true lineSpacing=1.15
