node Toggle size=100,100
    Toggle on=Checkmark
    node Background size=72,72
        Image sprite=ui/checkbox
    node Checkmark pos=6,6 size=84,76
        Image sprite=ui/check
