# A tip. Its plate is opaque, because tips that come in a burst overlap.
node Tips size=920,136
    Image sprite=ui/hud_board
    node Text stretch=52,26,52,30
        Text size=44 color=ink bold=true lineSpacing=1.15
