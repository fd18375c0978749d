# One reward on the common reward screen.
node CongratulationsItem size=236,320
    CongratulationsItem
    node Icon pos=0,40 size=220,220
        Image sprite=icons/gift preserveAspect=true
    node Text pos=0,-112 size=228,90
        Text font=title size=72 color=gold-light wrap=false outline=6 outlineColor=red-dark shadow=4
