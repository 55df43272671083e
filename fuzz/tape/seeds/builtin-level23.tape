D  # get 4 8
D
D
D
D
D
R
R
R  # get 9 8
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
D  # get 15 19
D
D
D
R
D  # get 15 23
D
D
D
D  # get 13 24
L
L
U  # get 11 23
L
L
D  # get 7 26
D
L
L
D
L
L
D  # get 7 29
D
D
R  # get 9 29
R
D  # get 6 31
D
L
L
L
D  # get 4 32
L
L
D  # get 5 34
D
R
D  # get 8 37
D
D
R
R
R
U  # get 12 36
R
R
R
R
U  # get 18 34
U
R
R
R
R
R
R
U  # get 16 30
U
U
U
L
L
U  # get 19 29
R
R
R
R  # get 25 27
R
R
U
R
U
R
R
D  # get 28 28
R
R
R
D  # get 28 32
D
D
D
D  # get 30 33
R
R
U  # get 32 29
R
U
U
U
R
U  # get 32 23
U
U
U
U
U
D  # get 35 24
R
R
R
R  # get 37 30
D
D
R
D
D
D
D
R  # get 43 32
R
R
R
D
D
R
R
U  # get 45 30
U
R
R
U  # get 48 28
U
R
R
R
U  # get 47 25
U
U
L
U  # get 49 22
U
U
R
R
U  # get 48 18
U
U
U
L
U  # get 48 15
U
U
L  # get 45 15
L
L
U  # get 43 12
U
U
L
L
D  # get 39 16
D
D
D
L
L
L
L
D  # get 41 21
D
D
D
D
R
R
U  # get 44 19
R
R
U
R
U  # get 51 15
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
U  # get 51 12
U
U
D  # get 53 13
R
R
U  # get 53 9
U
U
U
U  # get 50 7
U
L
L
L
U  # get 48 6
L
L
U  # get 48 4
U
U  # get 44 3
L
L
L
L
D  # get 35 5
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
U  # get 32 3
U
L
L
L
D  # get 26 4
L
L
L
L
L
L
D  # get 23 8
D
D
D
L
L
L
U  # get 18 4
U
U
U
L
L
L
L
L
D  # get 22 16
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
R
R
R
D  # get 26 17
R
R
R
R
D  # get 29 18
R
R
R
D  # get 23 22
D
D
D
L
L
L
L
L
L
D  # get 23 35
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
D  # get 21 37
D
L
L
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
U  # get 50 33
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
U  # get 49 31
U
L
U  # get 56 29
U
R
R
R
R
R
R
R
D  # get 55 36
D
D
D
D
D
D
L
U  # get 56 22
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
U  # get 32 10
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
L
U
L
L
L
D  # get 3 21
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
L
L
L
L
L
L
D  # get 4 24
D
D
R
