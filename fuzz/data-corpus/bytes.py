&# art
p_WIDTH = 8
p_HEIGHT = 16
p = bytes([
    0b10000001, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0xF0
])
