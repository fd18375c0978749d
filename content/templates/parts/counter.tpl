# A balance, such as the coins or the red packets: an icon on a dark plate with a number.
param icon icons/coin
param value 0
param textName Text

node Counter size=320,96
    Image sprite=ui/hud_plate
    node Icon anchor=left pos=40,2 size=110,110
        Image sprite=$icon preserveAspect=true
    node $textName stretch=100,14,28,16
        Text text=$value font=title size=46 wrap=false color=gold-light outline=3
