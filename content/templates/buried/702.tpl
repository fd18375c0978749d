node mole_gem from=parts/buried_walker skeleton=mole_gem sprite=buried/mole_gem radius=56 speed=150
