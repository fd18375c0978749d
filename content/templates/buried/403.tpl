node bomb from=parts/buried sprite=buried/bomb radius=54
