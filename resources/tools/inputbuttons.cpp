// Draws the input tab's button images into Resource/input/ and lists them in
// resources/inputtab.qrc. Build and run it through inputbuttons.sh; it paints
// with the program's own Noto Sans Bold (from the fetched fonts) so the labels
// match the texts the documents draw. Every image is painted at twice its
// display size and shown scaled down.
//
// A switch image is named stem + "On"/"Off" + "Push"/"Hover"/"" + ".png";
// a few images have no On/Off part (mic, line, the minus and plus steps).
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr int scale = 2;

QString g_outDir;
QStringList g_written;
QString g_family;

struct Look {
    QColor fill;
    QColor text;
};

// Off keeps the grey of the unlit buttons everywhere on the tab.
const Look offLook{QColor("#4E4E4E"), QColor("#AAAAAA")};
const Look offHover{QColor("#6F6E6E"), QColor("#B7B7B7")};
const Look offPush{QColor("#414141"), QColor("#858585")};

Look lighter(const Look &l) { return {l.fill.lighter(130), l.text}; }
Look darker(const Look &l) { return {l.fill.darker(140), l.text}; }

void save(const QImage &img, const QString &name)
{
    const QString path = g_outDir + QLatin1Char('/') + name;
    if (!img.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    g_written << name;
}

QImage canvas(int w, int h)
{
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont labelFont(qreal px)
{
    QFont f(g_family);
    f.setBold(true);
    f.setPixelSize(qRound(px * scale));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A flat rounded key with a thin rim one shade darker, the label centred.
void key(QPainter &p, const QRectF &r, const Look &look, const QString &label, qreal px, qreal radius = 2.5)
{
    const QRectF s(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    p.setPen(QPen(look.fill.darker(160), 1.0 * scale));
    p.setBrush(look.fill);
    p.drawRoundedRect(s.adjusted(0.5 * scale, 0.5 * scale, -0.5 * scale, -0.5 * scale), radius * scale, radius * scale);
    // A faint highlight along the top edge gives the key some body.
    p.setPen(QPen(look.fill.lighter(125), 1.0 * scale));
    p.drawLine(QPointF(s.left() + radius * scale, s.top() + 1.5 * scale),
               QPointF(s.right() - radius * scale, s.top() + 1.5 * scale));
    if (!label.isEmpty()) {
        p.setFont(labelFont(px));
        p.setPen(look.text);
        p.drawText(s, Qt::AlignCenter, label);
    }
}

// One switch image in its six states; select adds the two framed images that
// show the switch whose popup is open (2 px larger each way).
void switchSet(const QString &stem, int w, int h, const QString &label, const Look &on, bool select = false,
               qreal px = 11)
{
    const Look onHover = lighter(on);
    const Look onPush = darker(on);
    const struct { const char *suffix; Look look; } states[] = {
        {"On", on}, {"OnHover", onHover}, {"OnPush", onPush},
        {"Off", offLook}, {"OffHover", offHover}, {"OffPush", offPush},
    };
    for (const auto &s : states) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        key(p, QRectF(0, 0, w, h), s.look, label, px);
        p.end();
        save(img, stem + QLatin1String(s.suffix) + QStringLiteral(".png"));
    }
    if (!select)
        return;
    for (const auto &s : {std::make_pair("OnSelect", on), std::make_pair("OffSelect", offLook)}) {
        QImage img = canvas(w + 2, h + 2);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        key(p, QRectF(1, 1, w, h), s.second, label, px);
        p.setPen(QPen(Qt::white, 1.5 * scale));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.75 * scale, 0.75 * scale, (w + 0.5) * scale, (h + 0.5) * scale), 3 * scale,
                          3 * scale);
        p.end();
        save(img, stem + QLatin1String(s.first) + QStringLiteral(".png"));
    }
}

// The input select: two halves "MIC" and "LINE", the selected one lit.
void selectSet()
{
    const Look lit{QColor("#22A1FF"), QColor("#000000")};
    const Look dim{QColor("#2A2A2A"), QColor("#6A6A6A")};
    const struct { const char *stem; bool mic; } stems[] = {{"mic", true}, {"line", false}};
    const struct { const char *suffix; int shade; } states[] = {{"", 0}, {"Hover", 1}, {"Push", -1}};
    const int w = 81, h = 19;
    for (const auto &st : stems) {
        for (const auto &s : states) {
            Look l = lit;
            if (s.shade > 0)
                l = lighter(lit);
            else if (s.shade < 0)
                l = darker(lit);
            QImage img = canvas(w, h);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            key(p, QRectF(0, 0, w, h), dim, QString(), 11);
            const QRectF micHalf(0, 0, 40.5, h), lineHalf(40.5, 0, 40.5, h);
            key(p, st.mic ? micHalf : lineHalf, l, QString(), 11);
            p.setFont(labelFont(11));
            p.setPen(st.mic ? l.text : dim.text);
            p.drawText(QRectF(micHalf.x() * scale, 0, micHalf.width() * scale, h * scale), Qt::AlignCenter, "MIC");
            p.setPen(st.mic ? dim.text : l.text);
            p.drawText(QRectF(lineHalf.x() * scale, 0, lineHalf.width() * scale, h * scale), Qt::AlignCenter,
                       "LINE");
            p.end();
            save(img, QLatin1String(st.stem) + QLatin1String(s.suffix) + QStringLiteral(".png"));
        }
    }
    // The linked MONO 7-8 pair is fixed on LINE: one wide key, MIC greyed out.
    const int lw = 152, lh = 18;
    QImage img = canvas(lw, lh);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    key(p, QRectF(0, 0, lw, lh), dim, QString(), 11);
    key(p, QRectF(lw / 2.0, 0, lw / 2.0, lh), lit, QString(), 11);
    p.setFont(labelFont(11));
    p.setPen(QColor("#4A4A4A"));
    p.drawText(QRectF(0, 0, lw / 2.0 * scale, lh * scale), Qt::AlignCenter, "MIC");
    p.setPen(lit.text);
    p.drawText(QRectF(lw / 2.0 * scale, 0, lw / 2.0 * scale, lh * scale), Qt::AlignCenter, "LINE");
    p.end();
    save(img, QStringLiteral("lineLinkOn.png"));
}

void phantomSet()
{
    switchSet(QStringLiteral("Phantom"), 81, 19, QStringLiteral("+48V"), {QColor("#D9413A"), QColor("#000000")});
    QImage img = canvas(81, 19);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    key(p, QRectF(0, 0, 81, 19), {QColor("#1F1F1F"), QColor("#434343")}, QStringLiteral("+48V"), 11);
    p.end();
    save(img, QStringLiteral("PhantomDisable.png"));
}

// The trim field: caption on top, a value box with "dB" at its right; the
// document writes the value right-aligned 33.5 px from the right edge.
void trimField(const QString &name, const QString &caption, const QColor &box)
{
    const int w = 87, h = 35;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(labelFont(10));
    p.setPen(QColor("#9B9B9B"));
    p.drawText(QRectF(0, 0, w * scale, 14 * scale), Qt::AlignCenter, caption);
    p.setPen(QPen(box.lighter(140), 1.0 * scale));
    p.setBrush(box);
    p.drawRoundedRect(QRectF(5.5 * scale, 15.5 * scale, 76 * scale, 19 * scale), 2 * scale, 2 * scale);
    p.setFont(labelFont(10));
    p.setPen(QColor("#D8D8D8"));
    p.drawText(QRectF(57 * scale, 15.5 * scale, 22 * scale, 19 * scale), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("dB"));
    p.end();
    save(img, name);
}

// The minus and plus steps. The normal look is the "Push" file and the
// pressed look the plain one.
void stepSet()
{
    const Look up{QColor("#B4B4B4"), QColor("#111111")};
    const Look down{QColor("#6C6C6C"), QColor("#111111")};
    const struct { const char *name; bool plus; Look look; } steps[] = {
        {"minusPush.png", false, up}, {"minus.png", false, down}, {"plusPush.png", true, up}, {"plus.png", true, down},
    };
    for (const auto &s : steps) {
        QImage img = canvas(17, 17);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        key(p, QRectF(0, 0, 17, 17), s.look, QString(), 11, 3);
        p.setPen(QPen(s.look.text, 2.0 * scale, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4.5 * scale, 8.5 * scale), QPointF(12.5 * scale, 8.5 * scale));
        if (s.plus)
            p.drawLine(QPointF(8.5 * scale, 4.5 * scale), QPointF(8.5 * scale, 12.5 * scale));
        p.end();
        save(img, QLatin1String(s.name));
    }
}

void writeQrc(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream out(&f);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    QStringList names = g_written;
    names.sort();
    for (const QString &n : names)
        out << "    <file>Resource/input/" << n << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        qFatal("usage: inputbuttons <resources dir> <font file>");
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    if (id < 0)
        qFatal("cannot load the font %s", argv[2]);
    g_family = QFontDatabase::applicationFontFamilies(id).value(0);
    g_outDir = resources + QStringLiteral("/Resource/input");
    QDir().mkpath(g_outDir);

    auto on = [](const char *fill) { return Look{QColor(fill), QColor("#000000")}; };

    selectSet();
    phantomSet();
    trimField(QStringLiteral("inputGain.png"), QStringLiteral("INPUT GAIN"), QColor("#24516C"));
    trimField(QStringLiteral("inputTrim.png"), QStringLiteral("INPUT TRIM"), QColor("#3E5A2A"));
    stepSet();

    // Analog strip switches, 81 x 18.
    switchSet(QStringLiteral("comp"), 81, 18, QStringLiteral("COMP"), on("#F0A030"), true);
    switchSet(QStringLiteral("eq"), 81, 18, QStringLiteral("EQ"), on("#3FBF6A"), true);
    switchSet(QStringLiteral("hsup"), 81, 18, QStringLiteral("HSUP"), on("#E06060"));
    switchSet(QStringLiteral("amuting"), 81, 18, QStringLiteral("A-MUTING"), on("#A77BE0"));
    switchSet(QStringLiteral("mmuting"), 81, 18, QStringLiteral("M-MUTING"), on("#A77BE0"));
    switchSet(QStringLiteral("flink"), 81, 18, QStringLiteral("FADER LINK"), on("#1E9E96"), false, 10);
    switchSet(QStringLiteral("flock"), 81, 18, QStringLiteral("FADER LOCK"), on("#CCB500"), false, 10);
    // The four sends: lit while the send is audible.
    for (int k = 1; k <= 4; ++k) {
        switchSet(QStringLiteral("out%1").arg(k), 39, 16, QStringLiteral("OUT%1").arg(k), on("#3F96D6"), false, 10);
        switchSet(QStringLiteral("out%1Link").arg(k), 74, 16, QStringLiteral("OUT %1").arg(k), on("#3F96D6"), false,
                  10);
    }
    // The linked pair's wide switches and the stereo link itself.
    switchSet(QStringLiteral("eqLink"), 152, 18, QStringLiteral("EQ"), on("#3FBF6A"), true);
    switchSet(QStringLiteral("flinkLink"), 152, 18, QStringLiteral("FADER LINK"), on("#1E9E96"));
    switchSet(QStringLiteral("flockLink"), 152, 18, QStringLiteral("FADER LOCK"), on("#CCB500"));
    switchSet(QStringLiteral("link"), 178, 18, QStringLiteral("STEREO LINK 7-8"), on("#41CCFF"));

    writeQrc(resources + QStringLiteral("/inputtab.qrc"));
    QTextStream(stdout) << g_written.size() << " images written to " << g_outDir << "\n";
    return 0;
}
