# One source for each sound, named by its key, with the music and the click.
node Sounds
    node bg
        AudioSource clip=bg loop=true volume=0.45
    node click
        AudioSource clip=click
    node coin
        AudioSource clip=coin
    node ditty_idle
        AudioSource clip=ditty_idle
    node ditty_hooking
        AudioSource clip=ditty_hooking
    node hook
        AudioSource clip=hook
    node hook_back
        AudioSource clip=hook_back loop=true
    node bomb
        AudioSource clip=bomb
    node get_bad_item
        AudioSource clip=get_bad_item
    node get_good_item
        AudioSource clip=get_good_item
    node drilling_start
        AudioSource clip=drilling_start
    node drilling_loop
        AudioSource clip=drilling_loop loop=true
    node drilling_stop
        AudioSource clip=drilling_stop
    node strong
        AudioSource clip=strong
    node missile_ready
        AudioSource clip=missile_ready
    node missile_fire
        AudioSource clip=missile_fire
    node rocket
        AudioSource clip=rocket
    node mine
        AudioSource clip=mine
