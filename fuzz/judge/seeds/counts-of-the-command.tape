R  # tarnholt-replay --lives 1 --bombs 0 levels/level1.bmp levels/level1.tape
R
~3
eR
R
R
R
