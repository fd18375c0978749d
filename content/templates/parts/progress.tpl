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
    node $textName stretch=20,2,20,2
        Text text=$label font=title size=32 wrap=false outline=3
