/*
 * Translates stored fonts into the toolkit's own and gives the application one style, palette and
 * default font. toQFont combines resolvedFace and pixelSize, and prepareToolkit goes through it
 * for the default font. Background work, such as the early font configuration read, shares one
 * small thread pool.
 */
#include "toolkit.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace forms {

// Rounds to the nearest pixel: 8.25 points give 11, and 10 points give 13.33, so 13.
int pixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QString resolvedFace(std::string_view face)
{
    if (face == "Times New Roman")
        return QString::fromLatin1(kStandInFaces[1]);
    if (face == "MS Sans Serif" || face == "Arial")
        return QString::fromLatin1(kStandInFaces[0]);
    return QString::fromUtf8(face.data(), qsizetype(face.size()));
}

QFont toQFont(const FontSetting& font)
{
    QFont f;
    const QString face = resolvedFace(font.face);
    // Tested on the resolved face, not the stored one: "MS Sans Serif" contains "Serif" too, but
    // has become "Liberation Sans" by now and so gets the sans fallback.
    const bool serif = face.contains(QStringLiteral("Serif"));
    f.setFamilies({face, serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans")});
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(pixelSize(font.points));
    f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setKerning(true);
    return f;
}

QThreadPool& workerThreads()
{
    struct Workers : QThreadPool {
        Workers() { setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 3)); }
    };
    // Made at the first call; its destructor at exit waits for jobs still running.
    static Workers pool;
    return pool;
}

void readFontConfigurationAhead()
{
    workerThreads().start([] { FcInit(); });
}

void prepareToolkit()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(style);
    QPalette palette = style->standardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, toQColor(kButtonFace));
        palette.setColor(group, QPalette::Button, toQColor(kButtonFace));
        palette.setColor(group, QPalette::Base, toQColor(kWindowBackground));
    }
    // Disabled is left out here so that its text keeps the style's own greyed colours.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(kButtonText));
        palette.setColor(group, QPalette::ButtonText, toQColor(kButtonText));
        palette.setColor(group, QPalette::Text, toQColor(kWindowText));
    }
    QApplication::setPalette(palette);
    QApplication::setFont(toQFont(kDefaultFont));
}

}  // namespace forms
