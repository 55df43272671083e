D  # get 9 8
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
D  # get 7 11
D
D
L
L
D  # get 9 15
R
D
D
D
R
U  # get 11 13
U
R
R
D  # get 14 15
R
R
D
R
D  # get 11 23
D
D
D
D
D
D
D
L
L
L
D  # get 9 29
D
D
D
D
D
L
L
L  # get 7 29
L
D  # get 4 32
D
D
L
L
L
U  # get 19 29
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
D  # get 21 37
D
R
D
D
D
D
D
D
R
D  # get 33 37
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
R  # get 41 36
R
R
R
R
U
R
R
R
U  # get 43 32
U
U
U
R
R
U  # get 45 30
U
R
R
U  # get 44 19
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
L
U  # get 48 18
R
R
R
R
D  # get 49 22
D
D
D
R
U  # get 51 15
U
U
U
U
U
U
R
R
U  # get 51 12
U
U
D  # get 53 13
R
R
U  # get 50 7
U
U
U
U
U
L
L
L
U  # get 48 6
L
L
U  # get 35 5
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
D  # get 35 24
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
R  # get 55 36
D
D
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
R
R
R
R
R
R
R
