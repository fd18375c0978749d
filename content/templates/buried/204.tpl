node skull from=parts/buried sprite=buried/skull radius=64
