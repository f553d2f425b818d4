import kit

// The layout of a UIGradeObj.
Icon {
    property bool lit: true

    name: lit ? "star" : "star_off"
    size: 32
}
