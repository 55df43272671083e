D  # go 9 7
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
eR  # eR
~12  # wait
R  # go 21 11
R
R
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
eR  # eR
~14  # wait
U  # go 35 5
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
eR  # eR
~16  # wait
R  # go 47 15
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
R
R
R
R
R
R
R
R
R
eR  # eR
~12  # wait
L  # go 15 22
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
L
L
L
L
L
L
U
U
U
L
L
L
L
L
U
D  # go 15 23
eR  # eR
~8  # wait
R  # go 27 27
R
R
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
R  # go 29 28
R
D
~1  # timed 40 eR
eR
~3
~3  # wait
U  # get 31 21
U
U
U
U
U
U
R
R
U  # get 26 10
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
L
L
L
L
U  # get 30 2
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
D  # get 54 5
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
D  # get 53 8
D
D
L
D  # get 52 31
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
U  # get 56 30
R
R
R
R
D  # get 57 37
D
D
D
D
D
D
R
U  # get 42 35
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
L  # get 15 35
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
L  # get 5 30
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
U  # get 8 22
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
U  # get 2 20
U
L
L
L
L
L
L
