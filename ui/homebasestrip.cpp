/*
 * Paints a filled strip whose lower edge runs down to a point in the middle. A setter given a new
 * value stores it, signals and calls update(), which schedules a later paint() from the stored
 * values.
 */
#include "ui/homebasestrip.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

HomeBaseStrip::HomeBaseStrip(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void HomeBaseStrip::setTriangleHeight(double h)
{
    if (h == m_triangleHeight)
        return;
    // Capped at the item's height at this moment: 100 becomes 40 in an item 40 high.
    m_triangleHeight = qMin(h, height());
    emit triangleHeightChanged();
    update();
}

void HomeBaseStrip::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit colorChanged();
    update();
}

void HomeBaseStrip::paint(QPainter *painter)
{
    const QRectF r = boundingRect();
    const double w = r.width();
    const double h = r.height();
    const double t = m_triangleHeight;
    // With w 120, h 40 and t 20 the sides end at y 20 and the point is (60, 40).
    const QPolygonF shape(QVector<QPointF>{QPointF(0, 0), QPointF(0, h - t), QPointF(w / 2, h), QPointF(w, h - t), QPointF(w, 0)});

    QPen pen(m_color, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(pen);
    painter->setBrush(m_color);
    painter->drawPolygon(shape, Qt::OddEvenFill);
}
