# A switch.
node Toggle size=180,100
    Toggle on=On off=Off
    node Off stretch=0
        Image sprite=ui/toggle_off
    node On stretch=0
        Image sprite=ui/toggle_on
