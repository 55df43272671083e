D  # go 7 4
D
R
R
R
R
R
R  # R*6
R
R
R
R
R
R  # go 17 4
R
R
R
L  # go 5 11
L
L
L
L
L
L
L
L
L
L
L
L
L
L
D
D
D
D
D
D
D
R
R
R
R  # R*6
R
R
R
R
R
R  # go 15 11
R
R
R
R  # R*4
R
R
R
R  # go 23 11
R
R
R
L  # go 9 18
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
D
D
D
D
D
D
D
R
R
R
R
R
R
R
R  # R*14
R
R
R
R
R
R
R
R
R
R
R
R
R
R  # go 26 18
R
R
R  # R*6
R
R
R
R
R
R  # go 36 18
R
R
R
L  # go 4 25
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
D
D
D
D
D
D
D
R
R
R  # R*4
R
R
R
R  # go 11 25
R
R
R  # R*6
R
R
R
R
R
R  # go 21 25
R
R
R
L  # go 6 32
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
L
D
D
D
D
D
D
D
R
R
R
R
R  # R*4
R
R
R
R  # go 12 32
R
R  # R*2
R
R  # go 18 32
R
R
R
R  # R*7
R
R
R
R
R
R
R  # go 29 32
R
R
R
