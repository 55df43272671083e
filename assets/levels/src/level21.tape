R  # go 11 20
R
R
R
R
R
R
R
R  # go 13 20
R
R  # go 21 20
R
R
R
R
R
R
R
R  # go 23 20
R
R  # go 31 20
R
R
R
R
R
R
R
R  # go 33 20
R
R  # go 41 20
R
R
R
R
R
R
R
R  # go 43 20
R
R  # go 51 20
R
R
R
R
R
R
R
R  # go 53 20
R
R  # go 56 20
R
R
R  # go 57 6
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
L  # go 54 6
L
L
L  # go 51 7
L
L
D
D  # go 51 8
eR  # eR
U  # go 41 7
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
D
D  # go 41 8
eR  # eR
U  # go 31 7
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
D
D  # go 31 8
eR  # eR
U  # go 21 7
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
D
D  # go 21 8
eR  # eR
U  # go 11 7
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
D
D  # go 11 8
eR  # eR
~25  # wait 60
R  # get 12 33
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
U
D  # get 22 33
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
D  # get 32 33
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
D  # get 42 33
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
D  # get 52 33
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
