-- The chest room: the first hero.
return {
    { 10, "ShowPetDialog" },                                          -- wait for the dialog
    { 1, 2 },                                                         -- let the hero make an entrance
    { 7, "bg+Button_1", 225, 104, 1, 108, -65, -1 },                  -- the button that closes it
    { 10, "" },                                                       -- wait until it has closed
    { 11, "node_returnBtn_base+Button_1", 116, 122, 0, 62, 175, -1 }, -- the way back
    { 2, 1 },                                                         -- save and end
}
