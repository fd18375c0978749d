node rock_small from=parts/buried sprite=buried/rock_small radius=48
