bD eR
~30
T
~10
U
