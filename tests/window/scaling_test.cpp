// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The window on a real display of a given resolution (DEVINOR_TEST_PPI, in device pixels per
// inch, as the runner set the display up: Xft.dpi, QT_SCALE_FACTOR, Windows' LogPixels). The
// layout is designed for 120: there it stands exactly, above it grows by the resolution over
// 120, below it keeps its outer size and its controls follow the font. Every figure is checked
// in device pixels, the pixels the player sees.
#include "controls/tform.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "support/mainwindow.h"
#include "window/layout.h"
#include "window/tform1.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace devinor::window;

namespace {

int ExpectedResolution()
{
    const char *ppi = std::getenv("DEVINOR_TEST_PPI");
    return ppi ? std::atoi(ppi) : 0;
}

class AtThisResolution : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_GT(ExpectedResolution(), 0) << "DEVINOR_TEST_PPI names no resolution";
        ratio = form->devicePixelRatioF();
        ASSERT_EQ(form->Scale().DevicePixelsPerInch(), ExpectedResolution())
            << "logical " << form->Scale().pixelsPerInch << " ppi at a device pixel ratio of " << ratio;
        growth = std::max(1.0, ExpectedResolution() / 120.0);
    }

    // A rectangle in logical pixels, in device pixels.
    QRectF Device(const QRect &r) const
    {
        return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio};
    }

    // The outer size the window takes once framed, in device pixels. Grown, a frame thicker
    // than the design's makes the window larger, never its controls hidden: it is at least the
    // controls' extent with the frame.
    QSizeF OuterSize() const
    {
        QSizeF size(std::round(476 * growth), std::round(480 * growth));
        if (ExpectedResolution() >= 120) {
            const QSize extent = form->Client()->minimumSize().grownBy(form->windowHandle()->frameMargins());
            size = size.expandedTo(Device(QRect(QPoint(), extent)).size());
        }
        return size;
    }

    QRectF DeviceFrame() const { return Device(form->frameGeometry()); }

    bool HasOuterSize() const
    {
        const QRectF frame = DeviceFrame();
        return std::abs(frame.width() - OuterSize().width()) <= ratio / 2 &&
               std::abs(frame.height() - OuterSize().height()) <= ratio / 2;
    }

    QWidget *Control(std::string_view field) const
    {
        return form->findChild<QWidget *>(DesignText(field));
    }

    qreal ratio = 1;
    qreal growth = 1;
};

// Qt's own scaling stays a whole number of device pixels per logical pixel: nothing is drawn
// at a fractional scale, so no edge and no glyph is smeared over two pixels.
TEST_F(AtThisResolution, DrawsInWholeDevicePixels)
{
    EXPECT_EQ(ratio, std::round(ratio));
}

TEST_F(AtThisResolution, PutsEveryControlAtItsDesignedRectangleTimesOneFactor)
{
    // Grown, the factor is the resolution over 120; below 120, the font's, one for all.
    const qreal factor = ExpectedResolution() >= 120
                             ? growth
                             : static_cast<qreal>(form->Scale().textHeight) / form->Scale().designTextHeight;
    if (ExpectedResolution() < 120) {
        EXPECT_LT(factor, 1.0);
    }
    // Each edge within half a logical pixel of the design's. Grown, edges are rounded; below,
    // each size is rounded on its own, so the far edges may be a whole pixel off.
    const qreal nearSlack = ratio / 2 + 0.01;
    const qreal farSlack = ExpectedResolution() >= 120 ? nearSlack : ratio + 0.01;
    for (const ControlDesign &design : ControlsDesign) {
        SCOPED_TRACE(QString(DesignText(design.field)).toStdString());
        const QWidget *control = Control(design.field);
        ASSERT_NE(control, nullptr);
        const QRectF actual = Device(control->geometry());
        const QRectF designed(design.left * factor, design.top * factor, design.width * factor,
                              design.height * factor);
        EXPECT_NEAR(actual.left(), designed.left(), nearSlack);
        EXPECT_NEAR(actual.top(), designed.top(), nearSlack);
        EXPECT_NEAR(actual.left() + actual.width(), designed.left() + designed.width(), farSlack);
        EXPECT_NEAR(actual.top() + actual.height(), designed.top() + designed.height(), farSlack);
    }
}

TEST_F(AtThisResolution, StandsAtItsPlaceWithItsOuterSizeGrownAboveTheDesignsResolution)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->windowHandle()->frameMargins().isNull(); }, 5000))
        << "the window was never framed";
    // A Wayland compositor places every window itself.
    const bool placedByUs = QGuiApplication::platformName() != u"wayland";
    const auto placed = [&] {
        const QRectF actual = DeviceFrame();
        return HasOuterSize() && (!placedByUs || (std::abs(actual.left() - 276) <= ratio / 2 &&
                                                  std::abs(actual.top() - 117) <= ratio / 2));
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 5000))
        << "at " << DeviceFrame().x() << "," << DeviceFrame().y() << " " << DeviceFrame().width()
        << " x " << DeviceFrame().height() << ", designed 276,117 " << OuterSize().width() << " x "
        << OuterSize().height();
}

// Grown with the screen, the window is its design: it holds its controls with neither scroll
// bars nor an empty band wider than the design's own margin beside and below them.
TEST_F(AtThisResolution, ShowsNoScrollBarNorAnEmptyBandBesideTheControls)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->windowHandle()->frameMargins().isNull(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasOuterSize(); }, 5000));
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    const QRectF record = Device(ui->Result->geometry());
    const qreal right = form->viewport()->width() * ratio - (record.left() + record.width());
    const qreal below = form->viewport()->height() * ratio - (record.top() + record.height());
    const QRectF design(16, 152, 433, 289);
    // The design's margins: the outer size less the frame, less the record's far edges.
    const QMargins frame = form->windowHandle()->frameMargins();
    const qreal designRight = (476 - (design.left() + design.width())) * growth - (frame.left() + frame.right()) * ratio;
    const qreal designBelow = (480 - (design.top() + design.height())) * growth - (frame.top() + frame.bottom()) * ratio;
    if (ExpectedResolution() >= 120) {
        // A frame thicker than the design's leaves no margin at all, and no more.
        EXPECT_NEAR(right, std::max(designRight, 0.0), ratio + 1);
        EXPECT_NEAR(below, std::max(designBelow, 0.0), ratio + 1);
    } else {
        EXPECT_GE(right, designRight);
        EXPECT_GE(below, designBelow);
    }
}

// Text is as large as the design grown, and no caption is cut by its button.
TEST_F(AtThisResolution, SizesItsFontsWithTheDesignAndCutsNoCaption)
{
    if (ExpectedResolution() >= 120) {
        EXPECT_NEAR(form->font().pixelSize() * ratio, 13 * growth, ratio / 2 + 0.5);
        EXPECT_NEAR(ui->Result->font().pixelSize() * ratio, 13 * growth, ratio / 2 + 0.5);
    } else {
        EXPECT_LT(form->font().pixelSize(), 13);
    }
    for (const QAbstractButton *button : {ui->Valid, ui->Aband, ui->NewPlay, ui->Quit}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 4);
        EXPECT_LE(QFontMetrics(button->font()).height(), button->height());
    }
    const QFontMetrics record(ui->Result->font());
    EXPECT_LE(record.horizontalAdvance(QString(48, u'0')), ui->Result->viewport()->width())
        << "an attempt line no longer fits the record's width";
}

} // namespace
