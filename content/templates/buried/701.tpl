node mole from=parts/buried_walker skeleton=mole sprite=buried/mole radius=54 speed=110
