-- The configuration of the build, for whoever packages it. The game itself does not read it.
return {
    force_update = false,
}
