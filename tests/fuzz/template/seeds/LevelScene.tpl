# The depth scene. "Layers" slides up as the machine drills down.
node LevelScene stretch=0
    LevelScene
    Canvas sortingOrder=-100
    # Where the shaft ends, behind the machine's body.
    node ShaftEnd pos=0,340
    node Layers anchor=top
        node Terrains
            node Terrain pivot=top active=false
                Image type=simple
                node Seam anchor=top
                    Image sprite=strata/seam
                # Over the items, so that those which the machine has passed sink into the shaft's back wall.
                node Tunnel anchor=top pivot=top
                    ShaftMask above=../../../../ShaftEnd
                    Image type=simple fill=top sortingOrder=310
            LevelTerrain terrainTemplate=Terrain
        node Objects
            Canvas sortingOrder=300
