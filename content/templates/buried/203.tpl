node bone from=parts/buried sprite=buried/bone radius=46
