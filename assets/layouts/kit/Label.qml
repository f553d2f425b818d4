import kit

// One line of text, which shrinks to fit. In a box it takes the free width, unless it is told to `hug` its text. Its
// font, size and colours are the theme's, which every label reads once rather than binds: ink on parchment unless it
// is outlined, cream elsewhere, shrinking as far as the theme's least size.
Lettering {
    Layout.fillWidth: true
    Layout.maximumWidth: hug ? Math.max(implicitWidth, Layout.preferredWidth) : 4000
    Layout.alignment: Qt.AlignCenter
}
