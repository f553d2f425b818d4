import kit

// One of the jobs that the captain can take.
Tab {
    implicitHeight: 64
    color: Theme.sky
}
