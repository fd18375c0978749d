node battery from=parts/buried sprite=buried/battery radius=52
