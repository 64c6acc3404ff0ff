#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace orvanto {

// A non-modal notice in a corner of a window, with a title and a text; it goes by itself after
// a while or when clicked.
class WindowNotice : public QFrame
{
    Q_OBJECT

public:
    explicit WindowNotice(QWidget *window);

    void showNotice(const QString &title, const QString &text, int milliseconds = 10000);
    QString title() const;
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_title;
    QLabel *m_text;
    QTimer *m_timer;
};

} // namespace orvanto
