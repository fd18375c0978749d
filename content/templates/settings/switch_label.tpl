# The row on which a switch of the settings screen lies.
param icon icons/sound
param label ""

node Row anchor=top size=780,136
    Image sprite=ui/card
    node Icon anchor=left pos=84,4 size=96,96
        Image sprite=$icon
    node Text anchor=left pivot=left pos=160,4 size=320,80
        Text text=$label font=title size=52 color=ink align=left
