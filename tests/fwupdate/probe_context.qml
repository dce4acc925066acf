import QtQuick 2.15

// Loaded by fwprobe: reports the context properties the entry published,
// then ends the event loop with a code of its own.
QtObject {
    Component.onCompleted: {
        console.log("probe: udpmachine=" + (typeof udpmachine === "object" && udpmachine !== null)
                    + " firmVersion=" + firmVersion + " firmBuild=" + firmBuild
                    + " isQrt2408=" + isQrt2408)
        Qt.exit(3)
    }
}
