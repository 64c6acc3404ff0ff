#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace orvanto {

class CommandDispatcher;

// A panel with a coloured caption bar (bold white text) and an optional help button at the
// right of the bar. The user cannot move or resize it; its content goes into body().
class CaptionPanel : public QFrame
{
    Q_OBJECT

public:
    CaptionPanel(CommandDispatcher &dispatcher, const QString &caption, const QColor &barColor,
                 bool withButton, QWidget *parent = nullptr);

    QString caption() const;
    QWidget *body() const { return m_body; }
    QVBoxLayout *bodyLayout() const { return m_bodyLayout; }
    QToolButton *button() const { return m_button; }

    std::function<void()> onButtonClick;

private:
    QLabel *m_caption = nullptr;
    QToolButton *m_button = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
};

} // namespace orvanto
