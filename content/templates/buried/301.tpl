node ruby from=parts/buried sprite=buried/ruby radius=42 glints=true
