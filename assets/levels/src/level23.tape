D  # go 30 5
D
D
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
bD  # bD
U  # U
D  # go 30 8
D
D
D
bD  # bD
U  # U
D  # get 26 10
D
D
L
L
L
L
L  # get 22 10
L
L
L
L  # get 18 10
L
L
L
L  # get 14 10
L
L
L
R  # get 26 13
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
L
L
L
L  # get 22 13
L
L
L
L  # get 18 13
L
L
L
R  # get 34 13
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
R  # get 38 13
R
R
R
R  # get 42 13
R
R
R
R  # get 45 30
R
R
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
L  # get 15 30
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
U  # get 36 10
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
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
U
U
R
R
R
R
R
D
R
R
R  # get 40 10
R
R
R
R  # get 44 10
R
R
R
R  # get 48 33
R
R
R
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
D
L  # get 30 33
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
L  # get 12 33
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
U  # go 33 10
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
U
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
L  # go 30 11
L
D
L
bD  # bD
U  # U
D  # get 30 20
D
D
D
D
D
D
D
D
D
D  # get 29 27
D
D
D
D
D
D
L
L  # get 26 27
L
L
L  # get 23 27
L
L
L  # get 20 27
L
L
R  # get 32 27
U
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
R
R
R  # get 35 27
R
R
R  # get 38 27
R
R
R  # get 41 27
R
R
