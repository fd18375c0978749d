# Content stays 60 inside its edges, and 110 below the top when it has a title.
node Bg size=920,1100
    Image sprite=ui/panel raycastTarget=true
