#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The fake unit's side of the system-data export and import, with the knobs
// tests use to make the exchange awkward. FakeUnit owns one as `transfer`.
//
// Export: "GET CID:EXPORTSTART EXPORT/FILE:STA" is answered
//   "OK GET CID:EXPORTSTART EXPORT/FILE:STA SIZE:<hex>", every
//   "GET CID:EXPORTDATA EXPORT/FILE:BIN" with the next chunk
//   "OK GET CID:EXPORTDATA EXPORT/FILE:BIN SIZE:<hex> OFFSET:<hex> BIN:<raw>"
//   and, once all are out, "OK GET CID:EXPORTDATA EXPORT/FILE:END".
// Import: the start, each chunk and the end line are answered
//   "OK SET CID:IMPORTSTART" / "OK SET CID:IMPORTDATA" / "OK SET CID:IMPORTEND";
//   a chunk's SIZE raw bytes are read as they are, CR and LF included.
struct FakeTransfer {
    static constexpr int systemDataSize = 131072;

    // A system-data image of the given size, the same every time. It holds
    // CR, LF, NUL and text that looks like replies ("\r\nOK GET CID:EXPORTDATA
    // EXPORT/FILE:END\r\n", "METER ..."), so a reader that looks inside the
    // chunk data goes wrong.
    static QByteArray makeImage(int size = systemDataSize);

    // ---- export knobs ----
    QByteArray image = makeImage();  ///< what an export hands out
    int chunkSize = 512;
    bool announceSize = true;        ///< the start reply carries "SIZE:<hex>"
    bool reverseChunks = false;      ///< chunks out of order: the last one first
    int zeroChunkBefore = -1;        ///< a "SIZE:0" reply before chunk reply n (0-based)
    int splitChunk = -1;             ///< chunk reply n is written in two parts, a moment apart,
    int splitAt = 0;                 ///< cut this many bytes in (negative: counted from its end)
    int extraChunk = -1;             ///< chunk reply n shares one write with these lines:
    QByteArray extraBefore;          ///< written in front of it
    QByteArray extraAfter;           ///< written after it

    // ---- import ----
    QByteArray importInterjection;   ///< written just before the first chunk's acknowledgement
    QByteArray imported;             ///< the image the last import delivered
    qint64 importAnnounced = -1;     ///< SIZE of the last import start line
    QList<QPair<int, int>> importChunks;  ///< (size, offset) of each import chunk, in order
    bool importEnded = false;        ///< the end line of the last import arrived

    // ---- counters ----
    int exportStarts = 0;
    int exportRequests = 0;          ///< chunk requests received

    // ---- state of a running export ----
    QList<int> pendingOffsets;       ///< chunk offsets still to hand out, in order
    int chunkReplies = 0;            ///< chunk replies written in this export
    bool zeroSent = false;
};
