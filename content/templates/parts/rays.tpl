# Rays that turn behind a pop-up's frame.
node Rays size=1900,1900
    Image sprite=ui/rays color=white/0.75
    RotateZAction Speed=24 AutoRun=true
