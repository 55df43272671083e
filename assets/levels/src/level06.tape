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
D  # get 41 22
R
R
R
R
U
R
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
D  # get 46 28
D
D
D
D
D
L
L
L
L
L
L
L
L
L  # get 42 28
L
L
L
L  # get 38 28
L
L
L
L  # get 34 28
L
L
L
L  # get 30 28
L
L
L
L  # get 26 28
L
L
L
L  # get 22 28
L
L
L
L  # get 18 28
L
L
L
L  # get 14 28
L
L
L
L  # get 10 28
L
L
L
