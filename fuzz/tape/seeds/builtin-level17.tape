D  # go 26 6
D
D
D
L
L
L
D  # go 21 7
L
L
L
L
L
U  # go 14 6
L
L
L
L
L
L
L
L  # go 8 6
L
L
L
L
L
D  # go 3 7
L
L
L
L
L
U  # go 32 6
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
R
R
R
D  # go 32 14
D
D
D
D
D
D
D
R  # go 33 14
R  # go 36 14
R
R
R  # go 42 14
R
R
R
R
R
R  # go 48 14
R
R
R
R
R
R  # go 52 14
R
R
R
R  # go 56 14
R
R
R
D  # go 27 14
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
U
L
L
L
L
D  # go 27 22
D
D
D
D
D
D
D
L  # go 26 22
L  # go 24 22
L
D  # go 19 23
L
L
L
L
L
L  # go 13 23
L
L
L
L
L
L  # go 7 23
L
L
L
L
L
U  # go 2 22
L
L
L
L
L
D  # go 33 22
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
U
R
R
R
R
R
D  # go 33 30
D
D
D
D
D
D
D
R  # go 34 30
D  # go 37 31
R
R
R
R  # go 43 31
R
R
R
R
R
R  # go 49 31
R
R
R
R
R
R  # go 55 31
R
R
R
R
R
L  # go 20 30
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
U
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
L  # go 10 30
L
L
L
L
L
L
L
L
L
D  # go 30 36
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
R
R
R
R
R
R
R
D
D
D
D
D
