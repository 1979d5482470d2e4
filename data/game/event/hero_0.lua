-- The heroes scene: the first upgrade.
return {
    { 5, "A higher level makes a\nstronger skill. Tap Upgrade!", 0, 8, 90, -260, 400, 0 },
    { 11, "node_colorbg_base+Node_1", 130, 78, 1, 75, -60, -1 },      -- the first hero's button
    { 9, 0 },                                                         -- hide the hint
    { 10, "DrowthDialog" },                                           -- wait for the dialog
    { 7, "Button_1", 220, 100, 0, 110, 155, -1 },                     -- the button that upgrades
    { 7, "SignDialog+Node_72", 100, 100, 1, 50, -55, -1 },            -- the close button
    { 10, "" },                                                       -- wait until it has closed
    { 11, "node_returnBtn_base+Button_1", 130, 130, 0, 65, 180, -1 }, -- the way back
    { 2, 1 },                                                         -- save and end
}
