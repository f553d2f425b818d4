import kit

// Icons below and on the right of the target of testing/Sight, for the tests of where an arrow may stand.
Item {
    anchors.fill: parent

    Icon { name: "star"; x: 336; y: 690; size: 48 }
    Icon { name: "star"; x: 490; y: 586; size: 48 }
}
