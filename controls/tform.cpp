// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tform.h"

#include "controls/accessibility.h"
#include "controls/framewatch.h"
#include "platform/framesettle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace devinor::controls {

namespace {
// A face drawn from outlines alone, in the first of families there is: a bitmap face comes in
// a few heights only, and would not take the one the resolution asks.
QFont FontOf(const QStringList &families, QFont::StyleHint style, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(style, QFont::ForceOutline);
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

// The window's face. Windows' own "MS Sans Serif" is a bitmap face, which Qt finds from Qt 6.8
// on: its outline twin (Windows 2000 on) stands next in line.
const QStringList WindowFontFamilies = {QStringLiteral("MS Sans Serif"),
                                        QStringLiteral("Microsoft Sans Serif")};

// How many echoes of the size before the fit are undone before the window manager's size is
// taken as its last word: more than one window manager has ever been seen to send.
constexpr int MaxEchoes = 3;
} // namespace

void TForm::KeepScalingToWholePixels()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

TForm::TForm(int ppi)
    : client(new QWidget)
{
    scale.pixelsPerInch = ppi > 0 ? ppi : qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    scale.devicePixelRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QFont actual =
        FontOf(WindowFontFamilies, QFont::SansSerif, DesignScale::WindowFontHeight(scale.pixelsPerInch));
    scale.textHeight = QFontMetrics(actual).height();
    if (scale.pixelsPerInch == DesignScale::DesignPixelsPerInch) {
        scale.designTextHeight = scale.textHeight;
    } else {
        // The same face at its designed height, taken from the face already loaded: asking for
        // the family again at another size would search the fonts once more, the costliest
        // step of the window's start.
        QRawFont face = QRawFont::fromFont(actual);
        face.setPixelSize(DesignScale::DesignFontHeight);
        scale.designTextHeight = qRound(face.ascent() + face.descent());
    }
    setFont(actual);

    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Button);
    viewport()->setBackgroundRole(QPalette::Button);
    client->setBackgroundRole(QPalette::Button);
    client->setForegroundRole(QPalette::WindowText);
    client->setAutoFillBackground(true);
    setWidget(client);
    SetUpAccessibility();
    frameWatch = new FrameWatch(this, [this] { return FitOuterSize(); });
    new platform::FrameSettle(this, [this] { close(); });
}

void TForm::Place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(scale.Placed(left, top, width, height));
}

QFont TForm::DesignFont(const QString &family, QFont::StyleHint style, int designHeight) const
{
    return FontOf({family}, style, scale.Scaled(designHeight));
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    move(scale.WindowPosition(left, top));
    outerSize = scale.WindowSize(width, height);
    resize(outerSize);
    clientSize = size();
    staleSize = QSize();
    if (isVisible())
        frameWatch->Start();
}

bool TForm::FitOuterSize()
{
    if (outerSize.isEmpty())
        return true;
    if (!windowHandle() || !isVisible())
        return false;
    // Maximised or full screen, by the desktop's rule or the player's hand: that size stays.
    // Resized by anyone but the program: so does that one.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) || size() != clientSize) {
        outerSize = QSize();
        return true;
    }
    // Minimised, or not on screen yet: wait for the window to stand in its normal state.
    if (windowState() & Qt::WindowMinimized || !windowHandle()->isExposed())
        return false;
    // No margins yet: the window manager has not framed the window, or there is none, and then
    // the window is its own outer size.
    const QMargins frame = DrawnFrame(*windowHandle());
    if (frame.isNull())
        return false;
    QSize fitted = outerSize.shrunkBy(frame);
    // Grown, the window holds its controls whole: a frame thicker than the design's (a
    // compositor's decorations drawn at the screen's scale) makes the window taller rather
    // than showing scroll bars the design never shows.
    if (scale.Grows())
        fitted = fitted.expandedTo(client->minimumSize());
    resize(fitted);
    outerSize = QSize();
    if (fitted != clientSize) {
        staleSize = clientSize;
        fittedSize = fitted;
        echoesLeft = MaxEchoes;
    }
    return true;
}

void TForm::UndoStaleSize()
{
    if (staleSize.isEmpty() || size() == fittedSize)
        return;
    // The echo of the size before the fit, in the normal state: fitted again, as often as a
    // window manager may echo it; a window manager that insists has the last word.
    if (size() == staleSize && windowState() == Qt::WindowNoState && echoesLeft-- > 0)
        resize(fittedSize);
    else
        staleSize = QSize();
}

bool TForm::event(QEvent *event)
{
    // Every decision of the fit on a window event, in one place; the watch only looks.
    const bool handled = QScrollArea::event(event);
    const bool pending = !outerSize.isEmpty();
    switch (event->type()) {
    case QEvent::Show:
        if (pending)
            frameWatch->Start();
        break;
    case QEvent::Resize:
        UndoStaleSize();
        break;
    case QEvent::WindowStateChange:
        // A state the desktop or the player chose is theirs: the watch stops, and the size
        // before the fit is no longer an echo. Back in the normal state, or on screen at last,
        // the frame is looked for again.
        frameWatch->Stop();
        staleSize = QSize();
        if (pending && !(windowState() & Qt::WindowMinimized))
            frameWatch->Start();
        break;
    case QEvent::WindowActivate:
        if (pending && !frameWatch->Watching() && !(windowState() & Qt::WindowMinimized))
            frameWatch->Start();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::FitScrollRange()
{
    QRect extent;
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::closeEvent(QCloseEvent *event)
{
    QScrollArea::closeEvent(event);
    if (event->isAccepted())
        platform::FrameSettle::WhenDestroyable(qApp, &QCoreApplication::quit);
}

} // namespace devinor::controls
