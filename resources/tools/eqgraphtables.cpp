// Writes qml/EqGraphTables.js: the stored response shapes the output-EQ graph
// adds up. Build and run it through eqgraphtables.sh. Each shape is one row of
// 1830 entries in 1/8 dB (120 = +15 dB); the graph lines up entry 915 with a
// band's own position, so only table look-ups remain while drawing.
//
// Index axes: the cut rows run 549.5 indices for three decades with the -3 dB point
// at 924.5, the shelf rows 203 a decade with the +7.5 dB point at 940.045,
// the bell rows 203 a decade centred at 914.5.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 1830;
constexpr double kPi = 3.14159265358979323846;

using Row = std::vector<double>;

// The cut shapes are flat below this index; the stored rows hold this
// constant there, so the graph shows a finite floor far below its bottom.
constexpr int kPassFloorEnd = 376;
constexpr double kPassFloor = -735.4175;

Row highPass()
{
    Row row(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        if (i < kPassFloorEnd) {
            row[i] = kPassFloor;
            continue;
        }
        // Second-order Butterworth high-pass: |H|^2 = 1 / (1 + w^-4).
        // 549.5 indices for three decades (183.1667 a decade).
        const double w = std::pow(10.0, (i - 924.5) / (549.5 / 3.0));
        row[i] = -80.0 * std::log10(1.0 + std::pow(w, -4.0));
    }
    return row;
}

// Analog low shelf, shelf slope 1, +15 dB.
Row lowShelf()
{
    const double a = std::pow(10.0, 15.0 / 40.0);
    const double q = 1.0 / std::sqrt(2.0);
    const double k = std::sqrt(a) / q;
    Row row(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const double w = std::pow(10.0, (i - 940.045) / 203.0);
        const double w2 = w * w;
        // H(jw) = A (A - w^2 + j k w) / (1 - A w^2 + j k w)
        const double num = a * std::hypot(a - w2, k * w);
        const double den = std::hypot(1.0 - a * w2, k * w);
        row[i] = 160.0 * std::log10(num / den);
    }
    return row;
}

// Digital peaking filter at 48 kHz, centre 700 Hz, +15 dB; bandwidth from the
// shown Q scaled so that the row's Q matches the one measured 3 dB below the
// peak of a +15 dB bell.
Row bell(double shownQ)
{
    constexpr double fs = 48000.0;
    constexpr double f0 = 700.0;
    const double a = std::pow(10.0, 15.0 / 40.0);
    const double w0 = 2.0 * kPi * f0 / fs;
    const double alpha = std::sin(w0) / (2.0 * 0.4325 * shownQ);
    const double b0 = 1.0 + alpha * a, b1 = -2.0 * std::cos(w0), b2 = 1.0 - alpha * a;
    const double a0 = 1.0 + alpha / a, a1 = b1, a2 = 1.0 - alpha / a;
    Row row(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const double f = f0 * std::pow(10.0, (i - 914.5) / 203.0);
        if (f >= fs / 2.0) {
            row[i] = 0.0;
            continue;
        }
        const double w = 2.0 * kPi * f / fs;
        // |b0 + b1 z^-1 + b2 z^-2| on the unit circle, same for the poles.
        const double nr = b0 + b1 * std::cos(w) + b2 * std::cos(2 * w);
        const double ni = -(b1 * std::sin(w) + b2 * std::sin(2 * w));
        const double dr = a0 + a1 * std::cos(w) + a2 * std::cos(2 * w);
        const double di = -(a1 * std::sin(w) + a2 * std::sin(2 * w));
        const double level = 160.0 * std::log10(std::hypot(nr, ni) / std::hypot(dr, di));
        row[i] = std::round(level);
    }
    return row;
}

Row mirrored(const Row &row)
{
    return Row(row.rbegin(), row.rend());
}

struct Cell {
    int row;
    int index;
    double value;
};

// Stored bell entries that sit one unit off the rounded formula (the formula
// lands within a hair of the half unit there); the graph keeps the stored ones.
const Cell kBellCells[] = {
    {0, 925, 120}, {5, 715, 9}, {5, 1015, 51}, {11, 955, 70}, {17, 905, 94}, {23, 905, 55},
};

const double kShownQ[24] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 2.0,
                            2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.0};

std::string number(double v, bool whole)
{
    char buf[32];
    if (whole)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    else {
        // A millionth of a unit is far below anything the graph can show and
        // keeps the far tails of the cut rows from printing as 1e-15.
        const double r = std::round(v * 1e6) / 1e6;
        std::snprintf(buf, sizeof buf, "%.10g", r == 0.0 ? 0.0 : r);
    }
    return buf;
}

void writeRow(FILE *out, const char *label, const Row &row, bool whole, bool last)
{
    std::fprintf(out, "    // %s\n    [", label);
    for (int i = 0; i < kEntries; ++i) {
        if (i % 16 == 0)
            std::fputs(i == 0 ? "" : "\n     ", out);
        std::fprintf(out, "%s%s", number(row[i], whole).c_str(), i + 1 < kEntries ? (i % 16 == 15 ? "," : ", ") : "");
    }
    std::fprintf(out, "]%s\n", last ? "" : ",");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.js\n", argv[0]);
        return 2;
    }
    FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }

    std::vector<Row> bells;
    for (double q : kShownQ)
        bells.push_back(bell(q));
    for (const Cell &c : kBellCells)
        bells[c.row][c.index] = c.value;
    const Row hpf = highPass();
    const Row shelf = lowShelf();

    std::fputs(".pragma library\n\n"
               "// Written by resources/tools/eqgraphtables.sh (eqgraphtables.cpp); do not edit.\n"
               "// Response shapes of the output-EQ graph, 1830 entries a row in 1/8 dB.\n\n",
               out);
    std::fputs("var sEqTablePass = [\n", out);
    writeRow(out, "HPF", hpf, false, false);
    writeRow(out, "LPF", mirrored(hpf), false, true);
    std::fputs("]\n\nvar sEqTableBell = [\n", out);
    for (size_t q = 0; q < bells.size(); ++q) {
        char label[32];
        std::snprintf(label, sizeof label, "BELL %.2f", kShownQ[q]);
        writeRow(out, label, bells[q], true, q + 1 == bells.size());
    }
    std::fputs("]\n\nvar sEqTableShelf = [\n", out);
    writeRow(out, "SHELV-L", shelf, false, false);
    writeRow(out, "SHELV-H", mirrored(shelf), false, true);
    std::fputs("]\n", out);

    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
