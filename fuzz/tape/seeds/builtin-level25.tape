~34  # wait 80
D  # get 16 37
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
R
R
R
R
R
R
R
R
R
R  # get 29 37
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
R  # get 30 37
R  # get 31 37
U  # get 28 32
U
U
U
U
L
L
L
L  # get 27 32
U  # get 31 24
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
U  # get 35 16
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
U  # get 34 13
U
U
L
R  # get 36 13
R
R  # get 37 13
R  # get 40 13
R
R
U  # get 42 13
R
R
D
R  # get 43 13
D  # get 43 15
D
R  # get 44 15
D  # get 45 16
R
R  # get 47 17
D
R
D  # get 46 20
D
D
L
U  # get 43 18
U
L
L
L
U  # get 41 15
U
U
L
L
R  # get 47 13
U
R
R
R
R
U
R
D  # get 50 14
R
R
R
R  # get 51 14
D  # get 51 15
D  # get 51 16
D  # get 53 17
R
R
D  # get 57 18
R
R
R
R
U  # get 57 11
U
L
U
U
U
U
U
R
L  # get 53 11
L
L
L
U  # get 51 9
U
L
L
L  # get 49 7
U
U
L
U  # get 49 6
L  # get 46 6
L
L
D  # get 45 7
L
U  # get 46 4
U
U
R
U  # get 47 3
R
L  # get 44 3
L
L
L  # get 43 3
D  # get 43 4
D  # get 40 4
L
L
L
U
L  # get 37 4
L
L
D  # get 36 5
L
L  # get 34 5
L
U  # get 34 4
D  # get 37 7
D
D
R
R
R
D  # get 37 8
D  # get 36 10
L
D
D  # get 30 10
L
L
L
U
L
L
L
D  # get 25 10
L
L
U
L
L
L
U  # get 25 9
D  # get 26 10
R
U  # get 27 6
U
U
U
R
R  # get 29 6
R
L  # get 24 5
U
L
L
L
L
D  # get 21 8
D
L
L
D
L
D  # get 20 9
L
U  # get 19 5
U
U
U
L
U  # get 18 4
L
L  # get 16 3
U
L
L  # get 14 3
L
D  # get 13 4
L
D  # get 13 7
D
D
R  # get 14 6
U
D  # get 17 6
R
R
R
U
U  # get 7 5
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
R  # get 8 5
D  # get 9 12
D
D
L
D
D
D
D
R
R
D  # get 9 13
U  # get 10 11
U
R
D  # get 11 14
D
R
D
D  # get 10 15
L
~1  # get 11 14
R
U
D  # get 7 15
D
L
L
L
L
U
D  # get 6 17
L
D
D  # get 7 20
R
R
D
D
L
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
L
U
U
R
R
R  # get 12 29
L  # get 13 14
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
L
U
U
U
R
U
R
R
R
U  # get 21 13
U
R
U
R
R
D
R
D
R
R
R
R
R  # get 23 13
R
D  # get 23 15
D
D  # get 23 16
L  # get 22 16
D  # get 37 37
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
D  # get 54 37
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
U
R
R
R
R
R
R  # get 55 37
U  # get 56 3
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
