// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A style, "SideBySideArrows", that treats spin boxes as Qt 6.8's windows11 style does: it sets
// their arrows side by side, 16 pixels each, and widens each box to 88 pixels as it polishes it.
// Built into the program as a static plugin, so that QStyleFactory makes it by name as it makes
// any desktop's style, on any system.
#include <QAbstractSpinBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStylePlugin>

namespace {

class SideBySideArrows : public QProxyStyle
{
public:
    SideBySideArrows()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    using QProxyStyle::polish;
    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QAbstractSpinBox *>(widget) && widget->width() < 88)
            widget->resize(88, widget->height());
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        if (control == CC_SpinBox) {
            const QRect inner = option->rect.adjusted(2, 2, -2, -2);
            switch (part) {
            case SC_SpinBoxUp:
                return QRect(inner.right() - 31, inner.top(), 16, inner.height());
            case SC_SpinBoxDown:
                return QRect(inner.right() - 15, inner.top(), 16, inner.height());
            case SC_SpinBoxEditField:
                return inner.adjusted(0, 0, -32, 0);
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

class SideBySideArrowsPlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "sidebysidearrows.json")

public:
    QStyle *create(const QString &key) override
    {
        return key.compare(u"SideBySideArrows", Qt::CaseInsensitive) == 0 ? new SideBySideArrows : nullptr;
    }
};

} // namespace

#include "sidebysidearrows.moc"
