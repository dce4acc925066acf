import QtQuick 2.15
import "EqParam.js" as EqParam

// Copies the 6-band EQ of one output side to another output or side. The
// output-EQ tab sets currentCh (the source's copy channel) and aAndB (the
// EQ link of the output it shows), calls initialize() and shows it. With the
// link on, or from OUT 3 or OUT 4, the paste writes both sides of the
// target; otherwise one side.
OutputCopyPopup {
    id: popup

    bothSides: aAndB || currentCh >= 4
    preferredTarget: {
        switch (currentCh) {
        case 0: return aAndB ? { second: false, ch: 2 } : { second: true, ch: 1 }
        case 1: return { second: true, ch: 0 }
        case 2: return { second: !aAndB, ch: 0 }
        case 3: return { second: true, ch: 0 }
        default: return { second: false, ch: 0 }
        }
    }

    function _read(ch) {
        var m = outputQRT2408
        var out = outputOf(ch)
        var s = sideOf(ch)
        var v = { enable: m["anlgoutEq" + s + "Enable"][out] === true, gain: [], freq: [], type: [], q: [] }
        for (var k = 1; k <= 6; ++k) {
            v.gain.push(m["anlgoutEq" + s + k + "Gain"][out])
            v.freq.push(m["anlgoutEq" + s + k + "Freq"][out])
            v.type.push(m["anlgoutEq" + s + k + "Type"][out])
            v.q.push(EqParam.qText(m["anlgoutEq" + s + k + "Q"][out]))
        }
        return v
    }

    function _write(out, side, v) {
        var m = outputQRT2408
        var k
        m["setAnlgoutEq" + side + "Enable"](out, v.enable)
        for (k = 1; k <= 6; ++k)
            m["setAnlgoutEq" + side + k + "Gain"](out, v.gain[k - 1])
        for (k = 1; k <= 6; ++k)
            m["setAnlgoutEq" + side + k + "Freq"](out, v.freq[k - 1])
        for (k = 1; k <= 6; ++k)
            m["setAnlgoutEq" + side + k + "Type"](out, v.type[k - 1])
        for (k = 1; k <= 6; ++k)
            m["setAnlgoutEq" + side + k + "Q"](out, v.q[k - 1])
    }

    // Both sides of the target; between OUT 1 and OUT 2 the target's EQ link
    // goes on first, so its sides stay together as the source's are.
    function copyEqStereo(from, to) {
        var v = _read(from)
        var dst = outputOf(to)
        if (from < 4 && to < 4 && outputOf(from) !== dst && outputQRT2408.anlgoutAb[dst] !== true)
            outputQRT2408.setAnlgoutAb(dst, true)
        _write(dst, "A", v)
        _write(dst, "B", v)
    }

    // One side of OUT 1 or OUT 2 (both sides of OUT 3 and OUT 4); between
    // OUT 1 and OUT 2 the target's EQ link goes off first, so the pasted side
    // can differ from the other one.
    function copyEqMono(from, to) {
        var v = _read(from)
        var dst = outputOf(to)
        if (from < 4 && to < 4 && outputOf(from) !== dst && outputQRT2408.anlgoutAb[dst] === true)
            outputQRT2408.setAnlgoutAb(dst, false)
        var sides = targetSides(to)
        for (var i = 0; i < sides.length; ++i)
            _write(dst, sides[i], v)
    }

    onPasteRequested: {
        if (bothSides)
            copyEqStereo(currentCh, pasteCh)
        else
            copyEqMono(currentCh, pasteCh)
    }
}
