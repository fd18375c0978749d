node sack from=parts/buried sprite=buried/sack radius=60
