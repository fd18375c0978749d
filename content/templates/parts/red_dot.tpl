# Calls attention to the button on whose upper right corner it sits.
node RedDot anchor=top-right pos=-22,-22 size=52,52
    Image sprite=ui/red_dot
