#pragma once

#include <QColor>
#include <QQuickPaintedItem>

class QPainter;

// A filled strip whose lower edge ends in a downward point in the middle:
// the rectangle's lower corners are raised by triangleHeight and joined to
// the centre of the bottom edge. Registered for QML as HomeBaseStrip 1.0.
class HomeBaseStrip : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double triangleHeight READ triangleHeight WRITE setTriangleHeight NOTIFY triangleHeightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit HomeBaseStrip(QQuickItem *parent = nullptr);

    double triangleHeight() const { return m_triangleHeight; }
    // Stored as at most the item's current height, so the point can reach
    // the top edge but never beyond it.
    void setTriangleHeight(double h);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

    void paint(QPainter *painter) override;

signals:
    void triangleHeightChanged();
    void colorChanged();

private:
    double m_triangleHeight = 0;
    QColor m_color;
};
