# Stands where the button of a reward was, once that is received.
node Received size=190,100
    node Tick anchor=left pos=34,0 size=64,64
        Image sprite=icons/done
    node Text stretch=68,0,0,0
        Text text="已领取" font=title size=38 color=green-dark wrap=false
