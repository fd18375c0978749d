node chest from=parts/buried sprite=buried/chest radius=84 glints=true
