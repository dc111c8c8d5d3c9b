#include "showmessage.h"

#include "applicationtitle.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
// A message box that places itself in the middle of its screen, whatever window is active.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QRect available = screen()->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
};
} // namespace

void ShowMessage(const QString &text)
{
    CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
