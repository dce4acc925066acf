.pragma library

// Reads the meter switches back out of the offline echo: every switch the
// models make is one set line whose tokens come back through
// protocol.readyRead, starting with channel or bus 1. Returns one name per
// switch, in the order they were made: "pre+", "post-", "mix-" (all mix
// buses and the USB out), "mix1+" (mix bus 1 alone), "out+", "gr-" (output
// compressor gain reduction), "inGr+" (input compressor gain reduction).
function fromEcho(spy) {
    const tokens = []
    for (let i = 0; i < spy.count; ++i)
        tokens.push(String(spy.signalArguments[i][0]))
    const calls = []
    for (let i = 0; i < tokens.length; ++i) {
        const t = tokens[i]
        const sign = t.endsWith(":ON") ? "+" : t.endsWith(":OFF") ? "-" : "?"
        if (t.startsWith("ANLGIN/1/METER/PRE:"))
            calls.push("pre" + sign)
        else if (t.startsWith("ANLGIN/1/METER/POST:"))
            calls.push("post" + sign)
        else if (t.startsWith("ANLGIN/1/COMP/METER:"))
            calls.push("inGr" + sign)
        else if (t.startsWith("MIX/1/METER:"))
            calls.push((i + 1 < tokens.length && tokens[i + 1].startsWith("MIX/2/METER:") ? "mix" : "mix1") + sign)
        else if (t.startsWith("ANLGOUT/1/METER:"))
            calls.push("out" + sign)
        else if (t.startsWith("ANLGOUT/1/A/COMP/METER:"))
            calls.push("gr" + sign)
    }
    return calls
}
