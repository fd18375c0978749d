# An item in its frame, with its count.
param icon icons/coin
param count ""
param iconName Icon
param textName Text

node Slot size=150,150
    Image sprite=ui/slot
    node $iconName stretch=18
        Image sprite=$icon preserveAspect=true
    node $textName anchor=0,0,1,0 pos=0,32 size=-28,44
        Text text=$count font=title size=36 align=right wrap=false outline=4
