~16  # wait 20
D  # get 5 22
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
R
R
R
D
D  # get 8 22
R
R
U
R
R  # get 11 22
R
R
D  # get 15 22
R
R
R
R
U
R  # get 17 22
R
D  # get 20 22
R
R
U
R
R  # get 21 22
R  # get 23 22
R
R  # get 24 22
R  # get 25 22
R  # get 26 22
R  # get 27 22
D  # get 29 22
R
R
U
R  # get 30 22
R  # get 31 22
R  # get 32 22
R  # get 33 22
D  # get 36 22
R
R
R
U
D  # get 37 28
D
D
D
D
D
R
L  # get 34 28
L
L
L  # get 31 28
L
L
L  # get 28 28
L
L
L  # get 25 28
L
L
L  # get 22 28
L
L
L  # get 19 28
L
L
L  # get 16 28
L
L
L  # get 13 28
L
L
L  # get 10 28
L
L
D  # get 10 38
D
D
D
D
D
D
D
D
D
L  # get 5 38
U
L
L
L
L
D
U  # get 15 38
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
R
U  # get 20 38
R
R
D
R
R
R
U  # get 25 38
R
R
D
R
R
R
U  # get 30 38
R
R
D
R
R
R
U  # get 35 38
R
R
D
R
R
R
U  # get 40 38
R
R
D
R
R
R
U  # get 45 38
R
R
D
R
R
R
U  # get 50 38
R
R
D
R
R
R
U  # get 55 38
R
R
D
R
R
R
U  # get 52 28
U
U
U
U
U
U
U
U
U
L
L
L
L  # get 49 28
L
L
L  # get 46 28
L
L
L  # get 43 28
L
L
L  # get 40 28
L
L
R  # get 41 22
U
U
U
U
U
U
R  # get 42 22
R  # get 44 22
R
R  # get 46 22
R
D  # get 48 22
R
R
U
D  # get 50 22
R
R
U
R  # get 51 22
R  # get 53 22
R
R  # get 54 22
