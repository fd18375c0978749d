# A scene's canvas. Screens open under it at sorting orders from 0 to some 11000, and the hints lie above them all.
node Canvas tag=GuiCanvas stretch=0
    Canvas
    CanvasScaler
    node commonhint stretch=0
        Canvas sortingOrder=20000
        node animations stretch=0
        node floatingtext stretch=0
        node dialogs stretch=0
        node tips stretch=0
