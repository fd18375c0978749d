node amethyst from=parts/buried sprite=buried/amethyst radius=58 glints=true
