import kit

// `look` is the hero's base grade less one.
IconButton {
    property int look: 0

    objectName: "carryingEffectBtn"
    icon: "icon/banner"
    color: Theme.grades[look + 2] ?? Theme.dusk
    size: 80
}
