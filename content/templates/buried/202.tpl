node rock_large from=parts/buried sprite=buried/rock_large radius=92
