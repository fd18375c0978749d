# One text on a dark plate. Taps pass through it.
node NormalTipsUIPanel size=900,170
    Image sprite=ui/pill
    NormalTipsUIPanel
    node Text stretch=40,16,40,16
        Text size=44
