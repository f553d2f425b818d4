import kit

Picture {
    width: 660
    height: 280
    sprite: "title/logo"
}
