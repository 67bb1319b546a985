#pragma once
// A window of labelled values in sections, such as the "Thread Info" of a job. The
// sections stand in two columns side by side, each a grid in which labels and values
// line up whatever the language; the whole sits in a scroll area, so that the window
// never grows past the screen and OK stays in view.

#include <QDialog>
#include <QSize>
#include <memory>

#include "app/information_table.h"

// available: the room the screen gives windows, title bar and frame included.
std::unique_ptr<QDialog> makeInformationDialog(QWidget* parent, const QString& title,
                                               const InformationTable& table,
                                               const QSize& available);
