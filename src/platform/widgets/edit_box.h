#pragma once

#include <QLineEdit>

#include <functional>

namespace orvanto {

class CommandDispatcher;

// A one-line edit box whose change handler runs for every change of its text, typed or set
// by the program.
class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditBox(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    // From the program: the change handler runs directly when the text differs.
    void setText(const QString &text);

    std::function<void()> onChange;
    std::function<void()> onDblClick;
    std::function<void(QChar &)> onKeyPress;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CommandDispatcher &m_dispatcher;
};

} // namespace orvanto
