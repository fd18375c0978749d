# The missile, nose up. Its flight scales the root to 150, which the child undoes.
node missile
    Canvas sortingOrder=500
    node Rocket scale=0.00667
        node Trail from=effect/template/missile_trail_effect pos=0,-70
        node Picture
            Image sprite=machine/missile
