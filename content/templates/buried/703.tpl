node beetle from=parts/buried_walker skeleton=beetle sprite=buried/beetle radius=50 speed=70
