node diamond from=parts/buried sprite=buried/diamond radius=44 glints=true
