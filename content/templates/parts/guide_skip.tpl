# The bobbing mark by which the guide says "tap to go on".
node skip size=64,56 active=false
    node mark
        Image sprite=ui/more
        UIAnimMoveAction offecty=12 time=0.35
