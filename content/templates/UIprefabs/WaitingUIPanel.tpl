node WaitingUIPanel stretch=0
    WaitingUIPanel
    node Backdrop from=parts/backdrop color=shade/0.6
    node Board size=420,380
        Image sprite=ui/hud_board
        node Spinner pos=0,48 size=168,168
            Image sprite=ui/spinner
            RotateZAction Speed=1
        node Text pos=0,-104 size=340,70
            Text text="请稍候…" font=title size=52 color=ink
