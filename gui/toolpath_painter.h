#pragma once
// The toolpath's picture painted with Qt: the NC Code page shows it where the
// banner strip stands, the same drawing as the setup sheet's.

#include <QPainter>
#include <QRectF>

#include "output/toolpath_picture.h"

// Both views side by side in `area`, on white.
void paintToolpathPicture(QPainter& painter, const QRectF& area, const ToolpathPicture& picture);
