import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The lamps' hold and decay, one 50 ms tick at a time, driven by hand: the
// meter's own timer is stopped and its triggered signal emitted here.
TestWindow {
    id: window
    width: 200
    height: 100

    MeterIndicator { id: input; x: 10; y: 10 }
    MeterIndicator { id: output; x: 100; y: 10; signalLevel: -54.0; signalText: "SIGNAL(-30dBu)" }

    TestCase {
        id: test
        name: "MeterIndicator"
        when: windowShown

        readonly property string red: "#fb0000"
        readonly property string green: "#61d43f"
        readonly property string dark: "#000000"

        function timerOf(meter) {
            for (var i = 0; i < meter.data.length; ++i) {
                var o = meter.data[i]
                if (o.interval !== undefined && o.repeat !== undefined && o.triggered !== undefined)
                    return o
            }
            return null
        }

        function tick(meter, n) {
            var timer = timerOf(meter)
            for (var i = 0; i < (n === undefined ? 1 : n); ++i)
                timer.triggered()
        }

        function peak(meter) { return findChild(meter, "peakLamp").color.toString() }
        function signal(meter) { return findChild(meter, "signalLamp").color.toString() }

        function settle(meter) {
            meter.real_dB = -99.9
            tick(meter, 60)
        }

        function init() {
            [input, output].forEach(function (m) {
                var t = timerOf(m)
                t.running = false
                settle(m)
            })
        }

        function test_timer() {
            var t = timerOf(input)
            verify(t !== null)
            compare(t.interval, 50)
            verify(t.repeat)
        }

        function test_restsAtFloor() {
            compare(input._shown, -60.1)
            compare(peak(input), dark)
            compare(signal(input), dark)
        }

        function test_lightsOnNextTick() {
            input.real_dB = -1.0
            compare(peak(input), dark, "nothing before the tick")
            tick(input)
            compare(input._shown, -1.0)
            compare(peak(input), red)
            compare(signal(input), green)
        }

        function test_overZeroHeldAsZero() {
            input.real_dB = 3.0
            tick(input)
            compare(input._shown, 0.0)
        }

        function test_peakThreshold_data() {
            return [
                { tag: "-3.0 lights PEAK", dB: -3.0, lit: true },
                { tag: "-3.1 does not", dB: -3.1, lit: false },
                { tag: "-3.04 taken to -3.0", dB: -3.04, lit: true }
            ]
        }

        function test_peakThreshold(data) {
            input.real_dB = data.dB
            tick(input)
            compare(peak(input), data.lit ? red : dark)
        }

        function test_signalThreshold_data() {
            return [
                { tag: "input at -30", meter: input, dB: -30.0, lit: true },
                { tag: "input at -30.1", meter: input, dB: -30.1, lit: false },
                { tag: "output at -54", meter: output, dB: -54.0, lit: true },
                { tag: "output at -54.1", meter: output, dB: -54.1, lit: false }
            ]
        }

        function test_signalThreshold(data) {
            data.meter.real_dB = data.dB
            tick(data.meter)
            compare(signal(data.meter), data.lit ? green : dark)
            compare(peak(data.meter), dark)
        }

        // 0 dB, then the meters go off: PEAK stays lit two more ticks, the
        // -30 dBFS lamp twenty more, falling 1.5 dB a tick to the floor.
        function test_decay() {
            input.real_dB = 0.0
            tick(input)
            input.real_dB = -99.9
            var peakTicks = 0, signalTicks = 0
            for (var n = 1; n <= 45; ++n) {
                tick(input)
                compare(input._shown, Math.max(-1.5 * n, -60.1), "tick " + n)
                if (peak(input) === red)
                    ++peakTicks
                if (signal(input) === green)
                    ++signalTicks
            }
            compare(peakTicks, 2)
            compare(signalTicks, 20)
            compare(input._shown, -60.1)
        }

        function test_slowerDecay() {
            input.decaySpeed = 10.0
            input.real_dB = -10.0
            tick(input)
            input.real_dB = -99.9
            tick(input)
            compare(input._shown, -10.5)
            input.decaySpeed = 30.0
        }

        function test_newPeakOverridesDecay() {
            input.real_dB = -20.0
            tick(input)
            input.real_dB = -99.9
            tick(input, 3)
            input.real_dB = -2.0
            tick(input)
            compare(input._shown, -2.0)
        }

        function test_notANumberShowsFloor_data() {
            return [
                { tag: "NaN", v: NaN },
                { tag: "minus infinity", v: -Infinity }
            ]
        }

        function test_notANumberShowsFloor(data) {
            input.real_dB = -1.0
            tick(input)
            input.real_dB = data.v
            tick(input, 60)
            compare(input._shown, -60.1)
            compare(peak(input), dark)
            compare(signal(input), dark)
            input.real_dB = -5.0
            tick(input)
            compare(input._shown, -5.0, "recovers from the bad value")
        }

        function test_labels() {
            compare(findChild(output, "signalLamp").y - findChild(output, "peakLamp").y, 17)
            compare(findChild(output, "peakLamp").width, 13)
        }
    }
}
