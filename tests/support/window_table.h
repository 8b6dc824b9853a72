// What the window must show, read from tests/support/window.tsv: the tests' own table, which
// the in-process and the end-to-end tests share and the window's description never feeds.
#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace testing {

// Reads the tests' table once and hands its rows out by name. The first call to windowTable()
// parses the file into a function-local static, so later calls share one vector and references
// into it stay valid until the program ends. Captions and pictures may name files under content/,
// which contentBytes() loads. A file that can't be opened, a row of the wrong width or an unknown
// name stops the whole test run through qFatal.
struct Expected {
    QString name, cls, container;
    QRect box;  // in the client area
    int border = 0;
    std::optional<QColor> back, fore;
    QString face;
    int pixelSize = 0, weight = 0;
    std::optional<int> tabIndex;
    bool shown = false;
    QString caption, picture;  // picture: a path under content/, or empty

    // The box inside its border, in the control's own coordinates.
    QRect inside() const { return QRect(QPoint(0, 0), box.size()).adjusted(border, border, -border, -border); }
};

inline QString contentPath(const QString& file) { return QStringLiteral(ZELOVIR_SOURCE_DIR "/content/") + file; }

inline QByteArray contentBytes(const QString& file)
{
    // An unreadable file ends the run here, so a caller that gets an empty array knows the file
    // itself is empty.
    QFile f(contentPath(file));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return f.readAll();
}

inline const std::vector<Expected>& windowTable()
{
    static const std::vector<Expected> table = [] {
        QFile f(QStringLiteral(ZELOVIR_SOURCE_DIR "/tests/support/window.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        const auto colour = [](const QString& s) -> std::optional<QColor> {
            if (s == u"-")
                return std::nullopt;
            // The lowest byte is red and the third is blue, the reverse of the usual RRGGBB:
            // "0000FF" gives QColor(255, 0, 0).
            const uint v = s.toUInt(nullptr, 16);
            return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        };
        // A dash means that nothing is stored, which for tabIndex must stay distinct from a stored
        // 0.
        const auto number = [](const QString& s) { return s == u"-" ? std::optional<int>() : s.toInt(); };
        std::vector<Expected> rows;
        bool header = true;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList c = line.split(u'\t');
            // The heading row is counted too, since it is dropped only after this check.
            if (c.size() != 17)
                qFatal("window.tsv: %lld columns in: %s", qlonglong(c.size()), qPrintable(line));
            // True just for the first line that is neither empty nor a comment, which is the
            // heading.
            if (std::exchange(header, false))
                continue;
            Expected e;
            e.name = c[0];
            e.cls = c[1];
            e.container = c[2];
            e.box = QRect(c[3].toInt(), c[4].toInt(), c[5].toInt(), c[6].toInt());
            e.border = c[7].toInt();
            e.back = colour(c[8]);
            e.fore = colour(c[9]);
            e.face = c[10] == u"-" ? QString() : c[10];
            e.pixelSize = number(c[11]).value_or(0);
            e.weight = number(c[12]).value_or(0);
            e.tabIndex = number(c[13]);
            e.shown = c[14] == u"yes";
            // After an @ comes a path whose whole content is the caption, so it may hold line
            // breaks and tabs that a cell cannot.
            e.caption = c[15].startsWith(u'@') ? QString::fromUtf8(contentBytes(c[15].mid(1))) : c[15];
            e.picture = c[16] == u"-" ? QString() : c[16].mid(1);
            rows.push_back(e);
        }
        return rows;
    }();
    return table;
}

inline const Expected& expected(const QString& name)
{
    for (const Expected& e : windowTable())
        if (e.name == name)
            return e;
    // qFatal does not return, so no value is needed after it.
    qFatal("window.tsv has no row %s", qPrintable(name));
}

// A committed picture as a plain decoder reads it, to hold the screen against.
inline QImage committedPicture(const QString& file)
{
    return QImage::fromData(contentBytes(file), "JPEG").convertToFormat(QImage::Format_RGB32);
}

}  // namespace testing
