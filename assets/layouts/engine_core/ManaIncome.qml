import kit

Bar {
    color: Theme.grades[6]
    implicitHeight: 44
}
