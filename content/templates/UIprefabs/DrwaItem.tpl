# One prize on the lottery's board.
node DrwaItem size=256,232
    Image sprite=lottery/cell
    DrwaItem
    node Glow pos=0,28 size=200,200
        Image sprite=ui/glow color=white/0.7
    node DrwaIcon pos=0,30 size=144,144
        Image sprite=icons/gift preserveAspect=true
    node DrwaValve pos=0,-66 size=228,52
        Text size=36 color=red-dark bold=true wrap=false
    node WithdrawalImage anchor=top-right pos=-60,-20 size=136,60
        Image sprite=ui/badge
        node Text stretch=12,4,12,8
            Text text=可提现 size=32 bold=true wrap=false
