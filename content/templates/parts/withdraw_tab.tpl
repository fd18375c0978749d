# A tab of the withdrawal screen, which colours its label.
param label ""
param textName Text
param icon icons/coin
node Tab size=434,116
    Toggle on=On off=Off sinks=false
    node Off stretch=0
        Image sprite=ui/card
    node On stretch=0
        Image sprite=ui/button_red
    node Icon anchor=left pos=104,6 size=76,76
        Image sprite=$icon
    node $textName stretch=150,10,30,22
        Text text=$label font=title size=50 align=left wrap=false
