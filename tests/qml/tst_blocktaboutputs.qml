import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The home tab's own output popups (delay, balance, compressor with its A/B
// confirm popup, compressor copy popup) against the real output model,
// offline: what they send is what the protocol's echo shows.
TestWindow {
    id: window
    width: 1184
    height: 666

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

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "BlockTabOutputs"
        when: windowShown

        function tokens(withMeterSwitches) {
            var out = []
            for (var i = 0; i < sent.count; ++i) {
                var t = sent.signalArguments[i][0]
                if (withMeterSwitches || t.indexOf("/COMP/METER:") < 0)
                    out.push(t)
            }
            return out
        }

        function child(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item !== null, "no item " + name)
            return item
        }

        // Qt Quick Controls popups are no visual children of the tab.
        function popup(name) {
            for (var i = 0; i < tab.data.length; ++i) {
                if (tab.data[i].objectName === name)
                    return tab.data[i]
            }
            fail("no popup " + name)
        }

        function button(row, name) {
            return child(child(tab, row), name)
        }

        function init() {
            comm.enableDemoMode()
            for (var name of ["delay", "balance", "outcomp", "paramcopypop1", "confrimpop"])
                popup(name).visible = false
            popup("outcomp").isA = true
            for (var i = 0; i < 4; ++i)
                outputQRT2408.setAnlgoutMonoEnable(i, false)
            sent.clear()
        }

        function cleanupTestCase() {
            comm.enableDemoMode()
        }

        function test_delayEditsTheOutput() {
            outputQRT2408.setAnlgoutDelayTime(1, "40")
            mouseClick(button("outputStrip1", "delayButton"))
            var d = popup("delay")
            verify(d.visible)
            sent.clear()
            mouseClick(child(d, "upButton"))
            mouseClick(child(d, "downButton"))
            compare(tokens(), ["ANLGOUT/2/DELAY/TIME:41", "ANLGOUT/2/DELAY/TIME:40"])
            mouseClick(child(d, "closeButton"))
            verify(!d.visible)
            verify(!child(tab, "bgmask").visible)
        }

        function test_balanceEditsTheOutput() {
            outputQRT2408.setAnlgoutBalance(0, 30)
            mouseClick(button("outputStrip0", "balButton"))
            var b = popup("balance")
            verify(b.visible)
            compare(findChild(b.contentItem, "balanceText").text, "B30")
            sent.clear()
            var dial = findChild(b.contentItem, "dial")
            dial.value = -12
            dial.moved()
            compare(tokens(), ["ANLGOUT/1/BALANCE:-12"])
            compare(findChild(b.contentItem, "balanceText").text, "A12")
        }

        function test_compressorEditsAndSwitchesMetersOnce() {
            mouseClick(button("outputStrip2", "compButton"))
            var c = popup("outcomp")
            verify(c.visible)
            compare(tokens(true).filter(function (t) { return /COMP\/METER:ON$/.test(t) }).length, 8)
            sent.clear()
            mouseClick(child(child(c, "thresholdBox"), "upButton"))
            compare(tokens(), ["ANLGOUT/3/A/COMP/THRE:-9", "ANLGOUT/3/B/COMP/THRE:-9"])
            sent.clear()
            mouseClick(child(c, "closeButton"))
            verify(!c.visible)
            compare(tokens(true).length, 8, "the meters are switched off by one set line")
        }

        function test_confirmMakesSidesEqual() {
            var m = outputQRT2408
            m.setAnlgoutMonoEnable(0, true)
            m.setAnlgoutCompAb(0, false)
            m.setAnlgoutCompAThreshold(0, -21)
            m.setAnlgoutCompARelease(0, "610")
            m.setAnlgoutTestToneAEnable(0, true)
            m.setAnlgoutTestToneBEnable(0, false)
            mouseClick(button("outputStrip0", "compButton"))
            var c = popup("outcomp")
            mouseClick(child(c, "abButton"))
            var confirm = popup("confrimpop")
            verify(confirm.visible)
            compare(confirm.currentOutputNumber, 0)
            sent.clear()
            mouseClick(confirm, 120, 197)
            compare(tokens(), ["ANLGOUT/1/B/COMP/RATIO:2.5", "ANLGOUT/1/B/COMP/REL:610", "ANLGOUT/1/B/COMP/THRE:-21",
                               "ANLGOUT/1/B/COMP/ENABLE:OFF", "ANLGOUT/1/B/TESTTONE:ON", "ANLGOUT/1/COMPAB:ON"])
            verify(!confirm.visible)
            verify(c.isA)
        }

        function test_copyToPastes() {
            var m = outputQRT2408
            m.setAnlgoutCompAAttack(3, "88")
            mouseClick(button("outputStrip3", "compButton"))
            mouseClick(child(popup("outcomp"), "copyButton"))
            var copy = popup("paramcopypop1")
            verify(copy.visible)
            compare([copy.currentCh, copy.pasteCh], [5, 0])
            sent.clear()
            mouseClick(findChild(copy.contentItem, "pasteButton"))
            compare(tokens(), ["ANLGOUT/1/A/COMP/ENABLE:OFF", "ANLGOUT/1/A/COMP/ATK:88", "ANLGOUT/1/A/COMP/THRE:-10",
                               "ANLGOUT/1/A/COMP/RATIO:2.5", "ANLGOUT/1/B/COMP/ENABLE:OFF", "ANLGOUT/1/B/COMP/ATK:88",
                               "ANLGOUT/1/B/COMP/THRE:-10", "ANLGOUT/1/B/COMP/RATIO:2.5"])
            verify(!copy.visible)
        }
    }
}
