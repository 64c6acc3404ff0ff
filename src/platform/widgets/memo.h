/*
 * A plain multi-line text box read and set as plain text, whose double-click handler runs through
 * a command dispatcher.
 */
#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace orvanto {

class CommandDispatcher;

// A plain multi-line text box.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(CommandDispatcher &dispatcher, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }

    std::function<void()> onDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    CommandDispatcher &m_dispatcher;
};

} // namespace orvanto
