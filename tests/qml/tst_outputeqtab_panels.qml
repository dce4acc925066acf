import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The oscillator and compressor panels of the OUTPUT EQ tab, offline: which
// sides an edit goes to, the limits of every step, the side bar and its
// confirmation, the test-tone generator and the gain-reduction meter.
OutputEqTabHost {
    id: host

    TestCase {
        name: "OutputEqPanels"
        when: windowShown

        function child(name, parent) {
            var found = findChild(parent || host.tab, name)
            verify(found !== null, "no " + name)
            return found
        }
        function stepButton(field, direction) {
            return child(direction > 0 ? "up" : "down", child(field.toLowerCase()))
        }
        function compSetter(side, field) {
            return outputQRT2408["setAnlgoutComp" + side + field]
        }
        // mono: the output's MONO switch; side: null (A & B), "A" or "B" on
        // the side bar.
        function prepare(ch, mono, side) {
            host.tab.currentCh = ch
            outputQRT2408.setAnlgoutMonoEnable(ch, mono)
            if (side)
                mouseClick(child(side === "A" ? "compA" : "compB"))
            host.clearSent()
        }
        function prefixed(ch, tokens) {
            return tokens.map(function(t) { return "ANLGOUT/" + (ch + 1) + "/" + t })
        }
        function meterWord(db) {
            return Math.round(2147483647 * Math.pow(10, db / 20)).toString(16).toUpperCase()
        }
        function feedGr(ch, a, b) {
            comm.recievedMeter("ANLGOUT/" + (ch + 1) + "/A/COMP/METER:" + meterWord(a))
            comm.recievedMeter("ANLGOUT/" + (ch + 1) + "/B/COMP/METER:" + meterWord(b))
            comm.recievedMeter("")
        }

        function init() {
            host.reset(0)
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        // a, b: the sides' values of field before the click.
        function test_steps_data() {
            return [
                { tag: "stereoThresholdToBothFromA", ch: 0, mono: false, side: null, field: "Threshold", a: -10, b: -20, dir: 1,
                  sent: ["A/COMP/THRE:-9", "B/COMP/THRE:-9"] },
                { tag: "stereoIgnoresSideBar", ch: 0, mono: true, side: "B", stereoAfter: true, field: "Threshold", a: -10, b: -20, dir: 1,
                  sent: ["A/COMP/THRE:-9", "B/COMP/THRE:-9"] },
                { tag: "monoLinkedToBoth", ch: 1, mono: true, side: null, field: "Attack", a: "30", b: "50", dir: 1,
                  sent: ["A/COMP/ATK:32", "B/COMP/ATK:32"] },
                { tag: "monoBThreshold", ch: 0, mono: true, side: "B", field: "Threshold", a: -10, b: -20, dir: 1,
                  sent: ["B/COMP/THRE:-19"] },
                { tag: "monoBAttack", ch: 0, mono: true, side: "B", field: "Attack", a: "30", b: "40", dir: 1,
                  sent: ["B/COMP/ATK:42"] },
                { tag: "monoBRelease", ch: 0, mono: true, side: "B", field: "Release", a: "230", b: "100", dir: 1,
                  sent: ["B/COMP/REL:110"] },
                { tag: "monoBAtItsLimit", ch: 0, mono: true, side: "B", field: "Threshold", a: -10, b: -32, dir: -1,
                  sent: [] },
                { tag: "monoARatio", ch: 1, mono: true, side: "A", field: "Ratio", a: "2.5", b: "1", dir: 1,
                  sent: ["A/COMP/RATIO:3"] },
                { tag: "out3StereoBoth", ch: 2, mono: false, side: null, field: "Release", a: "100", b: "100", dir: -1,
                  sent: ["A/COMP/REL:90", "B/COMP/REL:90"] },
                { tag: "thresholdTop", ch: 0, mono: false, side: null, field: "Threshold", a: 0, b: -5, dir: 1, sent: [] },
                { tag: "ratio16ToInfinity", ch: 0, mono: false, side: null, field: "Ratio", a: "16", b: "16", dir: 1,
                  sent: ["A/COMP/RATIO:1000", "B/COMP/RATIO:1000"] },
                { tag: "ratioInfinityTop", ch: 0, mono: false, side: null, field: "Ratio", a: "1000", b: "1000", dir: 1, sent: [] },
                { tag: "ratioOneBottom", ch: 0, mono: false, side: null, field: "Ratio", a: "1", b: "1", dir: -1, sent: [] },
                { tag: "ratioOffListStepsFromInfinity", ch: 0, mono: false, side: null, field: "Ratio", a: "1.2", b: "1.2", dir: -1,
                  sent: ["A/COMP/RATIO:16", "B/COMP/RATIO:16"] },
                { tag: "attackTop", ch: 0, mono: false, side: null, field: "Attack", a: "200", b: "2", dir: 1, sent: [] },
                { tag: "attackBottom", ch: 0, mono: false, side: null, field: "Attack", a: "2", b: "200", dir: -1, sent: [] },
                { tag: "releaseTop", ch: 0, mono: false, side: null, field: "Release", a: "1000", b: "10", dir: 1, sent: [] }
            ]
        }

        function test_steps(data) {
            compSetter("A", data.field)(data.ch, data.a)
            compSetter("B", data.field)(data.ch, data.b)
            prepare(data.ch, data.mono, data.side)
            if (data.stereoAfter) {
                outputQRT2408.setAnlgoutMonoEnable(data.ch, false)
                host.clearSent()
            }
            var button = stepButton(data.field, data.dir)
            compare(button.canStep, data.sent.length > 0)
            mouseClick(button)
            compare(host.sent(), prefixed(data.ch, data.sent))
        }

        // A held button repeats on the edited side only, the EQ link aside.
        function test_heldStepsEditOneSide_data() {
            return [
                { tag: "sideB", side: "B", eqLinked: false, field: "Threshold", start: -20, key: "B/COMP/THRE:", next: [-19, -18, -17] },
                { tag: "sideAWithEqLinked", side: "A", eqLinked: true, field: "Threshold", start: -20, key: "A/COMP/THRE:", next: [-19, -18, -17] },
                { tag: "sideBAttack", side: "B", eqLinked: false, field: "Attack", start: "40", key: "B/COMP/ATK:", next: [42, 44, 46] }
            ]
        }

        function test_heldStepsEditOneSide(data) {
            compSetter(data.side, data.field)(0, data.start)
            outputQRT2408.setAnlgoutAb(0, data.eqLinked)
            prepare(0, true, data.side)
            var button = stepButton(data.field, 1)
            compare(button.repeatInterval, 100)
            button.holdDelay = 1
            button.repeatInterval = 1
            mousePress(button)
            tryVerify(function() { return host.sent().length >= 3 })
            mouseRelease(button)
            compare(host.sent().slice(0, 3), prefixed(0, data.next.map(function(v) { return data.key + v })))
            host.sent().forEach(function(t) { verify(t.indexOf("ANLGOUT/1/" + data.key) === 0, t) })
        }

        // a, b: the sides' states; both switches follow the same target rule.
        function test_switches_data() {
            var rows = []
            var cases = [
                { tag: "stereoBothTakeInverseOfA", mono: false, side: null, a: true, b: false, sent: ["A:OFF", "B:OFF"] },
                { tag: "monoLinkedBoth", mono: true, side: null, a: false, b: true, sent: ["A:ON", "B:ON"] },
                { tag: "monoA", mono: true, side: "A", a: false, b: false, sent: ["A:ON"] },
                { tag: "monoB", mono: true, side: "B", a: false, b: true, sent: ["B:OFF"] }
            ]
            var switches = [
                { name: "compSwitch", setter: "setAnlgoutComp%Enable", key: "%/COMP/ENABLE" },
                { name: "toneSwitch", setter: "setAnlgoutTestTone%Enable", key: "%/TESTTONE" }
            ]
            switches.forEach(function(s) {
                cases.forEach(function(c) {
                    var row = Object.assign({}, c)
                    row.tag = s.name + "_" + c.tag
                    row.sw = s
                    rows.push(row)
                })
            })
            return rows
        }

        function test_switches(data) {
            outputQRT2408[data.sw.setter.replace("%", "A")](1, data.a)
            outputQRT2408[data.sw.setter.replace("%", "B")](1, data.b)
            prepare(1, data.mono, data.side)
            var sw = child(data.sw.name)
            compare(sw.checked, data.side === "B" ? data.b : data.a)
            mouseClick(sw)
            compare(host.sent(), prefixed(1, data.sent.map(function(t) {
                return data.sw.key.replace("%", t.split(":")[0]) + ":" + t.split(":")[1]
            })))
        }

        function test_sideBarShownForMonoOut1AndOut2_data() {
            return [
                { tag: "out1Stereo", ch: 0, mono: false, shown: false },
                { tag: "out1Mono", ch: 0, mono: true, shown: true },
                { tag: "out2Mono", ch: 1, mono: true, shown: true },
                { tag: "out3Mono", ch: 2, mono: true, shown: false },
                { tag: "out4Stereo", ch: 3, mono: false, shown: false }
            ]
        }

        function test_sideBarShownForMonoOut1AndOut2(data) {
            prepare(data.ch, data.mono, null)
            compare(child("compSideButtons").visible, data.shown)
        }

        // "A" and "B" are the tab's own choice: nothing goes to the unit,
        // and a change of output keeps it.
        function test_sideBarChoiceIsLocal() {
            prepare(0, true, null)
            var lit = function() { return ["compAAndB", "compA", "compB"].map(function(n) { return child(n).lit }) }
            compare(lit(), [true, false, false])
            mouseClick(child("compB"))
            compare(lit(), [false, false, true])
            verify(!host.tab.compAAndB)
            verify(!host.tab.compIsA)
            mouseClick(child("compA"))
            compare(lit(), [false, true, false])
            compare(host.sent(), [])
            host.tab.currentCh = 1
            verify(!host.tab.compAAndB)
            verify(host.tab.compIsA)
            compare(host.tab.compSide, "A")
        }

        // OK copies the edited side onto the other and links the sides; the
        // confirmation asks also while they are linked.
        function test_linkConfirm_data() {
            return [
                { tag: "fromB", side: "B", from: "B", to: "A" },
                { tag: "linkedStillAsksAndCopiesA", side: null, from: "A", to: "B" }
            ]
        }

        function test_linkConfirm(data) {
            var v = { A: { atk: "40", ratio: "4", rel: "300", thre: -12, on: true, tone: false },
                      B: { atk: "60", ratio: "1000", rel: "500", thre: -25, on: false, tone: true } }
            ;["A", "B"].forEach(function(s) {
                compSetter(s, "Attack")(0, v[s].atk)
                compSetter(s, "Ratio")(0, v[s].ratio)
                compSetter(s, "Release")(0, v[s].rel)
                compSetter(s, "Threshold")(0, v[s].thre)
                compSetter(s, "Enable")(0, v[s].on)
                outputQRT2408["setAnlgoutTestTone" + s + "Enable"](0, v[s].tone)
            })
            prepare(0, true, data.side)
            var confirm = child("compConfirm")
            compare(confirm.mainMessage, "編集中のオシレーター、コンプレッサー設定を\nAB同じにしますか?")
            mouseClick(child("compAAndB"))
            verify(confirm.visible)
            verify(child("mask").visible)
            mouseClick(child("cancelButton", confirm))
            verify(!confirm.visible)
            compare(host.sent(), [])

            mouseClick(child("compAAndB"))
            mouseClick(child("okButton", confirm))
            var f = v[data.from], to = data.to
            compare(host.sent(), prefixed(0, [to + "/COMP/ATK:" + f.atk, to + "/COMP/RATIO:" + f.ratio,
                                              to + "/COMP/REL:" + f.rel, to + "/COMP/THRE:" + f.thre,
                                              to + "/COMP/ENABLE:" + (f.on ? "ON" : "OFF"),
                                              to + "/TESTTONE:" + (f.tone ? "ON" : "OFF")]))
            verify(host.tab.compAAndB)
            verify(host.tab.compIsA)
            verify(!confirm.visible)
            verify(!child("mask").visible)
        }

        function test_level_data() {
            return [
                { tag: "bottomDownNothing", level: "-36", dir: -1, sent: [] },
                { tag: "topUpNothing", level: "0", dir: 1, sent: [] },
                { tag: "up", level: "-20", dir: 1, sent: ["-19"] },
                { tag: "down", level: "-20", dir: -1, sent: ["-21"] },
                { tag: "upToTop", level: "-1", dir: 1, sent: ["0"] }
            ]
        }

        function test_level(data) {
            outputQRT2408.setTestToneVolume(data.level)
            host.clearSent()
            var button = child(data.dir > 0 ? "levelUp" : "levelDown")
            compare(button.repeatInterval, 50)
            mouseClick(button)
            compare(host.sent(), data.sent.map(function(l) { return "TESTTONE/GAIN:" + l }))
            compare(child("value", child("toneLevel")).text, String(Number(data.sent.length ? data.sent[0] : data.level)))
        }

        function choose(name, index) {
            var dropDown = child(name)
            mouseClick(child("box", dropDown))
            tryVerify(function() { return dropDown.opened })
            mouseClick(child("entry" + index, child("list", dropDown).contentItem))
        }

        // The generator is the unit's: TYPE and FREQUENCY show and set it.
        function test_generator() {
            var type = child("toneType"), freq = child("toneFrequency")
            compare(child("shown", type).text, "Sine Wave")
            verify(freq.visible)
            choose("toneType", 1)
            compare(host.sent(), ["TESTTONE/PATT:PINK", "TESTTONE/ENABLE:ON"])
            compare(child("shown", type).text, "Pink Noise")
            verify(!freq.visible)
            host.clearSent()
            choose("toneType", 0)
            compare(host.sent(), ["TESTTONE/ENABLE:OFF"])
            compare(child("shown", type).text, "Off")
            verify(!freq.visible)
            choose("toneType", 3)
            verify(freq.visible)
            host.clearSent()
            choose("toneFrequency", 2)
            compare(host.sent(), ["TESTTONE/FREQ:10000"])
            compare(child("shown", freq).text, "10k")
            outputQRT2408.setTestToneSample(440)
            compare(child("shown", freq).text, "18k")
            compare(freq.unit, "Hz")
        }

        function test_ratioShown_data() {
            return [
                { tag: "infinity", ratio: "1000", shows: "∞ : 1", index: 14, curve: 1000 },
                { tag: "listed", ratio: "2.5", shows: "2.5 : 1", index: 6, curve: 2.5 },
                { tag: "wholeWithOneDecimal", ratio: "2", shows: "2.0 : 1", index: 5, curve: 2 },
                { tag: "offListCountsAsInfinity", ratio: "1.2", shows: "1.2 : 1", index: 14, curve: 1000 }
            ]
        }

        function test_ratioShown(data) {
            compSetter("A", "Ratio")(0, data.ratio)
            compare(child("value", child("ratio")).text, data.shows)
            compare(host.tab.ratioIndex(data.ratio), data.index)
            compare(child("curve", child("compPanel")).ratio, data.curve)
        }

        function test_valuesShown() {
            compSetter("A", "Threshold")(0, -12)
            compSetter("A", "Attack")(0, "34")
            compSetter("A", "Release")(0, "450")
            compare(child("value", child("threshold")).text, "-12 dB")
            compare(child("value", child("attack")).text, "34 ms")
            compare(child("value", child("release")).text, "450 ms")
            compare(child("curve", child("compPanel")).threshold, -12)
        }

        // Which reduction the meter shows; offline it lights no segment.
        function test_grMeterValue_data() {
            return [
                { tag: "stereoLarger", ch: 0, mono: false, side: null, a: -50, b: -45, shows: -45 },
                { tag: "monoLinkedLarger", ch: 1, mono: true, side: null, a: -40, b: -55, shows: -40 },
                { tag: "monoA", ch: 0, mono: true, side: "A", a: -50, b: -45, shows: -50 },
                { tag: "monoB", ch: 0, mono: true, side: "B", a: -45, b: -50, shows: -50 },
                { tag: "out3SideA", ch: 2, mono: false, side: null, a: -50, b: -40, shows: -50 }
            ]
        }

        function test_grMeterValue(data) {
            prepare(data.ch, data.mono, data.side)
            feedGr(data.ch, data.a, data.b)
            fuzzyCompare(host.tab.compGrValue, data.shows, 1e-3)
            var meter = child("grMeter")
            fuzzyCompare(meter.value, data.shows, 1e-3)
            verify(comm.isDemoMode)
            compare(meter.step, 0)
            compare(child("bar", meter).height, 0)
        }
    }
}
