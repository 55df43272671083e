R
X
