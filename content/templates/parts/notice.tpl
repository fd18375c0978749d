# The frame of a short notice: the common dialog and the launch screens' time-out view. Its message lies in a sunken
# well under the title; the buttons, two side by side or one in the middle, stand 136 above its bottom edge.
param title ""
param text ""
param textName MainText

node Bg from=parts/panel size=900,660
    node Title from=parts/title title=$title
    node Well stretch=64,110,64,230
        Image sprite=ui/inset
    node $textName stretch=104,136,104,256
        Text text=$text size=46 color=ink
