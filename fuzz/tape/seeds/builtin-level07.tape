D  # go 6 8
D
D
D
D
D
R
R
R
R
eD  # eD
R  # go 14 8
R
R
R
R
R
R
R
eD  # eD
R  # go 22 8
R
R
R
R
R
R
R
eD  # eD
R  # go 31 8
R
R
R
R
R
R
R
R
eD  # eD
R  # go 40 8
R
R
R
R
R
R
R
R
eD  # eD
R  # go 49 8
R
R
R
R
R
R
R
R
eD  # eD
L  # go 49 12
L
D
D
D
D
R
R
D  # go 52 13
R
R
R
D  # go 52 17
D
L
D
D
R
eD  # eD
L  # go 44 17
L
L
L
L
L
L
L
eD  # eD
L  # go 35 17
L
L
L
L
L
L
L
L
eD  # eD
L  # go 26 17
L
L
L
L
L
L
L
L
eD  # eD
L  # go 17 17
L
L
L
L
L
L
L
L
eD  # eD
L  # go 9 17
L
L
L
L
L
L
L
eD  # eD
L  # go 9 21
L
D
D
D
D
R
R
D  # go 7 22
L
L
D  # go 7 26
D
L
D
D
R
eD  # eD
R  # go 15 26
R
R
R
R
R
R
R
eD  # eD
R  # go 24 26
R
R
R
R
R
R
R
R
eD  # eD
R  # go 33 26
R
R
R
R
R
R
R
R
eD  # eD
R  # go 42 26
R
R
R
R
R
R
R
R
eD  # eD
R  # go 50 26
R
R
R
R
R
R
R
eD  # eD
L  # go 50 30
L
D
D
D
D
R
R
D  # go 50 34
D
L
D
D
R
eD  # eD
L  # go 41 34
L
L
L
L
L
L
L
L
eD  # eD
L  # go 30 34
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
eD  # eD
L  # go 21 34
L
L
L
L
L
L
L
L
eD  # eD
L  # go 12 34
L
L
L
L
L
L
L
L
eD  # eD
