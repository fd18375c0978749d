node toolbox from=parts/buried sprite=buried/toolbox radius=62
