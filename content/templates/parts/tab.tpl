# One of the tabs under a ToggleGroup. It stands on the top edge of an inset, overlapping it by 6.
param label ""

node Tab size=300,112 pivot=bottom
    Toggle on=On off=Off sinks=false
    node Off stretch=0
        Image sprite=ui/tab_off
        node Text stretch=20,26,20,12
            Text text=$label font=title size=44 wrap=false color=cream outline=4 outlineColor=wood-dark
    node On stretch=0
        Image sprite=ui/tab_on
        node Text stretch=20,16,20,12
            Text text=$label font=title size=48 wrap=false outline=4 outlineColor=amber-dark
