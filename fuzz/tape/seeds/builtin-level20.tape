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
U  # get 9 6
U
L
L
U  # get 19 3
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
D  # get 27 6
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
U  # get 33 3
U
U
R
R
R
R
R
R
D  # get 37 16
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
R
R
R
U  # get 47 12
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
D
D
D
D
D
R
R
R
U  # get 26 15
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
L
L
L
D
L
L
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
U  # get 12 33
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
D  # get 55 36
D
D
R
R
R
U  # get 28 25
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
