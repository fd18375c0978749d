node fossil from=parts/buried sprite=buried/fossil radius=60
