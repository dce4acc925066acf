import QtQuick 2.15

// Loaded by fwprobe: a document that gives no root object.
Item {
    this is not a document
}
