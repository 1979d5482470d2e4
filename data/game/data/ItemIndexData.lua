-- The goods that the tool bar and the out-of-moves dialog name.
return {
    Diamond = 6,
    Interchange = 63,
    Eliminate = 64,
    Brush = 65,
    Bomb = 66,
    Relive_ID = 124,
}
