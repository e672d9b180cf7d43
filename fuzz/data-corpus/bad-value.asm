label: .db 1,2,3 ; three
.CSEG
.db 256
