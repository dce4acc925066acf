import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The home tab against the program's real models, offline: every setter the
// tab calls comes back through the protocol's echo, which the spy on
// `protocol` records token by token.
TestWindow {
    id: window
    width: 1184
    height: 666

    // The main window's members the tab reads and writes.
    property int currentTab: 0
    property int selPreset: 0
    property string currentPresetName: ""
    function changeCurrentTab(n) { currentTab = n }

    Item {
        id: outputeqtab
        property int currentOutputCh: -1
    }

    BlockTab {
        id: tab
    }

    Component {
        id: freshTab
        BlockTab {}
    }

    Component {
        id: onlineHost
        BlockTabOnlineHost {}
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "BlockTab"
        when: windowShown

        function sentTokens() {
            var tokens = []
            for (var i = 0; i < sent.count; ++i)
                tokens.push(sent.signalArguments[i][0])
            return tokens
        }

        function child(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item !== null, "no item " + name)
            return item
        }

        function element(rowName, buttonName) {
            return child(child(tab, rowName), buttonName)
        }

        function rectIn(item) {
            var p = item.mapToItem(tab, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }

        function holeRect() {
            var m = child(tab, "bgmask")
            return Qt.rect(m.holeLeft, m.holeUp, tab.width - m.holeLeft - m.holeRight,
                           tab.height - m.holeUp - m.holeDown)
        }

        function contains(outer, inner) {
            return inner.x >= outer.x && inner.y >= outer.y
                && inner.x + inner.width <= outer.x + outer.width
                && inner.y + inner.height <= outer.y + outer.height
        }

        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width
                && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function hideAllPopups(t) {
            var names = ["inputgain", "inputcomp", "inputeq", "inparamcopypop1", "faderpop", "faderusbpop",
                         "chpop", "delay", "balance", "outcomp", "paramcopypop1", "confrimpop"]
            for (var i = 0; i < names.length; ++i)
                popupOf(t, names[i]).visible = false
            t.selInCh = -1
            t.selOutCh = -1
        }

        // The tab's popups carry their ids as object names; some are
        // Qt Quick Controls popups, which are no visual children.
        function popupOf(t, name) {
            for (var i = 0; i < t.data.length; ++i) {
                if (t.data[i].objectName === name)
                    return t.data[i]
            }
            fail("no popup " + name)
        }

        function setLinked(linked) {
            if ((inputQRT2408.anlginStlink[6] === true) !== linked)
                inputQRT2408.setAnlginStlink(6, linked)
            compare(inputQRT2408.anlginStlink[6] === true, linked)
        }

        function initTestCase() {
            comm.enableDemoMode()
        }

        function init() {
            hideAllPopups(tab)
            setLinked(false)
            sent.clear()
        }

        function cleanupTestCase() {
            hideAllPopups(tab)
            // Back to the offline start values for the other test files.
            comm.enableDemoMode()
        }

        function test_linkedPairLayout() {
            inputQRT2408.setAnlginSel(6, true)
            inputQRT2408.setAnlginEqEnable(6, false)
            inputQRT2408.setAnlginEqEnable(12, true)
            setLinked(true)

            var mono7 = child(tab, "inputStrip6")
            compare(child(tab, "inputStrip7").visible, false, "MONO 8 strip hidden")
            compare(child(tab, "inputName7").visible, false, "MONO 8 name hidden")
            compare(child(tab, "inputName6").label, "MONO 7-8")
            compare(rectIn(child(tab, "inputName6")).y, 343)
            compare(rectIn(mono7).y, 328)
            compare(child(mono7, "trimButton").text, "LINE", "a pair is on LINE whatever record 6 says")
            compare(child(mono7, "compButton").visible, false)
            compare(mono7.eqEnable, true, "the EQ button lights from record 12")
            compare(String(child(tab, "linkButton").border.color), "#ffffff")

            mouseClick(child(mono7, "eqButton"))
            var eq = popupOf(tab, "inputeq")
            verify(eq.visible)
            compare(eq.currentInputNumber, 12)
            compare([eq.x, eq.y], [451, 48], "placed as for MONO 7")
            compare(child(child(mono7, "eqButton"), "frame").visible, true)
            var mask = child(tab, "bgmask")
            compare([mask.holeLeft, mask.holeRight, mask.holeUp, mask.holeDown], [398, 740, 341, 299])
            verify(contains(holeRect(), rectIn(child(mono7, "eqButton"))))
            verify(!overlaps(holeRect(), Qt.rect(eq.x, eq.y, eq.width, eq.height)),
                   "the EQ popup leaves the pair's EQ button visible")

            hideAllPopups(tab)
            setLinked(false)
            compare(child(tab, "inputStrip7").visible, true)
            compare(child(tab, "inputName6").label, "MONO 7")
            compare(rectIn(child(tab, "inputStrip6")).y, 310)
            compare(child(child(tab, "inputStrip6"), "compButton").visible, true)
            inputQRT2408.setAnlginEqEnable(12, false)
        }

        function test_signalLinesStopAtTheLinkButton_data() {
            return [
                { tag: "mono7Line", linked: false, lineY: 335 },
                { tag: "mono8Line", linked: false, lineY: 375 },
                { tag: "linkedPairLine", linked: true, lineY: 353 }
            ]
        }

        // The strips' signal lines cross the LINK button: it lies above the
        // strips and is filled with the panel's black, so inside its border
        // no line runs through the letters.
        function test_signalLinesStopAtTheLinkButton(data) {
            setLinked(data.linked)
            var button = child(tab, "linkButton")
            var link = rectIn(button)
            verify(data.lineY > link.y && data.lineY < link.y + link.height, "the line crosses the button")
            verify(Qt.colorEqual(button.color, "black"), "filled: " + button.color)
            var order = tab.children
            var strip = child(tab, data.linked ? "inputStrip6" : "inputStrip7")
            var stripAt = -1, buttonAt = -1
            for (var i = 0; i < order.length; ++i) {
                if (order[i] === strip) stripAt = i
                if (order[i] === button) buttonAt = i
            }
            verify(stripAt >= 0 && buttonAt > stripAt && button.z >= strip.z, "drawn above the strip")
        }

        // A strip clips what it holds, so every part of it, hidden ones
        // such as a button's frame included, must lie within the strip.
        function test_stripsHoldAllTheirParts() {
            var strips = []
            for (var i = 0; i < 13; ++i)
                strips.push(child(tab, "inputStrip" + i))
            for (i = 0; i < 5; ++i)
                strips.push(child(tab, "outputStrip" + i))
            var outside = []
            function check(strip, item) {
                for (var k = 0; k < item.children.length; ++k) {
                    var part = item.children[k]
                    var r = part.mapToItem(strip, 0, 0, part.width, part.height)
                    if (r.x < 0 || r.y < 0 || r.x + r.width > strip.width || r.y + r.height > strip.height)
                        outside.push(strip.objectName + "/" + (part.objectName || part) + " at " + r)
                    check(strip, part)
                }
            }
            for (i = 0; i < strips.length; ++i) {
                verify(strips[i].clip, strips[i].objectName + " clips")
                check(strips[i], strips[i])
            }
            compare(outside, [])
        }

        function test_popupAtPlaceWithHole_data() {
            return [
                { tag: "mono1Trim", row: "inputStrip0", button: "trimButton", popup: "inputgain",
                  at: [269, 85], hole: [206, 922, 83, 557] },
                { tag: "mono3Comp", row: "inputStrip2", button: "compButton", popup: "inputcomp",
                  at: [396, 61], hole: [330, 798, 163, 477] },
                { tag: "mono7Eq", row: "inputStrip6", button: "eqButton", popup: "inputeq",
                  at: [451, 48], hole: [398, 740, 323, 317] },
                { tag: "stereo2Eq", row: "inputStrip9", button: "eqButton", popup: "inputeq",
                  at: [451, 48], hole: [398, 740, 454, 186] },
                { tag: "mono8Fader", row: "inputStrip7", button: "faderButton", popup: "faderpop",
                  at: [532, 59], hole: [456, 662, 363, 277] },
                { tag: "stereo4Fader", row: "inputStrip11", button: "faderButton", popup: "faderpop",
                  at: [532, 59], hole: [456, 662, 532, 108] },
                { tag: "usbInFader", row: "inputStrip12", button: "faderButton", popup: "faderusbpop",
                  at: [532, 236], hole: [456, 662, 585, 55] },
                { tag: "mono5Name", row: "inputName4", button: "nameButton", popup: "chpop",
                  at: [418, 160], hole: [0, 1012, 243, 397] },
                { tag: "usbInName", row: "inputName12", button: "nameButton", popup: "chpop",
                  at: [418, 160], hole: [0, 1012, 585, 55] },
                { tag: "out2Delay", row: "outputStrip1", button: "delayButton", popup: "delay",
                  at: [801, 75], hole: [738, 390, 154, 486] },
                { tag: "out4Delay", row: "outputStrip3", button: "delayButton", popup: "delay",
                  at: [801, 75], hole: [738, 390, 293, 349] },
                { tag: "out1Balance", row: "outputStrip0", button: "balButton", popup: "balance",
                  at: [853, 75], hole: [800, 338, 85, 555] },
                { tag: "out1Fader", row: "outputStrip0", button: "faderButton", popup: "faderpop",
                  at: [565, 59], hole: [852, 266, 85, 555] },
                { tag: "out4Fader", row: "outputStrip3", button: "faderButton", popup: "faderpop",
                  at: [565, 59], hole: [852, 266, 293, 349] },
                { tag: "usbOutFader", row: "outputStrip4", button: "faderButton", popup: "faderusbpop",
                  at: [565, 59], hole: [852, 266, 362, 280] },
                { tag: "out3Comp", row: "outputStrip2", button: "compButton", popup: "outcomp",
                  at: [516, 61], hole: [924, 204, 224, 418] },
                { tag: "out2Comp", row: "outputStrip1", button: "compButton", popup: "outcomp",
                  at: [516, 61], hole: [924, 204, 154, 486] },
                { tag: "out1Name", row: "outputName0", button: "nameButton", popup: "chpop",
                  at: [418, 160], hole: [1067, 16, 70, 555] },
                { tag: "usbOutName", row: "outputName4", button: "nameButton", popup: "chpop",
                  at: [418, 160], hole: [1067, 16, 346, 279] },
                { tag: "recOutName", row: "outputName5", button: "nameButton", popup: "chpop",
                  at: [418, 160], hole: [1067, 16, 415, 210] }
            ]
        }

        function test_popupAtPlaceWithHole(data) {
            var mask = child(tab, "bgmask")
            compare(mask.visible, false)
            var button = element(data.row, data.button)
            mouseClick(button)
            var pop = popupOf(tab, data.popup)
            verify(pop.visible, data.popup + " shown")
            compare([pop.x, pop.y], data.at)
            verify(mask.visible)
            compare([mask.holeLeft, mask.holeRight, mask.holeUp, mask.holeDown], data.hole)
            verify(contains(holeRect(), rectIn(button)), "the hole shows the button that opened the popup")
            verify(!overlaps(holeRect(), Qt.rect(pop.x, pop.y, pop.width, pop.height)),
                   "the popup covers none of the hole")
            compare(child(button, "frame").visible, true, "the opening button is framed")

            // The mask swallows a click on another element.
            mouseClick(child(tab, "matrixBlock"))
            compare(window.currentTab, 0)
        }

        function test_copySourceRowCannotBeChecked_data() {
            return [
                { tag: "fromCompOfMono1", button: "compButton", popup: "inputcomp" },
                { tag: "fromEqOfMono1", button: "eqButton", popup: "inputeq" }
            ]
        }

        // A tab just created: its copy popup starts with MONO 1 as both source
        // and target, the state in which that row could once be checked.
        function test_copySourceRowCannotBeChecked(data) {
            var t = createTemporaryObject(freshTab, window)
            mouseClick(child(child(t, "inputStrip0"), data.button))
            mouseClick(child(popupOf(t, data.popup), "copyButton"))
            var c = popupOf(t, "inparamcopypop1")
            verify(c.visible)
            var source = child(c, "row0")
            verify(!source.checkable)
            verify(source.opacity < 1, "the source's row is dimmed")
            mouseClick(source)
            verify(!source.checked)
            compare(c.pasteCh, 1)
            verify(child(c, "row1").checked)
            hideAllPopups(t)
        }

        function meterLine(tokens) {
            for (var i = 0; i < tokens.length; ++i)
                comm.recievedMeter(tokens[i])
            comm.recievedMeter("")
        }

        function litSegments(meter) {
            var lit = []
            for (var i = 0; i < 6; ++i)
                lit.push(String(child(meter, "segment" + i).color) !== "#5c5c5c")
            return lit
        }

        // Levels as the unit reports them: -2, -20, -40 and -50 dBFS.
        function test_lampsAndMetersFollowTheUnit() {
            meterLine(["ANLGIN/3/METER/PRE:65AC8C2E", "ANLGIN/4/METER/PRE:CCCCCCD", "ANLGIN/5/METER/PRE:679F1C",
                       "USBIN/1/METER/PRE:CCCCCCD",
                       "ANLGOUT/1/A/METER:CCCCCCD", "ANLGOUT/1/B/METER:147AE14",
                       "ANLGOUT/3/A/METER:679F1C", "OUTUSB/1/METER/A:65AC8C2E"])
            var peak = child(child(tab, "inputStrip2"), "lamp")
            var signal = child(child(tab, "inputStrip3"), "lamp")
            var quiet = child(child(tab, "inputStrip4"), "lamp")
            tryCompare(peak, "peak", true)
            tryCompare(signal, "signal", true)
            compare(signal.peak, false)
            compare(quiet.signal || quiet.peak, false, "-50 dBFS lights no input lamp")
            tryCompare(child(child(tab, "inputStrip12"), "lamp"), "signal", true)
            tryCompare(child(child(tab, "outputStrip2"), "lamp"), "signal", true, 1000,
                       "an output lamp lights from -54")
            tryCompare(child(child(tab, "outputStrip4"), "lamp"), "peak", true)
            var out1 = child(tab, "outputStrip0")
            tryVerify(function() { return litSegments(child(out1, "meterA"))[2] })
            compare(litSegments(child(out1, "meterA")), [false, false, true, true, true, true])
            compare(litSegments(child(out1, "meterB")), [false, false, false, false, true, true])

            meterLine(["ANLGIN/3/METER/PRE:0", "ANLGIN/4/METER/PRE:0", "ANLGIN/5/METER/PRE:0",
                       "USBIN/1/METER/PRE:0", "ANLGOUT/1/A/METER:0", "ANLGOUT/1/B/METER:0",
                       "ANLGOUT/3/A/METER:0", "OUTUSB/1/METER/A:0"])
            tryCompare(peak, "peak", false, 1000, "the lamp falls back at 15 dB per second")
            compare(peak.signal, true, "on its way down it passes the signal level")
        }

        function test_nonPopupButtons_data() {
            return [
                { tag: "matrix", row: "", button: "matrixBlock", tab: 2, eqCh: -1 },
                { tag: "out2Eq", row: "outputStrip1", button: "eqButton", tab: 4, eqCh: 1 },
                { tag: "out4Eq", row: "outputStrip3", button: "eqButton", tab: 4, eqCh: 3 }
            ]
        }

        function test_nonPopupButtons(data) {
            window.currentTab = 0
            outputeqtab.currentOutputCh = -1
            mouseClick(data.row === "" ? child(tab, data.button) : element(data.row, data.button))
            compare(window.currentTab, data.tab)
            compare(outputeqtab.currentOutputCh, data.eqCh)
            compare(child(tab, "bgmask").visible, false)
            window.currentTab = 0
        }

        function test_monoStereoToggles() {
            outputQRT2408.setAnlgoutMonoEnable(1, false)
            sent.clear()
            var mono = element("outputStrip1", "monoButton")
            compare(mono.text, "STEREO")
            mouseClick(mono)
            compare(sentTokens(), ["ANLGOUT/2/MONO:ON"])
            compare(mono.text, "MONO")
            mouseClick(mono)
            compare(mono.text, "STEREO")
        }

        function test_compButtonsSwitchGrMeters() {
            mouseClick(element("inputStrip1", "compButton"))
            var comp = popupOf(tab, "inputcomp")
            compare(comp.currentInputNumber, 1)
            compare(tab.selInCh, 1)
            mouseClick(child(comp, "closeButton"))
            compare(comp.visible, false)
            compare(tab.selInCh, -1)
            compare(child(tab, "bgmask").visible, false)
        }

        function test_renameThroughNamePopup_data() {
            return [
                { tag: "mono3", row: "inputName2", heading: "MONO 3", text: "VOCAL \"LEAD\"", shown: "VOCAL LEAD",
                  read: function() { return inputQRT2408.anlginName[2] } },
                { tag: "linkedMono7", row: "inputName6", linked: true, heading: "MONO 7", text: "PAIR",
                  shown: "PAIR", read: function() { return inputQRT2408.anlginName[6] } },
                { tag: "usbIn", row: "inputName12", heading: "USB IN", text: "PC", shown: "PC",
                  read: function() { return inputQRT2408.usbinName[0] } },
                { tag: "out2", row: "outputName1", heading: "OUT 2", text: "ZONE B", shown: "ZONE B",
                  read: function() { return outputQRT2408.anlgoutName[1] } },
                { tag: "usbOut", row: "outputName4", heading: "USB OUT", text: "REC PC", shown: "REC PC",
                  read: function() { return outputQRT2408.usboutName[0] } },
                { tag: "recOut", row: "outputName5", heading: "REC OUT", text: "ARCHIVE", shown: "ARCHIVE",
                  read: function() { return outputQRT2408.recoutName[0] } }
            ]
        }

        function test_renameThroughNamePopup(data) {
            setLinked(data.linked === true)
            var row = child(tab, data.row)
            var chpop = popupOf(tab, "chpop")
            mouseClick(child(row, "nameButton"))
            verify(chpop.visible)
            compare(chpop.selCh, data.heading)
            compare(chpop.nameText, data.read(), "the field starts with the current name")
            compare(row.active, true, "the name button shows its popup is open")

            chpop.nameText = data.text
            mouseClick(child(chpop, "okButton"))
            compare(chpop.visible, false)
            compare(data.read(), data.shown)
            compare(row.name, data.shown)
            compare(tab.selInCh, -1)
            compare(tab.selOutCh, -1)
            compare(row.active, false)
        }

        function test_namePopupCloseSendsNothing() {
            var chpop = popupOf(tab, "chpop")
            mouseClick(element("inputName0", "nameButton"))
            chpop.nameText = "NEVER"
            mouseClick(child(chpop, "closeButton"))
            compare(chpop.visible, false)
            compare(sentTokens(), [])
            compare(tab.selInCh, -1)
            compare(tab.selOutCh, -1)
            verify(inputQRT2408.anlginName[0] !== "NEVER")
        }

        function test_nameFieldTakesTwentyCharacters() {
            var chpop = popupOf(tab, "chpop")
            mouseClick(element("inputName0", "nameButton"))
            var field = child(chpop, "nameField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_A)
            for (var i = 0; i < 25; ++i)
                keyClick(Qt.Key_B)
            compare(chpop.nameText.length, 20)
        }

        function test_stereoLinkSequence_data() {
            return [
                { tag: "linkFromMic", linked: false, mic: true,
                  tokens: ["ANLGIN/7/TRIM:0", "ANLGIN/7/SEL:LINE", "ANLGIN/8/SEL:LINE",
                           "ANLGIN/7/PAD:ON", "ANLGIN/8/PAD:ON", "ANLGIN/7/PHANT:OFF", "ANLGIN/8/PHANT:OFF",
                           "ANLGIN/7/STLINK:ON"] },
                { tag: "linkFromLine", linked: false, mic: false, tokens: ["ANLGIN/7/STLINK:ON"] },
                { tag: "unlinkHandsMono7ToMono8", linked: true, mic: false,
                  tokens: ["ANLGIN/8/TRIM:3.5", "ANLGIN/8/FADER:-12.0", "ANLGIN/8/FLINK:ON", "ANLGIN/8/FLOCK:OFF",
                           "ANLGIN/8/SEL:LINE",
                           "MIX/1/ANLGIN/8/MUTE:ON", "MIX/2/ANLGIN/8/MUTE:OFF",
                           "MIX/3/ANLGIN/8/MUTE:ON", "MIX/4/ANLGIN/8/MUTE:OFF",
                           "MIX/1/ANLGIN/8/FADER:-5.0", "MIX/2/ANLGIN/8/FADER:-10.0",
                           "MIX/3/ANLGIN/8/FADER:-INF", "MIX/4/ANLGIN/8/FADER:-20.0",
                           "ANLGIN/7/STLINK:OFF"] }
            ]
        }

        function test_stereoLinkSequence(data) {
            inputQRT2408.setAnlginSel(6, data.mic)
            inputQRT2408.setAnlginTrim(6, data.mic ? "20.0" : "3.5")
            inputQRT2408.setAnlginFader(6, "-12.0")
            inputQRT2408.setAnlginFlink(6, true)
            inputQRT2408.setAnlginFlock(6, false)
            inputQRT2408.setAnlginTrim(7, "0.0")
            inputQRT2408.setAnlginFader(7, "0.0")
            var mutes = [true, false, true, false]
            var levels = ["-5.0", "-10.0", "-INF", "-20.0"]
            for (var m = 0; m < 4; ++m) {
                mixQRT2408.setMixAnlgin7Mute(m, mutes[m])
                mixQRT2408.setMixAnlgin7Fader(m, levels[m])
                mixQRT2408.setMixAnlgin8Fader(m, "0.0")
            }
            setLinked(data.linked)
            sent.clear()

            mouseClick(child(tab, "linkButton"))
            compare(sentTokens(), data.tokens)
            compare(inputQRT2408.anlginStlink[6] === true, !data.linked)
            if (data.linked) {
                compare(mixQRT2408.mixAnlgin8Mute, mutes)
                compare(mixQRT2408.mixAnlgin8Fader, levels)
            }
        }

        function setPatterns(a, b, c, d) {
            comm.recievedData("PATSW/A:" + a)
            comm.recievedData("PATSW/B:" + b)
            comm.recievedData("PATSW/C:" + c)
            comm.recievedData("PATSW/D:" + d)
            compare([auxQRT2408.patternSwPatternA, auxQRT2408.patternSwPatternB,
                     auxQRT2408.patternSwPatternC, auxQRT2408.patternSwPatternD], [a, b, c, d])
        }

        function test_patternButtonLoadsAssignedPreset_data() {
            return [
                { tag: "A", index: 0, preset: 5, text: "05:" },
                { tag: "B", index: 1, preset: 9, text: "09:" },
                { tag: "C", index: 2, preset: 12, text: "12:" },
                { tag: "D", index: 3, preset: 16, text: "16:" }
            ]
        }

        function test_patternButtonLoadsAssignedPreset(data) {
            setPatterns(5, 9, 12, 16)
            // The window's selection is the pattern tab's memory 0-15, not a
            // pattern button.
            window.selPreset = 7
            comm.recievedData("PRESET/" + data.preset + "/NAME:\"Scene " + data.preset + "\"")
            comm.recievedData("PRESET/CUR:1")
            var pattern = child(tab, "pattern" + data.tag)
            compare(child(pattern, "presetText").text, data.text + "Scene " + data.preset)
            compare(pattern.lit, false)

            mouseClick(child(pattern, "letterButton"))
            compare(presetQRT2408.currentPreset, data.preset, "offline the image's block is loaded")
            compare(tab.selPreset, data.index)
            compare(window.selPreset, 7)
            compare(window.currentPresetName, "Scene " + data.preset)
            compare(pattern.lit, true)
            compare(String(child(pattern, "letterButton").base), "#22a1ff")
            var others = ["A", "B", "C", "D"]
            for (var i = 0; i < 4; ++i) {
                if (i !== data.index)
                    compare(child(tab, "pattern" + others[i]).lit, false)
            }
        }

        function test_unassignedPatternDoesNothing() {
            setPatterns(2, 0, 3, 4)
            comm.recievedData("PRESET/CUR:3")
            compare(tab.selPreset, 2)
            window.currentPresetName = "kept"
            sent.clear()
            var pattern = child(tab, "patternB")
            compare(child(pattern, "presetText").text, "00:")
            mouseClick(child(pattern, "letterButton"))
            compare(sentTokens(), [], "no block -1 is replayed")
            compare(presetQRT2408.currentPreset, 3)
            compare(tab.selPreset, 2)
            compare(window.currentPresetName, "kept")
        }

        function test_onlinePatternButtons() {
            var host = createTemporaryObject(onlineHost, window)
            var online = host.tab
            setPatterns(7, 0, 3, 4)
            sent.clear()
            mouseClick(child(child(online, "patternB"), "letterButton"))
            compare(sentTokens(), [], "no PRESET/LOAD:0 online")
            mouseClick(child(child(online, "patternA"), "letterButton"))
            compare(sentTokens(), ["PRESET/LOAD:7"])
            compare(online.selPreset, 0)
        }

        function test_onlineLinkFromMicKeepsPadAndPhantom() {
            var host = createTemporaryObject(onlineHost, window)
            inputQRT2408.setAnlginSel(6, true)
            inputQRT2408.setAnlginTrim(6, "12.0")
            sent.clear()
            mouseClick(child(host.tab, "linkButton"))
            compare(sentTokens(), ["ANLGIN/7/TRIM:0", "ANLGIN/7/SEL:LINE", "ANLGIN/8/SEL:LINE", "ANLGIN/7/STLINK:ON"])
        }

        function test_initializeSelectsFirstHolder_data() {
            return [
                { tag: "firstOfTwo", patterns: [3, 7, 7, 1], current: 7, start: 3, selected: 1 },
                { tag: "onlyD", patterns: [3, 7, 8, 1], current: 1, start: 0, selected: 3 },
                { tag: "noneKeepsSelection", patterns: [3, 7, 8, 1], current: 11, start: 2, selected: 2 },
                { tag: "unassignedNeverMatches", patterns: [0, 0, 0, 0], current: 1, start: 1, selected: 1 }
            ]
        }

        function test_initializeSelectsFirstHolder(data) {
            var p = data.patterns
            setPatterns(p[0], p[1], p[2], p[3])
            comm.recievedData("PRESET/CUR:" + data.current)
            tab.selPreset = data.start
            tab.initialize()
            compare(tab.selPreset, data.selected)
            var letters = ["A", "B", "C", "D"]
            for (var i = 0; i < 4; ++i)
                compare(child(tab, "pattern" + letters[i]).lit, i === data.selected && p[i] === data.current,
                        "pattern " + letters[i])
        }

        function test_initializeFollowsModel() {
            setPatterns(3, 7, 8, 1)
            comm.recievedData("PRESET/CUR:8")
            compare(tab.selPreset, 2, "a new current preset selects its switch")
            comm.recievedData("PATSW/A:8")
            compare(tab.selPreset, 0, "a switch taking the current preset comes first")
        }
    }
}
