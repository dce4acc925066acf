import QtQuick 2.15
import "BlockLayout.js" as Layout

// The home tab: the unit's signal flow as a block diagram. Inputs on the
// left, the MATRIX block in the middle, outputs on the right, and the four
// pattern buttons. It holds no unit data: everything shown is bound to the
// models and every edit goes through a model setter. Its strips and popups
// reach the popups below by their ids, so those ids are part of its surface.
Item {
    id: blocktab

    property int selInCh: -1         // 0-11 analog, 12 USB IN, -1 none
    property int selOutCh: -1        // 0-3 OUT 1-4, 4 USB OUT, 5 REC OUT, -1 none
    property int selPreset: 0        // pattern button A-D taken as selected
    readonly property real micMin: 0.0
    readonly property real micMax: 36.0
    readonly property real lineMin: -10.0
    readonly property real lineMax: 10.0
    // The EQ popup closes itself by this name.
    property alias eqpop1: inputeq
    // A popup shows and the mask takes every click outside it; the window
    // extends the mask over the header and footer, which lie above the tab.
    readonly property bool popupShown: bgmask.visible

    readonly property bool _linked: inputQRT2408.anlginStlink[Layout.pairChannel] === true
    property bool _nameIsInput: true
    // Margins of the hole the mask leaves over the edited element, null while
    // no popup of the tab shows.
    readonly property var _hole: _currentHole()

    width: Layout.tabWidth
    height: Layout.tabHeight

    // Selects the first of A-D whose preset is the current one; keeps the
    // selection when none holds it.
    function initialize() {
        var current = presetQRT2408.currentPreset
        for (var x = 0; x < 4; ++x) {
            if (_patternPreset(x) === current) {
                selPreset = x
                return
            }
        }
    }

    function _patternPreset(x) {
        switch (x) {
        case 0: return auxQRT2408.patternSwPatternA
        case 1: return auxQRT2408.patternSwPatternB
        case 2: return auxQRT2408.patternSwPatternC
        default: return auxQRT2408.patternSwPatternD
        }
    }

    // Recalls the preset of pattern button x. A switch the unit has not
    // reported yet holds 0: recalling it would send "PRESET/LOAD:0" online
    // and ask for block -1 offline, so such a button does nothing.
    function loadPattern(x) {
        var p = _patternPreset(x)
        if (!Layout.isPreset(p))
            return
        if (comm.isDemoMode)
            presetQRT2408.loadOfflineModePreset(p - 1, inputQRT2408, outputQRT2408, mixQRT2408,
                                                auxQRT2408, remoteioQRT2408, extQRT2408, systemQRT2408)
        else
            presetQRT2408.loadPreset(p)
        window.currentPresetName = presetQRT2408.presetName[p - 1]
        selPreset = x
        initialize()
    }

    // LINK: links MONO 7-8 into one stereo channel, or splits them. A pair is
    // always on LINE; splitting hands MONO 7's level settings and mix sends to
    // MONO 8 before the link goes off. Every value is read before the first
    // call, since offline each call changes the model at once.
    function toggleStereoLink() {
        var m7 = Layout.pairChannel
        var m8 = m7 + 1
        var linked = inputQRT2408.anlginStlink[m7] === true
        if (inputQRT2408.anlginSel[m7] === true) {
            inputQRT2408.setAnlginTrim(m7, "0")
            inputQRT2408.setAnlginSel(m7, false)
            inputQRT2408.setAnlginSel(m8, false)
            if (comm.isDemoMode) {
                inputQRT2408.setAnlginPad(m7, true)
                inputQRT2408.setAnlginPad(m8, true)
                inputQRT2408.setAnlginPhantom(m7, false)
                inputQRT2408.setAnlginPhantom(m8, false)
            }
        }
        if (linked) {
            inputQRT2408.setAnlginTrim(m8, inputQRT2408.anlginTrim[m7])
            inputQRT2408.setAnlginFader(m8, inputQRT2408.anlginFader[m7])
            inputQRT2408.setAnlginFlink(m8, inputQRT2408.anlginFlink[m7])
            inputQRT2408.setAnlginFlock(m8, inputQRT2408.anlginFlock[m7])
            inputQRT2408.setAnlginSel(m8, false)
            var mutes = mixQRT2408.mixAnlgin7Mute
            var faders = mixQRT2408.mixAnlgin7Fader
            for (var m = 0; m < 4; ++m)
                mixQRT2408.setMixAnlgin8Mute(m, mutes[m])
            for (m = 0; m < 4; ++m)
                mixQRT2408.setMixAnlgin8Fader(m, faders[m])
        }
        inputQRT2408.setAnlginStlink(m7, !linked)
    }

    function _inputName(n) {
        return n === Layout.usbInput ? inputQRT2408.usbinName[0] : inputQRT2408.anlginName[n]
    }

    function _outputName(n) {
        if (n === Layout.usbOutput)
            return outputQRT2408.usboutName[0]
        if (n === Layout.recOutput)
            return outputQRT2408.recoutName[0]
        return outputQRT2408.anlgoutName[n]
    }

    function openInputName(n) {
        selInCh = n
        _nameIsInput = true
        chpop.selCh = Layout.inputs[n].label
        chpop.nameText = _inputName(n)
        chpop.visible = true
    }

    function openOutputName(n) {
        selOutCh = n
        _nameIsInput = false
        chpop.selCh = Layout.outputs[n].label
        chpop.nameText = _outputName(n)
        chpop.visible = true
    }

    function _storeName() {
        var text = chpop.nameText
        if (_nameIsInput) {
            if (selInCh === Layout.usbInput)
                inputQRT2408.setUsbinName(0, text)
            else if (selInCh >= 0)
                inputQRT2408.setAnlginName(selInCh, text)
            selInCh = -1
        } else {
            if (selOutCh === Layout.usbOutput)
                outputQRT2408.setUsboutName(0, text)
            else if (selOutCh === Layout.recOutput)
                outputQRT2408.setRecoutName(0, text)
            else if (selOutCh >= 0)
                outputQRT2408.setAnlgoutName(selOutCh, text)
            selOutCh = -1
        }
        chpop.visible = false
    }

    function openGain(n) {
        selInCh = n
        inputgain.chNo = n
        inputgain.visible = true
    }

    function openInputComp(n) {
        inputQRT2408.setCompGrMeterEnable(true)
        selInCh = n
        inputcomp.currentInputNumber = n
        inputcomp.visible = true
    }

    function openInputEq(n) {
        selInCh = n
        inputeq.currentInputNumber = (n === Layout.pairChannel && _linked) ? Layout.pairRecord : n
        inputeq.visible = true
    }

    function openInputFader(n) {
        selInCh = n
        if (n === Layout.usbInput) {
            faderusbpop.chName = inputQRT2408.usbinName[0]
            faderusbpop.isIn = true
            faderusbpop.chNo = 0
            faderusbpop.x = 532
            faderusbpop.y = 236
            faderusbpop.visible = true
        } else {
            faderpop.chName = inputQRT2408.anlginName[n]
            faderpop.isIn = true
            faderpop.chNo = n
            faderpop.x = 532
            faderpop.y = 59
            faderpop.visible = true
        }
    }

    function openOutputEq(n) {
        outputeqtab.currentOutputCh = n
        window.changeCurrentTab(4)
    }

    function openDelay(n) {
        delay.currentOutputNumber = n
        delay.visible = true
    }

    function openBalance(n) {
        balance.chNo = n
        balance.visible = true
    }

    function openOutputFader(n) {
        selOutCh = n
        var pop = n === Layout.usbOutput ? faderusbpop : faderpop
        pop.chName = _outputName(n)
        pop.isIn = false
        pop.chNo = n === Layout.usbOutput ? 0 : n
        pop.x = 565
        pop.y = 59
        pop.visible = true
    }

    function openOutputComp(n) {
        outputQRT2408.setCompGrMeterEnable(true)
        selOutCh = n
        outcomp.currentOutputNumber = n
        outcomp.visible = true
    }

    function _currentHole() {
        var c = Layout.columns
        if (chpop.visible)
            return _nameIsInput ? Layout.inputHole(selInCh, _linked, c.inputName) : Layout.outputNameHole(selOutCh)
        if (inputgain.visible)
            return Layout.inputHole(inputgain.chNo, _linked, c.trim)
        if (inputcomp.visible)
            return Layout.inputHole(inputcomp.currentInputNumber, _linked, c.inputComp)
        if (inputeq.visible) {
            // Record 12 is the linked pair, drawn in the MONO 7 row.
            var record = inputeq.currentInputNumber
            return Layout.inputHole(record === Layout.pairRecord ? Layout.pairChannel : record, _linked, c.inputEq)
        }
        if (faderpop.visible)
            return faderpop.isIn ? Layout.inputHole(faderpop.chNo, _linked, c.inputFader)
                                 : Layout.outputHole(faderpop.chNo, c.outputFader)
        if (faderusbpop.visible)
            return faderusbpop.isIn ? Layout.inputHole(Layout.usbInput, _linked, c.inputFader)
                                    : Layout.outputHole(Layout.usbOutput, c.outputFader)
        if (delay.visible)
            return Layout.outputHole(delay.currentOutputNumber, c.delay)
        if (balance.visible)
            return Layout.outputHole(balance.chNo, c.balance)
        if (outcomp.visible)
            return Layout.outputHole(outcomp.currentOutputNumber, c.outputComp)
        return null
    }

    Connections {
        target: auxQRT2408
        function onPatternSwPatternAChanged() { blocktab.initialize() }
        function onPatternSwPatternBChanged() { blocktab.initialize() }
        function onPatternSwPatternCChanged() { blocktab.initialize() }
        function onPatternSwPatternDChanged() { blocktab.initialize() }
    }

    Connections {
        target: presetQRT2408
        function onCurrentPresetChanged() { blocktab.initialize() }
    }

    Rectangle {
        anchors.fill: parent
        color: "#2E2E2E"
    }

    // ---- Inputs ----

    Rectangle {
        x: 172
        y: 39
        width: 471
        height: 584
        radius: 6
        color: "black"
    }

    Text {
        x: 247
        y: 53
        text: "SIG(-30dBFS)/PEAK"
        color: "#9B9B9B"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Repeater {
        model: Layout.inputs.length
        BlockNameButton {
            objectName: "inputName" + index
            x: Layout.inputs[index].nameX
            y: Layout.inputNameY(index, blocktab._linked)
            width: Layout.inputNameRight - x
            visible: !(index === Layout.pairChannel + 1 && blocktab._linked)
            label: Layout.inputLabel(index, blocktab._linked)
            name: index === Layout.usbInput ? inputQRT2408.usbinName[0] : inputQRT2408.anlginName[index]
            active: chpop.visible && blocktab._nameIsInput && blocktab.selInCh === index
            hoverable: !bgmask.visible
            onClicked: blocktab.openInputName(index)
        }
    }

    Repeater {
        model: Layout.inputs.length
        BlockInputStrip {
            readonly property bool _mono: index < 8
            readonly property bool _pair: index === Layout.pairChannel && blocktab._linked

            objectName: "inputStrip" + index
            x: Layout.stripX
            y: Layout.inputStripY(index, blocktab._linked)
            chNo: index
            visible: !(index === Layout.pairChannel + 1 && blocktab._linked)
            trimVisible: _mono
            compVisible: _mono && !_pair
            eqVisible: index !== Layout.usbInput
            sel: _mono && !_pair && inputQRT2408.anlginSel[index] === true
            compEnable: _mono && inputQRT2408.anlginCompEnable[index] === true
            eqEnable: inputQRT2408.anlginEqEnable[_pair ? Layout.pairRecord : index] === true
            // Each lamp reads its level from the model itself: a binding per
            // strip would run for every strip on every meter line.
            meterSource: inputQRT2408
            meterList: index === Layout.usbInput ? "usbinPreMeterData" : "anlginPreMeterData"
            meterChannel: index === Layout.usbInput ? 0 : index
            onTrimClicked: blocktab.openGain(index)
            onCompBtnClicked: blocktab.openInputComp(index)
            onEqBtnClicked: blocktab.openInputEq(index)
            onFaderBtnClicked: blocktab.openInputFader(index)
        }
    }

    Rectangle {
        objectName: "linkButton"
        x: 178
        y: 325
        width: 23
        height: 61
        radius: 3
        // The panel's black: the MONO 7 and 8 signal lines run under the
        // button, not through its letters.
        color: "black"
        border.width: 2
        border.color: blocktab._linked ? "white" : "#707070"

        Column {
            anchors.centerIn: parent
            Repeater {
                model: ["L", "I", "N", "K"]
                Text {
                    width: 19
                    height: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    color: blocktab._linked ? "white" : "#707070"
                    font.family: "Noto Sans"
                    font.pixelSize: 11
                    font.bold: true
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: blocktab.toggleStereoLink()
        }
    }

    // ---- Matrix ----

    Image {
        objectName: "matrixBlock"
        x: 537
        y: 61
        width: 55
        height: 548
        source: "Resource/block/matrixBus.svg"

        Column {
            anchors.centerIn: parent
            Repeater {
                model: ["M", "A", "T", "R", "I", "X"]
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData
                    color: "white"
                    font.family: "Noto Sans"
                    font.pixelSize: 32
                    font.bold: true
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: window.changeCurrentTab(2)
        }
    }

    // ---- Outputs ----

    Repeater {
        model: 2
        BlockOutputStrip {
            objectName: "outputStrip" + index
            x: Layout.outputStripX
            y: Layout.outputs[index].stripY
            chNo: index
            isMono: outputQRT2408.anlgoutMonoEnable[index] === true
            compEnable: outputQRT2408.anlgoutCompAEnable[index] === true || outputQRT2408.anlgoutCompBEnable[index] === true
            eqEnable: outputQRT2408.anlgoutEqAEnable[index] === true || outputQRT2408.anlgoutEqBEnable[index] === true
            meterSource: outputQRT2408
            meterChannel: index
            onMonoClicked: outputQRT2408.setAnlgoutMonoEnable(index, !(outputQRT2408.anlgoutMonoEnable[index] === true))
            onEqBtnClicked: blocktab.openOutputEq(index)
            onDelayBtnClicked: blocktab.openDelay(index)
            onBalBtnClicked: blocktab.openBalance(index)
            onFaderBtnClicked: blocktab.openOutputFader(index)
            onCompBtnClicked: blocktab.openOutputComp(index)
        }
    }

    Repeater {
        model: 3
        BlockOutputMonoStrip {
            readonly property int _ch: index + 2
            readonly property bool _usb: _ch === Layout.usbOutput

            objectName: "outputStrip" + _ch
            x: Layout.outputStripX
            y: Layout.outputs[_ch].stripY
            chNo: _ch
            eqVisible: !_usb
            delayVisible: !_usb
            compVisible: !_usb
            compEnable: !_usb && (outputQRT2408.anlgoutCompAEnable[_ch] === true || outputQRT2408.anlgoutCompBEnable[_ch] === true)
            eqEnable: !_usb && (outputQRT2408.anlgoutEqAEnable[_ch] === true || outputQRT2408.anlgoutEqBEnable[_ch] === true)
            meterSource: outputQRT2408
            meterList: _usb ? "usboutMeterDataA" : "anlgoutMeterDataA"
            meterChannel: _usb ? 0 : _ch
            onEqBtnClicked: blocktab.openOutputEq(_ch)
            onDelayBtnClicked: blocktab.openDelay(_ch)
            onFaderBtnClicked: blocktab.openOutputFader(_ch)
            onCompBtnClicked: blocktab.openOutputComp(_ch)
        }
    }

    Repeater {
        model: Layout.outputs.length
        BlockNameButton {
            objectName: "outputName" + index
            x: Layout.outputNameX
            y: Layout.outputs[index].nameY
            above: true
            label: Layout.outputs[index].label
            name: blocktab._outputName(index)
            active: chpop.visible && !blocktab._nameIsInput && blocktab.selOutCh === index
            hoverable: !bgmask.visible
            onClicked: blocktab.openOutputName(index)
        }
    }

    // ---- Pattern buttons ----

    Repeater {
        model: [{ letter: "A", x: 672, y: 512 }, { letter: "B", x: 672, y: 563 },
                { letter: "C", x: 939, y: 512 }, { letter: "D", x: 939, y: 562 }]
        Item {
            id: pattern
            readonly property int preset: blocktab._patternPreset(index)
            readonly property bool lit: presetQRT2408.currentPreset === preset && blocktab.selPreset === index

            objectName: "pattern" + modelData.letter
            x: modelData.x
            y: modelData.y
            width: 227
            height: 26

            Rectangle {
                objectName: "letterButton"
                width: 36
                height: pattern.height
                radius: 3
                color: letterArea.pressed ? Qt.darker(base, 1.25)
                     : letterArea.containsMouse && !bgmask.visible ? Qt.lighter(base, 1.15) : base
                readonly property color base: pattern.lit ? "#22A1FF" : "#8B8B8B"

                Text {
                    anchors.centerIn: parent
                    text: modelData.letter
                    color: "black"
                    font.family: "Noto Sans"
                    font.pixelSize: 20
                    font.bold: true
                }

                MouseArea {
                    id: letterArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: blocktab.loadPattern(index)
                }
            }

            Text {
                objectName: "presetText"
                x: 44
                width: 180
                height: pattern.height
                verticalAlignment: Text.AlignVCenter
                text: Layout.patternText(pattern.preset, presetQRT2408.presetName)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: "Noto Sans JP"
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    // ---- Mask and popups ----

    // While a popup of the tab shows, everything but the edited element is
    // darkened, and every click outside the popups is swallowed, inside the
    // hole too: one popup at a time.
    Item {
        id: bgmask
        objectName: "bgmask"

        readonly property real holeLeft: blocktab._hole ? blocktab._hole.left : 0
        readonly property real holeRight: blocktab._hole ? blocktab._hole.right : 0
        readonly property real holeUp: blocktab._hole ? blocktab._hole.up : 0
        readonly property real holeDown: blocktab._hole ? blocktab._hole.down : 0

        anchors.fill: parent
        z: 50
        visible: chpop.visible || inputgain.visible || inputcomp.visible || inputeq.visible
                 || faderpop.visible || faderusbpop.visible || delay.visible || balance.visible
                 || outcomp.visible

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        // A popup with a channel outside the table darkens the whole tab.
        Rectangle {
            width: parent.width
            height: blocktab._hole ? bgmask.holeUp : parent.height
            color: "black"
            opacity: 0.5
        }
        Rectangle {
            visible: blocktab._hole !== null
            y: parent.height - bgmask.holeDown
            width: parent.width
            height: bgmask.holeDown
            color: "black"
            opacity: 0.5
        }
        Rectangle {
            visible: blocktab._hole !== null
            y: bgmask.holeUp
            width: bgmask.holeLeft
            height: parent.height - bgmask.holeUp - bgmask.holeDown
            color: "black"
            opacity: 0.5
        }
        Rectangle {
            visible: blocktab._hole !== null
            x: parent.width - bgmask.holeRight
            y: bgmask.holeUp
            width: bgmask.holeRight
            height: parent.height - bgmask.holeUp - bgmask.holeDown
            color: "black"
            opacity: 0.5
        }
    }

    GainTrimPopup {
        id: inputgain
        objectName: "inputgain"
        x: 269
        y: 85
        z: 100
        visible: false
        onCloseClicked: blocktab.selInCh = -1
    }

    CompPopup {
        id: inputcomp
        objectName: "inputcomp"
        x: 396
        y: 61
        z: 100
        visible: false
        comppop: inputcomp
        onCloseClicked: {
            inputQRT2408.setCompGrMeterEnable(false)
            blocktab.selInCh = -1
        }
    }

    EQPopup {
        id: inputeq
        objectName: "inputeq"
        x: 451
        y: 48
        z: 100
        visible: false
    }

    ParamCopyPopup {
        id: inparamcopypop1
        objectName: "inparamcopypop1"
        x: 516
        y: 60
        z: 110
        width: 325
        height: 518
        visible: false
        selfpopup: inparamcopypop1
    }

    FaderPopup {
        id: faderpop
        objectName: "faderpop"
        x: 532
        y: 59
        z: 100
        visible: false
    }

    FaderUsbPopup {
        id: faderusbpop
        objectName: "faderusbpop"
        x: 532
        y: 236
        z: 100
        visible: false
    }

    ChNamePopup {
        id: chpop
        objectName: "chpop"
        x: 418
        y: 160
        z: 100
        visible: false
        self: chpop
        onOkClicked: blocktab._storeName()
        onCloseClicked: {
            blocktab.selInCh = -1
            blocktab.selOutCh = -1
        }
    }

    DelayPopup {
        id: delay
        objectName: "delay"
        property int currentOutputNumber: 0
        x: 801
        y: 75
        z: 100
        visible: false
        selfPop: delay
    }

    BalancePopup {
        id: balance
        objectName: "balance"
        x: 853
        y: 75
        z: 100
        visible: false
    }

    // Its close button switches the gain-reduction meters off itself.
    OutputCompPopup {
        id: outcomp
        objectName: "outcomp"
        property int currentOutputNumber: 0
        x: 516
        y: 61
        z: 100
        visible: false
        comppop: outcomp
    }

    OutputParamCopyPopup {
        id: paramcopypop1
        objectName: "paramcopypop1"
        property int currentOutputNumber: 0
        x: 516
        y: 60
        z: 110
        width: 325
        height: 518
        visible: false
        selfpopup: paramcopypop1
    }

    // Asked by the output compressor and oscillator popups, which set
    // currentOutputNumber first: make sides A and B of that output the same.
    ConfirmPopup {
        id: confrimpop
        objectName: "confrimpop"
        property int currentOutputNumber: 0
        x: 516
        y: 80
        z: 110
        visible: false
        mainMessage: "編集中のオシレーター、コンプレッサー設定を\nAB同じにしますか?"
        onOkPushed: {
            var n = currentOutputNumber
            if (outcomp.visible) {
                outcomp.currentOutputNumber = n
                outcomp.toAAndB()
                if (outcomp.isA)
                    outputQRT2408.setAnlgoutTestToneBEnable(n, outputQRT2408.anlgoutTestToneAEnable[n] === true)
                else
                    outputQRT2408.setAnlgoutTestToneAEnable(n, outputQRT2408.anlgoutTestToneBEnable[n] === true)
            }
            outcomp.isA = true
            outputQRT2408.setAnlgoutCompAb(n, true)
            visible = false
        }
        onCancelPushed: visible = false
    }
}
