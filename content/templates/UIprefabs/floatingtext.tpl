# What was gained or lost: a name, an icon and a value in a row, centred on the spot. The hint colours the outlines.
node floatingtext size=600,80
    LineLayout spacing=8 align=0.5
    node achText size=0,80
        Text font=title size=50 wrap=false outline=5 shadow=2
        ContentSizeFitter width=true
    node achIcon size=76,76
        Image sprite=icons/coin preserveAspect=true
    node achValve size=0,80
        Text font=title size=60 wrap=false color=gold-light outline=5 shadow=2
        ContentSizeFitter width=true
