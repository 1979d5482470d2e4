-- The chest room: the first hero.
return {
    { 10, "ShowPetDialog" },                                          -- wait for the dialog
    { 1, 2 },                                                         -- let the hero make an entrance
    { 7, "bg+Button_1", 225, 100, 0, 115, 150, -1 },                  -- the button that closes it
    { 10, "" },                                                       -- wait until it has closed
    { 11, "node_returnBtn_base+Button_1", 130, 130, 0, 65, 175, -1 }, -- the way back
    { 2, 1 },                                                         -- save and end
}
