# A balance of the withdrawal screen, with room for the record button at its right.
param label ""
param textName Text
param icon icons/coin_pile
node TitleImage anchor=top pivot=top size=880,200
    Image sprite=ui/banner_red
    node Icon anchor=left pos=106,4 size=140,140
        Image sprite=$icon
    node Label anchor=left pivot=left pos=194,42 size=480,48
        Text text=$label size=36 align=left wrap=false color=cream-light
    node $textName anchor=left pivot=left pos=190,-20 size=490,80
        Text font=title size=60 align=left wrap=false color=gold-light outline=4 outlineColor=red-dark
