// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/showmessage.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/codes.h"
#include "support/modalcloser.h"
#include "window/pegcolours.h"
#include "app/program.h"
#include "window/layout.h"
#include "window/tform1.h"
#include "support/form1view.h"
#include "support/typing.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace devinor::controls;
using namespace devinor::rules;
using namespace devinor::window;

namespace {

// The texts of an editor's context menu, without accelerator marks or shortcuts.
QStringList MenuTexts(QWidget *editor)
{
    QStringList texts;
    std::unique_ptr<QMenu> menu(qobject_cast<QLineEdit *>(editor)
                                    ? qobject_cast<QLineEdit *>(editor)->createStandardContextMenu()
                                    : qobject_cast<QPlainTextEdit *>(editor)->createStandardContextMenu());
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

TEST(DesktopLanguage, GivesQtsOwnTextsInTheDesktopsLanguageAndKeepsTheGameFrench)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    devinor::app::CompleteSetUp();
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    const QStringList expected{QStringLiteral("Annuler"),   QStringLiteral("Couper"),
                               QStringLiteral("Copier"),    QStringLiteral("Coller"),
                               QStringLiteral("Supprimer"), QStringLiteral("Tout sélectionner")};
    for (QWidget *editor : {static_cast<QWidget *>(EditorOf(ui.Pion1)), static_cast<QWidget *>(ui.Result)}) {
        const QStringList texts = MenuTexts(editor);
        for (const QString &text : expected)
            EXPECT_TRUE(texts.contains(text))
                << text.toStdString() << " in " << texts.join(u',').toStdString();
    }
    EXPECT_EQ(ui.GroupBox1->title(), QStringLiteral("Votre propostion"));

    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(MenuTexts(ui.Result).contains(QStringLiteral("Paste")));
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST(ScreenReaders, HearEachPegBoxAsANamedSpinBoxWithItsValueAndBounds)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    for (int k = 1; k <= 6; ++k) {
        QAccessibleInterface *box = Accessible(ui.Pion(k));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::SpinBox);
        EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Pion %1").arg(k));
        EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("Couleur orange"));
        ASSERT_NE(box->valueInterface(), nullptr);
        EXPECT_EQ(box->valueInterface()->currentValue().toInt(), 1);
        EXPECT_EQ(box->valueInterface()->minimumValue().toInt(), 1);
        EXPECT_EQ(box->valueInterface()->maximumValue().toInt(), 7);
        EXPECT_EQ(box->valueInterface()->minimumStepSize().toInt(), 1);
    }

    QAccessibleInterface *third = Accessible(ui.Pion3);
    EditorOf(ui.Pion3)->setText(QStringLiteral("+5"));
    EXPECT_EQ(third->valueInterface()->currentValue().toInt(), 5);
    EXPECT_EQ(third->text(QAccessible::Value), QStringLiteral("+5"));
    EXPECT_EQ(third->textInterface()->text(0, third->textInterface()->characterCount()),
              QStringLiteral("+5"));
    EXPECT_EQ(third->text(QAccessible::Description), QStringLiteral("Couleur bleu"));
    third->valueInterface()->setCurrentValue(9);
    EXPECT_EQ(ui.Pion3->text(), QStringLiteral("7"));
    third->editableTextInterface()->replaceText(0, 1, QStringLiteral("4"));
    EXPECT_EQ(ui.Pion3->text(), QStringLiteral("4"));
    // A screen reader's edits anywhere in the text change only what they name.
    struct Edit
    {
        const char *what;
        std::function<void(QAccessibleEditableTextInterface *)> edit;
        const char *after;
    };
    const Edit edits[] = {
        {"insert at 1", [](auto *e) { e->insertText(1, QStringLiteral("2")); }, "127"},
        {"insert at the end", [](auto *e) { e->insertText(2, QStringLiteral("3")); }, "173"},
        {"delete at 1", [](auto *e) { e->deleteText(1, 2); }, "1"},
        {"delete at 0", [](auto *e) { e->deleteText(0, 1); }, "7"},
        {"replace at 1", [](auto *e) { e->replaceText(1, 2, QStringLiteral("45")); }, "145"},
    };
    for (const Edit &e : edits) {
        EditorOf(ui.Pion3)->setText(QStringLiteral("17"));
        e.edit(third->editableTextInterface());
        EXPECT_EQ(ui.Pion3->text().toStdString(), e.after) << e.what;
    }
    EditorOf(ui.Pion3)->setText(QStringLiteral("x"));
    EXPECT_EQ(third->text(QAccessible::Description), QStringLiteral("Aucune couleur"));
}

TEST(ScreenReaders, HearTheButtonsByTheirCaptionsAndReadTheRecord)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    const std::pair<TButton *, const char *> buttons[] = {{ui.Valid, "Validation"},
                                                          {ui.Aband, "Abandon"},
                                                          {ui.NewPlay, "Nouvelle partie"},
                                                          {ui.Quit, "Quitter"}};
    for (const auto &[button, caption] : buttons) {
        EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
        EXPECT_EQ(Accessible(button)->text(QAccessible::Name), QString::fromUtf8(caption));
        EXPECT_FALSE(Accessible(button)->text(QAccessible::Description).isEmpty());
    }

    form.show();
    QTest::mouseClick(ui.Valid, Qt::LeftButton);
    QAccessibleInterface *record = Accessible(ui.Result);
    EXPECT_EQ(record->role(), QAccessible::EditableText);
    EXPECT_EQ(record->text(QAccessible::Name), QStringLiteral("Historique des propositions"));
    ASSERT_NE(record->textInterface(), nullptr);
    const QString text = record->textInterface()->text(0, record->textInterface()->characterCount());
    EXPECT_TRUE(text.contains(QStringLiteral("  1: 1  1  1  1  1  1"))) << text.toStdString();
}

TEST(ColourCues, GiveSevenDistinctReadableColoursToTheNumbersOneToSeven)
{
    std::set<QRgb> hues;
    for (int n = 1; n <= 7; ++n) {
        const auto colour = PegColourOf(QString::number(n));
        ASSERT_TRUE(colour.has_value()) << n;
        hues.insert(colour->background.rgb());
        EXPECT_GE(ContrastRatio(colour->background, colour->text), 4.5) << n;
        EXPECT_FALSE(colour->name.isEmpty());
    }
    EXPECT_EQ(hues.size(), 7u);
    EXPECT_EQ(PegColourOf(u"+3")->background, PegColourOf(u"3")->background);
    EXPECT_EQ(PegColourOf(u"07")->background, PegColourOf(u"7")->background);
    for (const char16_t *none : {u"0", u"8", u"", u"abc", u"3.5", u"-1", u"+"})
        EXPECT_FALSE(PegColourOf(QString::fromUtf16(none)).has_value())
            << QString::fromUtf16(none).toStdString();
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

TEST(ColourCues, FollowThePegBoxValueAsItChanges)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    form.show();
    const QColor plain = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(ui.Pion1->palette().color(QPalette::Base), PegColourOf(u"1")->background);

    ui.Pion1->setFocus();
    QTest::keyClick(ui.Pion1, Qt::Key_Up);
    EXPECT_EQ(ui.Pion1->palette().color(QPalette::Base), PegColourOf(u"2")->background);
    EXPECT_EQ(ui.Pion1->palette().color(QPalette::Text), PegColourOf(u"2")->text);
    EditorOf(ui.Pion1)->setText(QString());
    EXPECT_EQ(ui.Pion1->palette().color(QPalette::Base), plain);
    EditorOf(ui.Pion1)->setText(QStringLiteral("9"));
    EXPECT_EQ(ui.Pion1->palette().color(QPalette::Base), plain);
}

TEST(DarkPalette, DarkensTheWindowTheRecordTheBoxesAndTheMessage)
{
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);

    {
        KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
        form.show();
        EditorOf(ui.Pion2)->setText(QStringLiteral("abc"));
        EXPECT_EQ(form.Client()->palette().color(form.Client()->backgroundRole()),
                  dark.color(QPalette::Button));
        EXPECT_EQ(ui.Result->palette().color(QPalette::Base), dark.color(QPalette::Base));
        EXPECT_EQ(ui.Result->palette().color(QPalette::Text), dark.color(QPalette::Text));
        EXPECT_EQ(ui.Pion2->palette().color(QPalette::Base), dark.color(QPalette::Base));
        EXPECT_GE(ContrastRatio(ui.Result->palette().color(QPalette::Base),
                                ui.Result->palette().color(QPalette::Text)),
                  4.5);

        ModalCloser closer;
        QColor boxBackground;
        closer.whileShown = [&boxBackground] {
            QWidget *box = QApplication::activeModalWidget();
            boxBackground = box->palette().color(box->backgroundRole());
        };
        ShowMessage(&form, QStringLiteral("Bravo!!"));
        EXPECT_EQ(boxBackground, dark.color(QPalette::Window));
    }
    QApplication::setPalette(light);
}

} // namespace
