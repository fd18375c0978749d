# The ribbon on a panel's top edge. Keep its height; it may be 520 to 760 wide.
param title ""
param textName Text

node Title anchor=top pos=0,-18 size=620,156
    Image sprite=ui/title
    node $textName stretch=110,24,110,50
        Text text=$title font=title size=64 wrap=false outline=5 outlineColor=red-dark shadow=3
