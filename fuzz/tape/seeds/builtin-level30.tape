D  # go 8 4
D
R
R
R
R
R
R
D  # get 9 9
D
D
D
D
R
D  # get 8 11
D
L
L  # get 7 12
~20
R  # get 13 8
U
U
U
R
R
R
R
R
U  # get 13 4
U
U
U
D  # get 17 3
R
R
R
R
U
U
R  # get 20 3
R
R
D  # get 18 9
D
L
D
D
D
D
L
R  # get 23 12
D
R
D
D
R
R
R
D  # get 22 16
D
D
D
L
D  # get 19 16
L
L
U
L
U  # get 14 14
U
L
L
L
L
L
D  # get 12 16
L
L
D
U  # get 9 13
U
U
L
L
L
D  # get 5 16
L
L
D
L
L
D
U  # get 7 14
U
R
R
L  # get 4 28
D
L
L
L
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
R
D  # get 5 36
D
D
D
D
D
D
D
R
U  # get 11 35
R
R
R
R
R
R
U  # get 13 28
U
U
U
U
U
U
R
R
R  # get 22 28
R
R
R
R
R
R
R
R
L  # go 4 18
L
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
L
L
L
L
U
L
L
U
U
U
U
U
U
R
R
D  # go 4 19
bD  # bD
U  # U
~28  # wait 60
D  # get 23 36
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
L  # get 20 36
L
L
R  # get 27 36
R
R
R
R
R
R
U  # go 22 5
U
U
L
L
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
L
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
U
U
R
R
R
R  # go 23 5
R  # go 24 5
R  # R
L  # L
~4  # wait 20
R  # go 30 10
R
D
D
D
D
D
R
R
R
R
U  # go 44 3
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
D  # go 44 4
bD  # timed 80 bD U U
U
U
~54
D  # go 55 21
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
D  # go 55 22
D  # go 55 23
~15  # timed 150 eL U
eL
U
~9
U  # get 56 16
U
U
U
U
U
R
D  # get 50 19
D
D
L
L
L
L
L
L
L  # get 41 19
L
L
L
L
L
L
L
L
D  # get 35 20
L
L
L
L
L
L
U  # get 32 16
U
U
U
L
L
L
U  # get 31 4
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
L
D  # get 34 34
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
