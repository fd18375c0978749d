node gold_medium from=parts/buried sprite=buried/gold_medium radius=60
