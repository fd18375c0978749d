node keg from=parts/buried sprite=buried/keg radius=64
