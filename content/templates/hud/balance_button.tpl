# The small button at the end of a balance. It takes taps a little beyond its picture.
param label 提现
param sprite ui/button_green
param outline green-dark

node BalanceButton anchor=right pos=-62,0 size=136,110
    Button
    UIPlayAudio
    node Face size=194,124 scale=0.7 pos=0,-2
        Image sprite=$sprite
    node Text stretch=14,24,14,34
        Text text=$label font=title size=38 wrap=false outline=3 outlineColor=$outline
    node notify from=parts/red_dot pos=-12,-18 size=44,44 active=false
