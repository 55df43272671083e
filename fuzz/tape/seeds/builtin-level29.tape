D  # go 4 4
D
R
R
D  # go 30 8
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
R
R
R
D  # go 30 10
D
~3  # timed 80 bD U U
bD
U
U
~90
L  # go 20 8
L
L
L
L
L
L
L
L
L
D  # go 20 10
D
~5  # timed 80 bD U U
bD
U
U
~90
R  # go 30 8
R
R
R
R
R
R
R
R
R
D  # go 30 10
D
bD  # bD
U  # U
D  # go 30 12
D
D
~77  # timed 120 bD
bD

D  # get 28 18
D
D
D
D
D
L
L
L  # get 24 18
L
L
L
L  # get 20 18
L
L
L
D  # get 20 22
D
D
D
D  # get 20 25
D
D
R  # get 24 25
R
R
R
U  # get 24 22
U
U
R  # get 28 22
R
R
R
D  # get 28 25
D
D
R  # get 32 25
R
R
R
U  # get 32 22
U
U
U  # get 32 18
U
U
U
R  # get 36 18
R
R
R
D  # get 36 22
D
D
D
D  # get 36 25
D
D
R  # get 40 25
R
R
R
U  # get 40 22
U
U
U  # get 40 18
U
U
U
U  # get 33 4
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
D  # get 39 7
D
D
R
R
R
R
R
R
R  # get 48 7
R
R
R
R
R
R
R
R
R  # get 56 7
R
R
R
R
R
R
R
U  # get 54 4
U
U
L
L
D  # get 51 20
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
L
L
L
D  # get 47 35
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
L
L
L
L
D  # get 30 37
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
U  # get 26 35
U
L
L
L
L
D  # get 6 36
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
U  # get 3 30
U
U
U
U
U
L
L
L
U  # get 9 19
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
U  # get 11 6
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
U  # get 23 5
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
