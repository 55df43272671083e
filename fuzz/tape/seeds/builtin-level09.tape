D  # go 7 5
D
D
R
R
R
R
R
R  # R
L  # L
~5  # wait 20
U  # go 25 4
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
R  # R
L  # L
~4  # wait 20
R  # go 43 7
R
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
R  # R
L  # L
~5  # wait 20
U  # go 49 3
U
U
U
R
R
R
R
R
R
R  # R
L  # L
~3  # wait 20
L  # go 13 22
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
D
R  # R
L  # L
~6  # wait 20
R  # go 35 23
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
R  # R
L  # L
~4  # wait 20
R  # get 37 34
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
R  # get 40 34
R
R
R  # get 43 34
R
R
R  # get 46 34
R
R
U  # get 45 19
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
D
D
D
D
D
D
R
R  # get 48 19
R
R
R  # get 51 19
R
R
U  # get 52 11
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
D
D
D
R
R  # get 55 11
R
R
U  # get 27 14
U
L
L
L
U
L
L
L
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
L
D
D
D
D
D
L
R  # get 30 14
R
R
R  # get 33 14
R
R
U  # get 9 16
U
U
L
L
L
L
L
U
U
L
L
L
L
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
D
D
D
D
D
L
R  # get 12 16
R
R
U  # get 15 35
U
U
L
L
U
U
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
D
D
D
D
D
D
D
D
L
R  # get 18 35
R
R
R  # get 21 35
R
R
