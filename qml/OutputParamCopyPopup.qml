import QtQuick 2.15

// Copies one output side's compressor settings to another output or side.
// The compressor popup's "Copy to" sets currentCh (the source's copy
// channel), isMono and aAndB (the source output's MONO switch and compressor
// link), shows it and calls initialize(); a press outside it closes it. A
// STEREO source, a linked one and OUT 3 or OUT 4 paste to both sides of the
// target; otherwise one side is written.
OutputCopyPopup {
    id: popup

    property bool isMono: false

    signal pasteCicked()

    bothSides: !isMono || aAndB || currentCh >= 4
    preferredTarget: currentCh === 0 ? (aAndB ? { second: false, ch: 2 } : { second: true, ch: 1 })
                                     : { second: false, ch: 0 }
    // In its second list the source's own row does not change the target.
    keepTargetOnSourceClick: true

    function _read(ch) {
        var m = outputQRT2408
        var out = outputOf(ch)
        var s = sideOf(ch)
        return {
            enable: m["anlgoutComp" + s + "Enable"][out] === true,
            attack: m["anlgoutComp" + s + "Attack"][out],
            release: m["anlgoutComp" + s + "Release"][out],
            threshold: m["anlgoutComp" + s + "Threshold"][out],
            ratio: m["anlgoutComp" + s + "Ratio"][out]
        }
    }

    // The attack and release setters send nothing for a value the target
    // already holds.
    function _write(out, side, v) {
        var m = outputQRT2408
        m["setAnlgoutComp" + side + "Enable"](out, v.enable)
        m["setAnlgoutComp" + side + "Attack"](out, v.attack)
        m["setAnlgoutComp" + side + "Release"](out, v.release)
        m["setAnlgoutComp" + side + "Threshold"](out, v.threshold)
        m["setAnlgoutComp" + side + "Ratio"](out, v.ratio)
    }

    // Both sides of the target; its STEREO/MONO mode stays as it is.
    function copyEqStereo(from, to) {
        var v = _read(from)
        var dst = outputOf(to)
        _write(dst, "A", v)
        _write(dst, "B", v)
    }

    // One side of OUT 1 or OUT 2 (both sides of OUT 3 and OUT 4). A STEREO
    // target between OUT 1 and OUT 2 goes to MONO first: only then do its
    // sides keep different settings.
    function copyEqMono(from, to) {
        var v = _read(from)
        var dst = outputOf(to)
        if (from < 4 && to < 4 && outputOf(from) !== dst && outputQRT2408.anlgoutMonoEnable[dst] !== true)
            outputQRT2408.setAnlgoutMonoEnable(dst, true)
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
    onPasted: pasteCicked()
}
