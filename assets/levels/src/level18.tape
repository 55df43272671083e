D  # go 12 7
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
D  # go 13 8
R
D  # go 13 9
~26  # timed 120 eR U
eR
U
U  # go 22 7
R
R
R
R
R
R
R
R
R
D  # go 23 8
R
D  # go 23 9
~53  # timed 120 eR U
eR
U
U  # go 32 7
R
R
R
R
R
R
R
R
R
D  # go 33 8
R
D  # go 33 9
~1  # timed 120 eR U
eR
U
U  # go 42 7
R
R
R
R
R
R
R
R
R
D  # go 43 8
R
D  # go 43 9
~15  # timed 120 eR U
eR
U
U  # get 37 5
U
U
L
L
L
L
L
L
D  # get 53 6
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
U  # get 56 3
U
U
R
R
R
D  # get 56 37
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
U  # get 40 33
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
D  # get 30 36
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
U  # get 25 32
U
U
U
L
L
L
L
L
L  # get 3 32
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
D  # get 3 37
D
D
D
D
U  # get 3 20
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
U  # get 28 23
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
D
D
D
D
D
D
L
L  # get 25 23
L
L
L  # get 22 23
L
L
R  # get 31 23
R
R
R
R
R
R
R
R
R  # get 34 23
R
R
R  # get 37 23
R
R
