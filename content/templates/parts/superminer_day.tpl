# The tab of one day of SuperminerUIPanel. The code shows one of its three looks.
param label ""

node Day size=120,112
    Button
    UIPlayAudio
    SuperMinerDayBtnView
    node LockButton stretch=0
        Image sprite=ui/tab_off color=#b4b4b4
        node Text pos=0,-20 size=112,44
            Text text=$label font=title size=32 color=steel-light wrap=false outline=3 outlineColor=wood-dark
        node Lock pos=0,30 size=56,56
            Image sprite=icons/lock
    node UnselectButton stretch=0 active=false
        Image sprite=ui/tab_off
        node Text pos=0,-5 size=112,50
            Text text=$label font=title size=34 color=cream wrap=false outline=3 outlineColor=wood-dark
    node SelectButton stretch=0,-12,0,0 active=false
        Image sprite=ui/tab_on
        node Text size=112,50
            Text text=$label font=title size=36 wrap=false outline=4 outlineColor=amber-dark
    node Redpoint from=parts/red_dot pos=-16,-10 size=44,44 active=false
