# On a panel's upper right corner.
node CloseButton anchor=top-right pos=-35,-35 size=112,112
    Image sprite=ui/close
    Button
    UIPlayAudio
