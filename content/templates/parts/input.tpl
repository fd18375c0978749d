# One line to type in.
param hint ""

node InputField size=640,104
    Image sprite=ui/inset
    InputField label=Area/Text caret=Area/Caret placeholder=Area/Placeholder
    node Area stretch=28,12,28,12
        Mask
        node Placeholder stretch=0
            Text text=$hint size=38 align=left wrap=false color=ink-soft/0.7
        node Text anchor=left pivot=left size=0,60
            Text size=38 color=ink
        node Caret anchor=left pivot=left size=4,48
            Image color=ink
