import kit

Fade {
    SimpleGradient { anchors.fill: parent; color1: Theme.abyss; color2: Theme.dusk }
}
