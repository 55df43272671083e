~27  # wait 80
D  # get 11 29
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
R
R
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
U  # get 11 14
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
U  # get 12 13
R
U  # get 10 11
U
L
L
U  # get 13 7
U
U
R
R
U
R
U  # get 14 3
U
U
R
U
D  # get 18 4
R
R
R
R
D  # get 20 9
D
D
D
D
R
R
U  # get 21 8
R
D  # get 23 13
D
D
D
D
R
R
D  # get 23 15
D
D  # get 23 16
L  # get 22 16
U  # get 25 10
R
U
U
U
U
U
R
R
U  # get 25 9
D  # get 28 13
R
D
D
D
D
D
R
R
R
U
~3
L  # get 28 14
R  # get 34 13
R
R
U
R
R
R
R  # get 40 13
R
R
R
R
R
U  # get 42 13
R
R
D
R  # get 43 13
D  # get 41 15
D
L
L
D  # get 43 18
D
D
R
R
U  # get 45 16
U
R
R
R  # get 51 16
R
R
R
R
R
U  # get 51 15
U  # get 51 9
U
U
L
U
U
U
R
L  # get 49 7
U
U
L
U  # get 49 6
L  # get 46 6
L
L
U  # get 47 3
U
U
R
L  # get 44 3
L
L
L  # get 43 3
D  # get 43 4
D  # get 37 4
L
L
L
U
L
L
L
D  # get 36 5
L
L  # get 34 5
L
U  # get 34 4
D  # get 37 8
D
D
D
R
R
R
D  # get 31 37
L
D
D
D
D
D
D
D
L
D
D
D
D
D
D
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
D
D
D
D
L
L
L
L
L
L  # get 30 37
U  # get 6 17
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
U
U
U
U
U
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
U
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
U
