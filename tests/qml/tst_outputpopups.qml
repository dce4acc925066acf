import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The output compressor, delay, oscillator and balance popups against the
// real output model, offline: what a control sends is what the echo shows.
OutputPopupHost {
    id: host

    TestCase {
        name: "OutputPopups"
        when: windowShown

        function comp() { return host.compPopup }
        function box(name) { return findChild(comp(), name + "Box") }
        function shown(item) { return findChild(item, "value").text + findChild(item, "unit").text }

        function openComp(output, mono, link, isA) {
            var m = outputQRT2408
            m.setAnlgoutMonoEnable(output, mono)
            m.setAnlgoutCompAb(output, link)
            comp().currentOutputNumber = output
            comp().isA = isA
            comp().visible = true
            host.clearSent()
        }

        // The model's compressor values of one side: { attack: "30", threshold: -10, ... }.
        function loadComp(output, side, values) {
            var setters = { enable: "Enable", threshold: "Threshold", ratio: "Ratio", attack: "Attack", release: "Release" }
            for (var key in values)
                outputQRT2408["setAnlgoutComp" + side + setters[key]](output, values[key])
        }

        // A meter level in dB as the unit's hexadecimal meter word.
        function meterWord(dB) {
            return Math.round(2147483647 * Math.pow(10, dB / 20)).toString(16).toUpperCase()
        }

        function init() {
            host.reset()
            for (var i = 0; i < 4; ++i)
                outputQRT2408.setAnlgoutMonoEnable(i, false)
            host.clearSent()
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        // ---- compressor popup ----

        function test_compLayout() {
            var p = comp()
            compare([p.width, p.height, p.radius, p.border.width], [401, 518, 15, 3])
            var items = [["copyButton", 291, 52, 100, 26], ["closeButton", 359, 10, 36, 32],
                         ["enableSwitch", 176, 459, 96, 44], ["grMeter", 313, 129, 13, 169],
                         ["thresholdBox", 16, 324, 90, 88], ["ratioBox", 111, 324, 90, 88],
                         ["attackBox", 206, 324, 90, 88], ["releaseBox", 301, 324, 90, 88]]
            for (var i = 0; i < items.length; ++i) {
                var it = findChild(p, items[i][0])
                compare([it.x, it.y, it.width, it.height], items[i].slice(1), items[i][0])
            }
            var down = box("attack").downButton
            compare([down.x, down.y, down.width, down.height, down.stem], [23, 65, 20, 15, "left"])
            compare(box("attack").upButton.stem, "right")
            compare(findChild(down, "arrow").source, "qrc:/Resource/inputSetting/left.png")
        }

        // Each row: the output and its mode, the values held, the parameter
        // stepped and what goes out.
        function test_compStep_data() {
            return [
                { tag: "stereoAttackUpBothSides", output: 0, mono: false, link: false, isA: true,
                  a: { attack: "30" }, b: { attack: "30" }, name: "attack", dir: 1,
                  sent: ["ANLGOUT/1/A/COMP/ATK:32", "ANLGOUT/1/B/COMP/ATK:32"] },
                { tag: "stereoReleaseDownSideBTakesA", output: 0, mono: false, link: false, isA: true,
                  a: { release: "100" }, b: { release: "500" }, name: "release", dir: -1,
                  sent: ["ANLGOUT/1/A/COMP/REL:90", "ANLGOUT/1/B/COMP/REL:90"] },
                { tag: "stereoWithSideBChosenStillBoth", output: 0, mono: false, link: false, isA: false,
                  a: { threshold: -10 }, b: { threshold: -20 }, name: "threshold", dir: 1,
                  sent: ["ANLGOUT/1/A/COMP/THRE:-9", "ANLGOUT/1/B/COMP/THRE:-9"] },
                { tag: "monoLinkedBothSides", output: 1, mono: true, link: true, isA: false,
                  a: { threshold: -10 }, b: { threshold: -10 }, name: "threshold", dir: -1,
                  sent: ["ANLGOUT/2/A/COMP/THRE:-11", "ANLGOUT/2/B/COMP/THRE:-11"] },
                { tag: "monoSideBThresholdAtMinimum", output: 1, mono: true, link: false, isA: false,
                  a: { threshold: -10 }, b: { threshold: -32 }, name: "threshold", dir: -1, sent: [] },
                { tag: "monoSideBThresholdDown", output: 1, mono: true, link: false, isA: false,
                  a: { threshold: -32 }, b: { threshold: -10 }, name: "threshold", dir: -1,
                  sent: ["ANLGOUT/2/B/COMP/THRE:-11"] },
                { tag: "monoSideAOnly", output: 0, mono: true, link: false, isA: true,
                  a: { attack: "40" }, b: { attack: "40" }, name: "attack", dir: -1,
                  sent: ["ANLGOUT/1/A/COMP/ATK:38"] },
                { tag: "ratio16UpToInfinity", output: 0, mono: false, link: true, isA: true,
                  a: { ratio: "16" }, b: { ratio: "16" }, name: "ratio", dir: 1,
                  sent: ["ANLGOUT/1/A/COMP/RATIO:1000", "ANLGOUT/1/B/COMP/RATIO:1000"], shows: "∞ : 1" },
                { tag: "ratioInfinityUpNothing", output: 0, mono: false, link: true, isA: true,
                  a: { ratio: "1000" }, b: {}, name: "ratio", dir: 1, sent: [] },
                { tag: "ratioOneDownNothing", output: 0, mono: false, link: true, isA: true,
                  a: { ratio: "1" }, b: {}, name: "ratio", dir: -1, sent: [] },
                { tag: "ratioUnlistedStepsFromLast", output: 0, mono: true, link: false, isA: true,
                  a: { ratio: "1.2" }, b: {}, name: "ratio", dir: -1,
                  sent: ["ANLGOUT/1/A/COMP/RATIO:16"], shows: "16 : 1" },
                { tag: "ratioOneUp", output: 0, mono: true, link: false, isA: true,
                  a: { ratio: "1" }, b: {}, name: "ratio", dir: 1, sent: ["ANLGOUT/1/A/COMP/RATIO:1.1"] },
                { tag: "attackAtMaximum", output: 2, mono: false, link: true, isA: true,
                  a: { attack: "200" }, b: {}, name: "attack", dir: 1, sent: [] },
                { tag: "attackAtMinimum", output: 2, mono: false, link: true, isA: true,
                  a: { attack: "2" }, b: {}, name: "attack", dir: -1, sent: [] },
                { tag: "releaseAtMaximum", output: 3, mono: false, link: true, isA: true,
                  a: { release: "1000" }, b: {}, name: "release", dir: 1, sent: [] },
                { tag: "releaseAtMinimum", output: 3, mono: false, link: true, isA: true,
                  a: { release: "10" }, b: {}, name: "release", dir: -1, sent: [] },
                { tag: "out3BothSides", output: 2, mono: false, link: false, isA: true,
                  a: { release: "230" }, b: {}, name: "release", dir: 1,
                  sent: ["ANLGOUT/3/A/COMP/REL:240", "ANLGOUT/3/B/COMP/REL:240"] }
            ]
        }

        function test_compStep(data) {
            loadComp(data.output, "A", data.a)
            loadComp(data.output, "B", data.b)
            openComp(data.output, data.mono, data.link, data.isA)
            var b = box(data.name)
            var button = data.dir > 0 ? b.upButton : b.downButton
            mouseClick(button)
            compare(host.sent(), data.sent)
            if (data.shows !== undefined)
                compare(shown(b), data.shows)
            if (data.sent.length === 0)
                verify(!button.canStep, "an arrow at its range's end shows it")
        }

        // The values, the switch and the curve show the side a click changes.
        function test_compShownSide_data() {
            return [
                { tag: "stereo", mono: false, link: false, isA: false, side: "A" },
                { tag: "monoLinked", mono: true, link: true, isA: false, side: "A" },
                { tag: "monoSideA", mono: true, link: false, isA: true, side: "A" },
                { tag: "monoSideB", mono: true, link: false, isA: false, side: "B" }
            ]
        }

        function test_compShownSide(data) {
            loadComp(0, "A", { enable: false, threshold: -5, ratio: "2", attack: "20", release: "100" })
            loadComp(0, "B", { enable: true, threshold: -25, ratio: "8", attack: "60", release: "400" })
            openComp(0, data.mono, data.link, data.isA)
            var a = data.side === "A"
            compare(shown(box("threshold")), a ? "-5dB" : "-25dB")
            compare(shown(box("ratio")), a ? "2 : 1" : "8 : 1")
            compare(shown(box("attack")), a ? "20ms" : "60ms")
            compare(shown(box("release")), a ? "100ms" : "400ms")
            compare(findChild(comp(), "enableSwitch").on, !a)
            var curve = findChild(comp(), "curve")
            compare([curve.threshold, curve.ratio], a ? [-5, 2] : [-25, 8])
        }

        function test_compRatioShownAndDrawn_data() {
            return [
                { tag: "listed", ratio: "2.5", shows: "2.5 : 1", drawn: 2.5 },
                { tag: "infinity", ratio: "1000", shows: "∞ : 1", drawn: 1000 },
                { tag: "unlistedDrawnAsInfinity", ratio: "1.2", shows: "1.2 : 1", drawn: 1000 }
            ]
        }

        function test_compRatioShownAndDrawn(data) {
            loadComp(1, "A", { ratio: data.ratio })
            openComp(1, false, true, true)
            compare(shown(box("ratio")), data.shows)
            compare(findChild(comp(), "curve").ratio, data.drawn)
        }

        function test_compEnable_data() {
            return [
                { tag: "stereoBothFromSideA", mono: false, link: false, isA: true, a: false, b: true,
                  sent: ["ANLGOUT/1/A/COMP/ENABLE:ON", "ANLGOUT/1/B/COMP/ENABLE:ON"] },
                { tag: "monoSideA", mono: true, link: false, isA: true, a: true, b: true,
                  sent: ["ANLGOUT/1/A/COMP/ENABLE:OFF"] },
                { tag: "monoSideB", mono: true, link: false, isA: false, a: true, b: false,
                  sent: ["ANLGOUT/1/B/COMP/ENABLE:ON"] }
            ]
        }

        function test_compEnable(data) {
            loadComp(0, "A", { enable: data.a })
            loadComp(0, "B", { enable: data.b })
            openComp(0, data.mono, data.link, data.isA)
            mouseClick(findChild(comp(), "enableSwitch"))
            compare(host.sent(), data.sent)
        }

        function test_compSelectorShown_data() {
            return [
                { tag: "out1Mono", output: 0, mono: true, shown: true },
                { tag: "out2Mono", output: 1, mono: true, shown: true },
                { tag: "out1Stereo", output: 0, mono: false, shown: false },
                { tag: "out3Mono", output: 2, mono: true, shown: false },
                { tag: "out4Stereo", output: 3, mono: false, shown: false }
            ]
        }

        function test_compSelectorShown(data) {
            openComp(data.output, data.mono, true, true)
            compare(findChild(comp(), "abSelector").visible, data.shown)
            compare(findChild(host.oscPopup, "abSelector").visible, false, "the oscillator popup is closed")
        }

        // "A" and "B" switch the link off every time, also when it is off.
        function test_compSideButtons_data() {
            return [
                { tag: "aWhileLinked", button: "aButton", link: true, isA: true },
                { tag: "bWhileLinked", button: "bButton", link: true, isA: false },
                { tag: "bWhileUnlinked", button: "bButton", link: false, isA: false },
                { tag: "aWhileUnlinked", button: "aButton", link: false, isA: true }
            ]
        }

        function test_compSideButtons(data) {
            openComp(1, true, data.link, !data.isA)
            mouseClick(findChild(comp(), data.button))
            compare(host.sent(), ["ANLGOUT/2/COMPAB:OFF"])
            compare(comp().isA, data.isA)
            verify(!host.confirmPopup.visible)
        }

        function test_compBothButtonAsksOnlyWhenUnlinked() {
            openComp(1, true, true, true)
            mouseClick(findChild(comp(), "abButton"))
            verify(!host.confirmPopup.visible, "already linked: nothing")
            compare(host.sent(), [])
            openComp(1, true, false, false)
            mouseClick(findChild(comp(), "abButton"))
            verify(host.confirmPopup.visible)
            compare(host.confirmPopup.currentOutputNumber, 1)
            compare(host.sent(), [])
        }

        function test_toAAndB_data() {
            return [
                { tag: "fromA", isA: true, to: "B" },
                { tag: "fromB", isA: false, to: "A" }
            ]
        }

        function test_toAAndB(data) {
            var from = data.isA ? "A" : "B"
            loadComp(1, from, { enable: true, threshold: -17, ratio: "3.5", attack: "44", release: "520" })
            openComp(1, true, false, data.isA)
            comp().toAAndB()
            var base = "ANLGOUT/2/" + data.to + "/COMP/"
            compare(host.sent(), [base + "ATK:44", base + "RATIO:3.5", base + "REL:520", base + "THRE:-17", base + "ENABLE:ON"])
        }

        function test_compHoldRepeats() {
            loadComp(0, "A", { attack: "190" })
            openComp(0, false, true, true)
            var up = box("attack").upButton
            var hold = findChild(up, "holdTimer")
            var repeat = findChild(up, "repeatTimer")
            compare(repeat.interval, 100)
            mousePress(up)
            compare(findChild(up, "arrow").source, "qrc:/Resource/inputSetting/rightPush.png", "the pushed arrow")
            hold.triggered()
            verify(repeat.running)
            for (var i = 0; i < 6; ++i)
                repeat.triggered()
            var sent = host.sent().filter(function (t) { return t.indexOf("/A/") >= 0 })
            compare(sent, ["ANLGOUT/1/A/COMP/ATK:192", "ANLGOUT/1/A/COMP/ATK:194", "ANLGOUT/1/A/COMP/ATK:196",
                           "ANLGOUT/1/A/COMP/ATK:198", "ANLGOUT/1/A/COMP/ATK:200"], "the repeat ends at the range's end")
            verify(!repeat.running)
            mouseRelease(up)
        }

        function test_compHoldStops_data() {
            return [{ tag: "onRelease", close: false }, { tag: "whenPopupCloses", close: true }]
        }

        function test_compHoldStops(data) {
            loadComp(0, "A", { threshold: -20 })
            openComp(0, false, true, true)
            var down = box("threshold").downButton
            var repeat = findChild(down, "repeatTimer")
            mousePress(down)
            findChild(down, "holdTimer").triggered()
            verify(repeat.running)
            if (data.close)
                mouseClick(findChild(comp(), "closeButton"))
            else
                mouseRelease(down)
            verify(!repeat.running)
        }

        function test_compCloseSwitchesGrMetersOff() {
            openComp(2, false, true, true)
            mouseClick(findChild(comp(), "closeButton"))
            verify(!comp().visible)
            var sent = host.sent(true)
            compare(sent.length, 8)
            verify(sent.every(function (t) { return /^ANLGOUT\/[1-4]\/[AB]\/COMP\/METER:OFF$/.test(t) }))
        }

        // Linked, the larger reduction of the two sides; else the edited
        // side's. Offline the bar never shows.
        function test_compGrMeter_data() {
            return [
                { tag: "stereoTakesLarger", mono: false, link: false, isA: false, value: -45 },
                { tag: "monoLinkedTakesLarger", mono: true, link: true, isA: true, value: -45 },
                { tag: "monoSideA", mono: true, link: false, isA: true, value: -45 },
                { tag: "monoSideB", mono: true, link: false, isA: false, value: -51 }
            ]
        }

        function test_compGrMeter(data) {
            openComp(0, data.mono, data.link, data.isA)
            comm.recievedMeter("ANLGOUT/1/A/COMP/METER:" + meterWord(-45))
            comm.recievedMeter("ANLGOUT/1/B/COMP/METER:" + meterWord(-51))
            comm.recievedMeter("")
            var meter = findChild(comp(), "grMeter")
            fuzzyCompare(meter.value, data.value, 0.01)
            verify(meter.offline)
            compare(findChild(meter, "bar").height, 0, "offline nothing is compressed")
        }

        function test_compCopyTo_data() {
            return [
                { tag: "out1Stereo", output: 0, mono: false, link: false, isA: false, source: 0, target: 2 },
                { tag: "out1SideB", output: 0, mono: true, link: false, isA: false, source: 1, target: 0 },
                { tag: "out2SideA", output: 1, mono: true, link: false, isA: true, source: 2, target: 0 },
                { tag: "out2SideB", output: 1, mono: true, link: false, isA: false, source: 3, target: 0 },
                { tag: "out3", output: 2, mono: false, link: true, isA: true, source: 4, target: 0 },
                { tag: "out4", output: 3, mono: true, link: false, isA: false, source: 5, target: 0 }
            ]
        }

        function test_compCopyTo(data) {
            openComp(data.output, data.mono, data.link, data.isA)
            mouseClick(findChild(comp(), "copyButton"))
            var copy = host.compCopyPopup
            verify(copy.visible)
            compare([copy.currentCh, copy.isMono, copy.aAndB, copy.pasteCh], [data.source, data.mono, data.link, data.target])
            copy.visible = false
        }

        function test_namesArePlainText() {
            outputQRT2408.setAnlgoutName(0, "<i>Main</i>")
            comp().currentOutputNumber = 0
            host.oscPopup.currentOutputNumber = 0
            host.delayPopup.currentOutputNumber = 0
            host.balancePopup.chNo = 0
            for (var name of [findChild(comp(), "chName"), findChild(host.oscPopup, "chName"),
                              findChild(host.delayPopup, "chName"), findChild(host.balancePopup.contentItem, "chName")]) {
                compare(name.text, "<i>Main</i>")
                compare(name.textFormat, Text.PlainText)
            }
        }

        // ---- delay popup ----

        function test_delay_data() {
            return [
                { tag: "zero", time: "0.00", shows: "0", distance: "0.00", up: ["1"], down: [] },
                { tag: "maximum", time: "300", shows: "300", distance: "99.00", up: [], down: ["299"] },
                { tag: "fractionRoundsHalfUp", time: "12.50", shows: "13", up: ["14"], down: ["12"] },
                { tag: "hundred", time: "100", shows: "100", distance: "33.00", up: ["101"], down: ["99"] },
                { tag: "fractionNearTopStaysInRange", time: "299.6", shows: "300", up: ["300"], down: ["299"] }
            ]
        }

        function test_delay(data) {
            var p = host.delayPopup
            for (var dir of ["up", "down"]) {
                outputQRT2408.setAnlgoutDelayTime(2, data.time)
                p.currentOutputNumber = 2
                p.visible = true
                compare(findChild(findChild(p, "timeBox"), "value").text, data.shows)
                if (data.distance !== undefined)
                    compare(findChild(findChild(p, "distanceBox"), "value").text, data.distance)
                host.clearSent()
                mouseClick(findChild(p, dir + "Button"))
                compare(host.sent(), data[dir].map(function (t) { return "ANLGOUT/3/DELAY/TIME:" + t }), dir)
            }
        }

        function test_delayHold() {
            var p = host.delayPopup
            outputQRT2408.setAnlgoutDelayTime(0, "297")
            p.currentOutputNumber = 0
            p.visible = true
            host.clearSent()
            var up = findChild(p, "upButton")
            var repeat = findChild(up, "repeatTimer")
            compare(repeat.interval, 50)
            compare(up.rotation, 90)
            compare(findChild(p, "downButton").rotation, -90)
            mousePress(up)
            findChild(up, "holdTimer").triggered()
            for (var i = 0; i < 4; ++i)
                repeat.triggered()
            compare(host.sent(), ["ANLGOUT/1/DELAY/TIME:298", "ANLGOUT/1/DELAY/TIME:299", "ANLGOUT/1/DELAY/TIME:300"])
            verify(!repeat.running, "the repeat ends at the range's end")
            mouseRelease(up)

            var down = findChild(p, "downButton")
            mousePress(down)
            findChild(down, "holdTimer").triggered()
            p.visible = false
            verify(!findChild(down, "repeatTimer").running, "hiding the popup stops the repeat")
        }

        function test_delayCloseButton() {
            var p = host.delayPopup
            var spy = createTemporaryObject(signalSpy, this, { target: p, signalName: "closeClicked" })
            p.visible = true
            mouseClick(findChild(p, "closeButton"))
            verify(!p.visible)
            compare(spy.count, 1)
        }

        Component { id: signalSpy; SignalSpy {} }

        // ---- oscillator popup ----

        function openOsc(output, mono, link, isA) {
            outputQRT2408.setAnlgoutMonoEnable(output, mono)
            outputQRT2408.setAnlgoutCompAb(output, link)
            host.oscPopup.currentOutputNumber = output
            host.oscPopup.isA = isA
            host.oscPopup.visible = true
            host.clearSent()
            return host.oscPopup
        }

        function test_oscLevel_data() {
            return [
                { tag: "atMinimum", level: "-36", button: "levelDownButton", sent: [] },
                { tag: "atMaximum", level: "0", button: "levelUpButton", sent: [] },
                { tag: "up", level: "-20", button: "levelUpButton", sent: ["TESTTONE/GAIN:-19"] },
                { tag: "down", level: "-20", button: "levelDownButton", sent: ["TESTTONE/GAIN:-21"] }
            ]
        }

        function test_oscLevel(data) {
            outputQRT2408.setTestToneVolume(data.level)
            var p = openOsc(0, false, true, true)
            compare(findChild(findChild(p, "levelBox"), "value").text, data.level)
            mouseClick(findChild(p, data.button))
            compare(host.sent(), data.sent)
        }

        function test_oscLevelHold() {
            outputQRT2408.setTestToneVolume("-2")
            var p = openOsc(1, false, true, true)
            var up = findChild(p, "levelUpButton")
            var repeat = findChild(up, "repeatTimer")
            compare(repeat.interval, 50)
            mousePress(up)
            findChild(up, "holdTimer").triggered()
            for (var i = 0; i < 3; ++i)
                repeat.triggered()
            compare(host.sent(), ["TESTTONE/GAIN:-1", "TESTTONE/GAIN:0"])
            mouseRelease(up)
        }

        function test_oscShown_data() {
            return [
                { tag: "pinkHidesFrequency", mode: "PINK", type: "Pink Noise", frequencyShown: false },
                { tag: "white", mode: "WHITE", type: "White Noise", frequencyShown: false },
                { tag: "sineUnlistedFrequencyIsLastRow", mode: "SINE", sample: 440, type: "Sine Wave",
                  frequencyShown: true, frequency: "18k" },
                { tag: "sineTenKilohertz", mode: "SINE", sample: 10000, type: "Sine Wave",
                  frequencyShown: true, frequency: "10k" },
                { tag: "off", mode: "OFF", type: "Off", frequencyShown: false }
            ]
        }

        function test_oscShown(data) {
            if (data.sample !== undefined)
                outputQRT2408.setTestToneSample(data.sample)
            outputQRT2408.setTestToneMode(data.mode)
            var p = openOsc(0, false, true, true)
            compare(outputQRT2408.testToneMode, data.mode)
            compare(findChild(findChild(p, "typeList"), "current").text, data.type)
            var freq = findChild(p, "frequencyList")
            compare(freq.visible, data.frequencyShown)
            if (data.frequency !== undefined)
                compare(findChild(freq, "current").text, data.frequency)
        }

        function test_oscChooseRow_data() {
            return [
                { tag: "typeOffSendsEnableOnly", list: "typeList", row: 0, sent: ["TESTTONE/ENABLE:OFF"] },
                { tag: "typePinkSendsPatternThenEnable", list: "typeList", row: 1,
                  sent: ["TESTTONE/PATT:PINK", "TESTTONE/ENABLE:ON"] },
                { tag: "frequencyTenKilohertz", list: "frequencyList", row: 2, sent: ["TESTTONE/FREQ:10000"] },
                { tag: "frequencyHundred", list: "frequencyList", row: 0, sent: ["TESTTONE/FREQ:100"] }
            ]
        }

        function test_oscChooseRow(data) {
            outputQRT2408.setTestToneMode("SINE")
            var p = openOsc(0, false, true, true)
            var list = findChild(p, data.list)
            mouseClick(findChild(list, "box"))
            verify(list.open)
            mouseClick(findChild(list, "row" + data.row))
            compare(host.sent(), data.sent)
            verify(!list.open)
        }

        function test_oscEnable_data() {
            return [
                { tag: "stereoAOffBOn", mono: false, link: false, isA: true, a: false, b: true,
                  sent: ["ANLGOUT/1/A/TESTTONE:ON", "ANLGOUT/1/B/TESTTONE:ON"] },
                { tag: "monoLinked", mono: true, link: true, isA: false, a: true, b: false,
                  sent: ["ANLGOUT/1/A/TESTTONE:OFF", "ANLGOUT/1/B/TESTTONE:OFF"] },
                { tag: "monoSideB", mono: true, link: false, isA: false, a: false, b: false,
                  sent: ["ANLGOUT/1/B/TESTTONE:ON"] },
                { tag: "monoSideA", mono: true, link: false, isA: true, a: true, b: true,
                  sent: ["ANLGOUT/1/A/TESTTONE:OFF"] }
            ]
        }

        function test_oscEnable(data) {
            outputQRT2408.setAnlgoutTestToneAEnable(0, data.a)
            outputQRT2408.setAnlgoutTestToneBEnable(0, data.b)
            var p = openOsc(0, data.mono, data.link, data.isA)
            var sw = findChild(p, "enableSwitch")
            compare(sw.on, data.mono && !data.link && !data.isA ? data.b : data.a)
            mouseClick(sw)
            compare(host.sent(), data.sent)
        }

        function test_oscSelector() {
            var p = openOsc(2, true, false, true)
            verify(!findChild(p, "abSelector").visible, "none on OUT 3")
            p = openOsc(1, false, false, true)
            verify(!findChild(p, "abSelector").visible, "none in STEREO")
            p = openOsc(1, true, true, true)
            verify(findChild(p, "abSelector").visible)
            mouseClick(findChild(p, "bButton"))
            compare(host.sent(), ["ANLGOUT/2/COMPAB:OFF"])
            verify(!p.isA)
            verify(comp().isA, "the compressor popup keeps its own side")
            mouseClick(findChild(p, "abButton"))
            verify(host.confirmPopup.visible)
            compare(host.confirmPopup.currentOutputNumber, 1)
        }

        // ---- balance popup ----

        function test_balanceText_data() {
            return [
                { tag: "sideA", v: -25, text: "A25" },
                { tag: "fullA", v: -50, text: "A50" },
                { tag: "centre", v: 0, text: "C" },
                { tag: "sideB", v: 30, text: "B30" },
                { tag: "fullB", v: 50, text: "B50" }
            ]
        }

        function test_balanceText(data) {
            outputQRT2408.setAnlgoutBalance(1, data.v)
            var p = host.balancePopup
            p.chNo = 1
            p.visible = true
            var dial = findChild(p.contentItem, "dial")
            compare(dial.value, data.v)
            compare(dial.realVal, data.v)
            compare(findChild(p.contentItem, "balanceText").text, data.text)
        }

        function test_balanceDialSendsAndFollows() {
            var p = host.balancePopup
            p.chNo = 0
            p.visible = true
            var dial = findChild(p.contentItem, "dial")
            host.clearSent()
            dial.value = 12
            dial.moved()
            compare(host.sent(), ["ANLGOUT/1/BALANCE:12"])
            outputQRT2408.setAnlgoutBalance(0, -7)
            compare(dial.value, -7, "a drag does not cut the dial off the model")
        }

        function test_balanceStaysOpenOnClickOutside() {
            var p = host.balancePopup
            p.visible = true
            mouseClick(host, 20, 600)
            keyClick(Qt.Key_Escape)
            verify(p.visible)
            mouseClick(findChild(p.contentItem, "closeButton"))
            verify(!p.visible)
        }
    }
}
