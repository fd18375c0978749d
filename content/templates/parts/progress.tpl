# A progress bar. Keep its height.
param fill ui/bar_fill_green
param label ""
param textName Text

node Slider size=480,52
    Image sprite=ui/bar_track
    Slider fill="Fill Area/Fill" minFill=40
    node "Fill Area" stretch=6
        node Fill stretch=0
            Image sprite=$fill
    node $textName stretch=12,0,12,0
        Text text=$label font=title size=38 wrap=false outline=4 outlineColor=outline
